/*
 * Fills the two reward notices, one for a best rating and one for a finished champion season. Both
 * let OpenWithGems open the popup and show the gems before they write their own texts.
 */
#include "screens/modes_guild/arenas/arena_rewards.h"

#include "lobby/flow.h"
#include "screens/common/ranking_row.h"

namespace lk {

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
  // The rank goes through RankText, while the score is a plain number.
  rankText->SetText(RankText(rank));
}

}  // namespace lk
