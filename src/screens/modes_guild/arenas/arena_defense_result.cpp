/*
 * Opens by way of OpenWithGems, then fills three lines: the newly added wins, the newly added
 * losses, and the two totals together.
 */
#include "screens/modes_guild/arenas/arena_defense_result.h"

#include "lobby/flow.h"

namespace lk {

BIND(UIPopupArenaDefenseResult, winsText, losesText, recordText, OnInfoButtonClicked);

void UIPopupArenaDefenseResult::OpenWithValues(int gems, int wins, int addedWins, int loses, int addedLoses) {
  // The shared opening comes first, so the texts are set on an opened popup.
  OpenWithGems(gems);
  winsText->SetText(UiText("arena_defense_win", addedWins));
  losesText->SetText(UiText("arena_defense_lose", addedLoses));
  recordText->SetText(UiText("arena_defense_record", wins, loses));
}

void UIPopupArenaDefenseResult::OnInfoButtonClicked() { Lobby().Alert("message_arena_defense_info"); }

}  // namespace lk
