#include <algorithm>

#include "core/balance/mode_levels.h"
#include "core/records/rewards.h"
#include "server/call.h"
#include "server/daily_rules.h"
#include "server/guilds/guild.h"

namespace lk::server {
namespace {

using Quests = std::vector<DailyQuestModel>;

constexpr std::string_view kProgressKey = "daily_quest_progress", kDayKey = "daily_quest_day";

// Every quest, with the player's progress of today. A clock that was turned back starts no new day.
Quests LoadQuests(Player& player) {
  const World& world = player.GetWorld();
  if (player.notes.Get(kDayKey, 0) < world.Day()) {
    player.notes.Set(kDayKey, world.Day());
    player.data.Erase(kProgressKey);
  }
  const auto stored = player.data.Get<DailyQuestProgressModelList>(kProgressKey);
  Quests quests = world.rules.Title<Quests>("daily_quest_data");
  for (DailyQuestModel& quest : quests) {
    quest.QuestProgressInfo = {quest.QuestId};
    for (const DailyQuestProgressModel& progress : stored.DailyProgressList) {
      if (progress.Id == quest.QuestId) quest.QuestProgressInfo = progress;
    }
  }
  return quests;
}

DailyQuestProgressModelList ProgressOf(const Quests& quests) {
  DailyQuestProgressModelList list;
  for (const DailyQuestModel& quest : quests) list.DailyProgressList.push_back(quest.QuestProgressInfo);
  return list;
}

void SaveQuests(Player& player, const Quests& quests) { player.data.Set(kProgressKey, ProgressOf(quests)); }

Json ProgressAnswer(const Quests& quests) {
  return {{"dailyQuestProgressList", ToJsonText(ProgressOf(quests).DailyProgressList)}};
}

DailyQuestModel& NamedQuest(const Call& call, Quests& quests) {
  const std::string id = call.Text("questId");
  const auto quest = std::find_if(quests.begin(), quests.end(), [&](const auto& each) { return each.QuestId == id; });
  Require(quest != quests.end(), "no such quest");
  return *quest;
}

// What the backend has seen of the quest today. Nobody can fight a boss that has fallen, so its fall does the raid's.
int SeenProgress(Player& player, std::string_view quest_id) {
  const int seen = player.UsedToday(QuestSeenCounter(quest_id));
  if (quest_id != "quest_007" || seen > 0) return seen;
  const auto guild = Guilds(player).Of(player);
  return guild && guild->Boss.Hp == 0 ? 1 : 0;
}

// A reward waits for the quest's goal in battles that were played, not only started: a sweep counts once it is paid.
bool RewardWaits(Player& player, const DailyQuestModel& quest) {
  return quest.RewardWaits() &&
         SeenProgress(player, quest.QuestId) - UnpaidSweeps(player, quest.QuestId) >= quest.GoalValue;
}

void Pay(Player& player, DailyQuestModel& quest) {
  quest.QuestProgressInfo.IsComplete = true;
  player.GrantReward(quest.Reward.ItemId, quest.Reward.ItemCode, quest.Reward.ItemCount);
}

}  // namespace

// The login hands the stored progress over, which must not be yesterday's.
ON_LOGIN(daily_quests) { LoadQuests(player); }

SERVER_FUNCTION(dailyQuestProgress) { return ProgressAnswer(LoadQuests(call.player)); }

SERVER_FUNCTION(updateDailyQuestProgress) {
  Quests quests = LoadQuests(call.player);
  DailyQuestModel& quest = NamedQuest(call, quests);
  Require(call.player.Level() >= ModeLevel::OfQuest(quest.QuestId), "the quest's mode is not open yet");
  int& value = quest.QuestProgressInfo.CurrentValue;
  // The game's word counts only as far as the battles that the backend saw.
  const int most = std::min(quest.GoalValue, SeenProgress(call.player, quest.QuestId));
  value += std::clamp(call.Int("addedValue", 1), 0, std::max(most - value, 0));
  SaveQuests(call.player, quests);
  return ProgressAnswer(quests);
}

SERVER_FUNCTION(requestDailyQuestReward) {
  Quests quests = LoadQuests(call.player);
  DailyQuestModel& quest = NamedQuest(call, quests);
  Require(RewardWaits(call.player, quest), "the quest has no reward waiting");
  Pay(call.player, quest);
  SaveQuests(call.player, quests);
  return {{"itemId", quest.Reward.ItemId}, {"count", quest.Reward.ItemCount}};
}

SERVER_FUNCTION(requestDailyQuestRewardAll) {
  Quests quests = LoadQuests(call.player);
  std::vector<DailyQuestRewardModel> rewards;
  for (DailyQuestModel& quest : quests) {
    if (!RewardWaits(call.player, quest)) continue;
    Pay(call.player, quest);
    rewards.push_back(quest.Reward);
  }
  Require(!rewards.empty(), "no quest has a reward waiting");
  SaveQuests(call.player, quests);
  return {{"rewardItemList", ToJsonText(rewards)}};
}

}  // namespace lk::server
