/*
 * Fills the arena's gem notices: a best rating, a season's end and a defence report. Each
 * OpenWithValues first calls OpenWithGems, which opens the popup and sets the gem count, and then
 * writes its own texts. They share one Close, which refreshes the main view.
 */
#include "screens/modes_guild/arenas/arena_notices.h"

#include "lobby/flow.h"
#include "screens/common/ranking_row.h"

namespace lk {

BIND(ArenaNotice, gemText);

void ArenaNotice::OpenWithGems(int gems) {
  // Calls the base directly, because this class's own Open only warns.
  UIPopup::Open();
  gemText->SetNumber(gems);
  // A notice with 0 gems still opens, but silently.
  if (gems > 0) SoundManager::PlayEffect("Reward");
}

void ArenaNotice::Close() {
  // The refresh waits for a successful close.
  if (TryClose()) Lobby().RefreshMainView();
}

BIND(UIPopupArenaReward, ratingText, previousBestText);

void UIPopupArenaReward::OpenWithValues(int eloRating, int previousBestEloRating, int gem) {
  OpenWithGems(gem);
  ratingText->SetNumber(eloRating);
  previousBestText->SetText(UiText("arena_previous_record_info", previousBestEloRating));
}

BIND(UIPopupChampionArenaReward, titleText, scoreText, rankText);

void UIPopupChampionArenaReward::OpenWithValues(int seasonNumber, int score, int rank, int gem) {
  OpenWithGems(gem);
  titleText->SetText(UiText("title_champion_arena_reward", seasonNumber));
  scoreText->SetNumber(score);
  rankText->SetText(RankText(rank));
}

BIND(UIPopupArenaDefenseResult, winsText, losesText, recordText, OnInfoButtonClicked);

void UIPopupArenaDefenseResult::OpenWithValues(int gems, int wins, int addedWins, int loses, int addedLoses) {
  OpenWithGems(gems);
  winsText->SetText(UiText("arena_defense_win", addedWins));
  losesText->SetText(UiText("arena_defense_lose", addedLoses));
  // This line takes the totals, while the two above take only what was added.
  recordText->SetText(UiText("arena_defense_record", wins, loses));
}

void UIPopupArenaDefenseResult::OnInfoButtonClicked() { Lobby().Alert("message_arena_defense_info"); }

}  // namespace lk
