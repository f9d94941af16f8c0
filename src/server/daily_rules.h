#pragma once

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

// A gift that would pass the limit is not given, and waits until the player has room.
inline bool PassesFeatherLimit(const Player& player, std::string_view item_id, int count) {
  return item_id == "feather" && count > DailyRules::Of(player).FeatherLimit - player.Amount(kFeather);
}

}  // namespace lk::server
