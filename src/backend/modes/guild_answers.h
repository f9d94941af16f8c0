#pragma once

#include "backend/server_network_manager.h"

namespace lk {

// Last week's result, which comes once, with whichever guild refresh is first.
struct GuildWeek {
  int position, score, token, gem;

  static GuildWeek Read(const Answer& answer) {
    return {answer.Get("lastWeekPosition", -1) + 1, answer.Get("lastWeekScore", 0),
            answer.Get("lastWeekRewardToken", 0), answer.Get("lastWeekRewardGem", 0)};
  }

  // The backend has paid the reward with its answer.
  void AddTo(InventoryModel& inventory) const {
    inventory.GuildToken += token;
    inventory.Gem += gem;
  }

  void Report(const ServerNetworkManager::GuildWeekCallback& callback) const { callback(position, score, token, gem); }
};

// The guild contests' refreshes also tell of the guild. A daily quest's guide leads to a contest past the tabs that
// load the guild, and the guild's level is the heroes' bonus there.
inline void ReadGuildIdentity(const Answer& answer, GuildModel& guild) {
  if (answer.Read("guildId", guild.GuildId)) guild.GuildMasterId = guild.GuildId;
  answer.Read("guildName", guild.GuildName);
  answer.Read("guildLevel", guild.GuildLevel);
}

// The guild's place in this week's contest, as both of its refreshes tell it.
inline void ReadContestStanding(const Answer& answer, GuildModel& guild) {
  answer.Read("currentSeason", guild.CurrentSeason);
  if (const int position = answer.Get("guildPosition", -1); position != -1) guild.Position = position + 1;
  answer.Read("guildScore", guild.Score);
  answer.Read("dailyLimitLeft", guild.DailyLimitLeft);
}

// The heroes that fought a battle of the week may not fight another.
inline void MarkUsed(std::vector<std::string>& used, const CharacterSlotModel& team) {
  used.insert(used.end(), {team.Slot1, team.Slot2, team.Slot3, team.Slot4});
}

}  // namespace lk
