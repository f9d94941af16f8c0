/*
 * Shows the amounts of a reward with a sound, and redraws the lobby's main view on closing.
 */
#include "screens/modes_guild/guild/guild_rewards.h"

#include "lobby/flow.h"
#include "screens/common/ranking_row.h"

namespace lk {

BIND(GuildRewardNotice);

void GuildRewardNotice::Present() {
  // Goes to the base by name, because this class's own Open only warns.
  Base::Open();
  SoundManager::PlayEffect("Reward");
}

void GuildRewardNotice::Close() {
  // If TryClose refuses, the popup stays and the main view is left alone.
  if (TryClose()) Lobby().RefreshMainView();
}

BIND(UIPopupGuildReward, scoreText, rankText, gemRewardAmountText, tokenRewardAmountText);

void UIPopupGuildReward::OpenWithValues(int score, int rank, int gem, int token) {
  Present();
  rankText->SetText(RankText(rank));
  scoreText->SetNumber(score);
  gemRewardAmountText->SetNumber(gem);
  tokenRewardAmountText->SetNumber(token);
}

BIND(UIPopupGuildRaidReward, goldRewardAmountText, tokenRewardAmountText);

void UIPopupGuildRaidReward::OpenWithValues(int gold, int token) {
  Present();
  goldRewardAmountText->SetNumber(gold);
  tokenRewardAmountText->SetNumber(token);
}

}  // namespace lk
