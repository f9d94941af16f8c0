/*
 * Sends the daily quest calls to the backend and brings the cached quests and inventory in line
 * with each answer. The two progress calls hand the list in the answer to ApplyQuestProgress, the
 * same step the login uses. The two reward calls add the granted items to the inventory, then mark
 * quests complete, and call back last, so the caller already finds the new amounts and marks in
 * the cache.
 */
#include "backend/server_network_manager.h"

namespace lk {
namespace {

std::vector<DailyQuestProgressModel> ProgressIn(const Answer& answer) {
  return answer.Require<std::vector<DailyQuestProgressModel>>("dailyQuestProgressList");
}

// The item id selects the amount to raise: a reward of 50 "gem" adds 50 to the gems. An id other
// than these six changes nothing. Amounts are added, not set, so each answer must be credited once
// only.
void Credit(InventoryModel& inventory, const DailyQuestRewardModel& reward) {
  for (const char* kind : {"gold", "gem", "skip", "guild_token", "arena_token", "trade_token"}) {
    if (reward.ItemId == kind) *inventory.AmountOfReward(kind) += reward.ItemCount;
  }
}

}  // namespace

void ServerNetworkManager::GetDailyQuestProgress(Callback<> onSuccess, FailureCallback onFailure) {
  const auto function =
      ServerFunction("dailyQuestProgress", "GetDailyQuestProgress", "Request Daily Quest Info Result");
  Request(function, {}, onSuccess, onFailure, [this](const Answer& answer) { ApplyQuestProgress(ProgressIn(answer)); });
}

void ServerNetworkManager::UpdateDailyQuestProgress(const std::string& questId, int addedValue, Callback<> onSuccess,
                                                    FailureCallback onFailure) {
  Request({"updateDailyQuestProgress", "UpdateDailyQuestProgress", "Update Daily Quest Progress Result"},
          {{"questId", questId}, {"addedValue", addedValue}}, onSuccess, onFailure,
          [this](const Answer& answer) { ApplyQuestProgress(ProgressIn(answer)); });
}

void ServerNetworkManager::RequestDailyQuestReward(const std::string& questId,
                                                   Callback<const DailyQuestRewardModel&> onSuccess,
                                                   FailureCallback onFailure) {
  RequestThen({"requestDailyQuestReward", "RequestDailyQuestReward", "Request Daily Quest Reward Result"},
              {{"questId", questId}}, onFailure, [=, this](const Answer& answer) {
                const DailyQuestRewardModel reward{answer.Get<std::string>("itemId"), "", answer.Get("count", 0)};
                Credit(Inventory, reward);
                // The |= turns on the matching quest and leaves a quest that is already complete
                // as it is.
                for (DailyQuestModel& quest : DailyQuestList)
                  quest.QuestProgressInfo.IsComplete |= quest.QuestId == questId;
                onSuccess(reward);
              });
}

void ServerNetworkManager::RequestDailyQuestRewardAll(Callback<const std::vector<DailyQuestRewardModel>&> onSuccess,
                                                      FailureCallback onFailure) {
  RequestThen({"requestDailyQuestRewardAll", "RequestDailyQuestRewardAll", "Request Daily Quest Reward All Result"}, {},
              onFailure, [=, this](const Answer& answer) {
                const auto rewards = answer.Get<std::vector<DailyQuestRewardModel>>("rewardItemList");
                for (const DailyQuestRewardModel& reward : rewards) Credit(Inventory, reward);
                // The answer lists items, not quests, so the quests to mark are picked from the
                // cache by RewardWaits.
                for (DailyQuestModel& quest : DailyQuestList) quest.QuestProgressInfo.IsComplete |= quest.RewardWaits();
                onSuccess(rewards);
              });
}

}  // namespace lk
