#pragma once

#include <limits>

#include "core/records/rewards.h"
#include "server/world.h"

namespace lk::server {

struct DailyRules {
  struct Mail {
    std::string Message, ItemId;
    int Count = 0;
    RECORD(Mail, Message, ItemId, Count);
  };

  std::vector<DailyRewardModel> Calendar;
  int FeatherLimit = 0;
  std::vector<Mail> WelcomeMails;
  RECORD(DailyRules, Calendar, FeatherLimit, WelcomeMails);

  static const DailyRules& Of(const Player& player) { return player.GetWorld().rules.Server<DailyRules>("daily"); }
};

// The daily quests count battles that the backend itself has seen started today, by quest id.
inline std::string QuestSeenCounter(std::string_view quest_id) { return "quest_seen/" + std::string(quest_id); }
inline void SeeQuestProgress(Player& player, std::string_view quest_id, int count = 1) {
  player.UseToday(QuestSeenCounter(quest_id), std::numeric_limits<int>::max(), count);
}

// A sweep is charged and paid at its end, but the game counts its plays for their quest as soon as it starts. They are
// seen then, so that the game's count stands, and count for the quest's reward only once the sweep is paid.
inline std::string SweepCounter(std::string_view quest_id, bool paid) {
  return (paid ? "quest_swept_paid/" : "quest_swept/") + std::string(quest_id);
}
inline void SeeSweep(Player& player, std::string_view quest_id, int plays, bool paid) {
  if (!paid) SeeQuestProgress(player, quest_id, plays);
  player.UseToday(SweepCounter(quest_id, paid), std::numeric_limits<int>::max(), plays);
}
// The plays of today's sweeps that were started but not paid.
inline int UnpaidSweeps(const Player& player, std::string_view quest_id) {
  return std::max(player.UsedToday(SweepCounter(quest_id, false)) - player.UsedToday(SweepCounter(quest_id, true)), 0);
}

// A gift that would pass the limit is not given, and waits until the player has room.
inline bool PassesFeatherLimit(const Player& player, std::string_view item_id, int count) {
  return item_id == "feather" && count > DailyRules::Of(player).FeatherLimit - player.Amount(kFeather);
}

}  // namespace lk::server
