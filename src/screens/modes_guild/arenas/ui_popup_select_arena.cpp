/*
 * Offers the way to both arenas and both halls, each button handing over to the lobby. The
 * champion arena's lock is worked out in Open alone, so a change of level or setting shows at the
 * next opening.
 */
#include "screens/modes_guild/arenas/ui_popup_select_arena.h"

#include "core/balance/mode_levels.h"
#include "lobby/flow.h"

namespace lk {

BIND(UIPopupSelectArena, lockText, championArenaButton, championArenaLockPanel, OnArenaButtonClicked,
     OnChampionArenaButtonClicked, OnHallOfFameButtonClicked, OnGuildHallButtonClicked);

void UIPopupSelectArena::Open() {
  Base::Open();
  const bool isOpen = Gateway().Setting.IsChampionArenaOpen;
  // Reaching the required level exactly is enough.
  const bool isLocked = !isOpen || Gateway().User.Level < ModeLevel::kChampionArena;
  championArenaLockPanel->SetActive(isLocked);
  championArenaButton->interactable = !isLocked;
  // A closed arena takes precedence: the level is named only when level is what counts.
  lockText->SetText(isOpen ? UiText("message_avail_after_level", ModeLevel::kChampionArena)
                           : UiText("message_coming_soon"));
}

void UIPopupSelectArena::OnArenaButtonClicked() { Lobby().ShowArenaPopup(kDefaultRating, kDefaultRating, 0); }

void UIPopupSelectArena::OnChampionArenaButtonClicked() { Lobby().ShowChampionArenaPopup(); }

void UIPopupSelectArena::OnHallOfFameButtonClicked() { Lobby().ShowHallOfFamePopup(); }

void UIPopupSelectArena::OnGuildHallButtonClicked() { Lobby().ShowHallOfFamePopup2(); }

}  // namespace lk
