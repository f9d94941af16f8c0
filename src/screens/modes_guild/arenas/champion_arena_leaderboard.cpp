/*
 * Shows the champion ranking under a header with the player's own rank, score and name. The header
 * is written once on opening; Refresh redraws only the list and returns it to the start.
 */
#include "screens/modes_guild/arenas/champion_arena_leaderboard.h"

#include "lobby/flow.h"

namespace lk {

BIND(UIPopupChampionArenaLeaderboard, titleText, myScoreValueText, myRankText, myNameText,
     championArenaRankingListParentTransform, listItemChampionArenaRankingPrefab);

void UIPopupChampionArenaLeaderboard::OpenWithValues(int myRank, int myScore) {
  Base::Open();
  // Seasons are counted from the configured starting season: current 12 and starting 10 put 2 in
  // the title.
  const int season = Gateway().ChampionArena.CurrentSeason - Gateway().Setting.ChampionArenaStartingSeason;
  titleText->SetText(UiText("title_champion_arena_leaderboard", season));
  myRankText->SetText(RankText(myRank));
  myScoreValueText->SetNumber(myScore);
  myNameText->SetText(Gateway().User.NickNameWithoutTail());
  Refresh();
}

void UIPopupChampionArenaLeaderboard::Refresh() {
  ListPlayers(*championArenaRankingListParentTransform, listItemChampionArenaRankingPrefab,
              Gateway().Leaderboard.ChampionArenaRankingList, 0);
  FocusItems();
}

void UIPopupChampionArenaLeaderboard::FocusItems() {
  championArenaRankingListParentTransform->Above<Scroll>()->ScrollToStart();
}

}  // namespace lk
