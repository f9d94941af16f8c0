#pragma once

#include "backend/server_network_manager.h"

namespace lk {

// Last week's result, which comes once, with whichever guild refresh is first.
struct GuildWeek {
  int position, score, token, gem;

  // Also adds the reward to the inventory.
  static GuildWeek Collect(const Answer& answer, InventoryModel& inventory) {
    const GuildWeek week{answer.Get("lastWeekPosition", -1) + 1, answer.Get("lastWeekScore", 0),
                         answer.Get("lastWeekRewardToken", 0), answer.Get("lastWeekRewardGem", 0)};
    inventory.GuildToken += week.token;
    inventory.Gem += week.gem;
    return week;
  }

  void Report(const ServerNetworkManager::GuildWeekCallback& callback) const { callback(position, score, token, gem); }
};

}  // namespace lk
