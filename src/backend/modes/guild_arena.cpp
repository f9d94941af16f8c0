/*
 * Refreshes the guild arena and reports its fights to the backend. The refresh parses last week's
 * result, then the guild's identity and standing, and after that pays the weekly reward and passes
 * the result to the caller. The end report takes its season from the cached guild, so it names the
 * season that the latest refresh left there.
 */
#include "backend/modes/guild_answers.h"

namespace lk {

void ServerNetworkManager::RefreshGuildArena(GuildWeekCallback onSuccess, FailureCallback onFailure) {
  RequestThen({"guildArenaRefresh", "RefreshGuildArena", "Refresh Guild Arena Result"}, {}, onFailure,
              [=, this](const Answer& answer) {
                const GuildWeek week = GuildWeek::Read(answer);
                ReadThenWrite(std::tie(Guild), [&](GuildModel& guild) {
                  ReadGuildIdentity(answer, guild);
                  ReadContestStanding(answer, guild);
                });
                // Paid after the guild read, so a read that breaks off leaves the inventory as it
                // was.
                week.AddTo(Inventory);
                week.Report(onSuccess);
              });
}

void ServerNetworkManager::ReportGuildArenaStart(Callback<> onSuccess, FailureCallback onFailure) {
  recentMatchList.clear();
  Request({"guildArenaStart", "ReportGuildArenaStart", "Report Guild Arena Start Result"},
          TeamArguments(User.ArenaGuildSlotInfo), onSuccess, onFailure);
}

void ServerNetworkManager::ReportGuildArenaEnd(int damage, bool isSuspiciousIfWin, Callback<> onSuccess,
                                               FailureCallback onFailure) {
  const Json arguments{{"damage", damage}, {"season", Guild.CurrentSeason}, {"isSuspiciousIfWin", isSuspiciousIfWin}};
  Request({"guildArenaEnd", "ReportGuildArenaEnd", "Report Guild Arena End Result"}, arguments, onSuccess, onFailure);
}

}  // namespace lk
