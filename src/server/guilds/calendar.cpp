/*
 * Brings a server's guilds up to the current day and hands players their weekly contest rewards.
 * `CatchUp` replays the days since the last one recorded, closing a week wherever the replay
 * crosses into a new one. Closing leaves a result in the notes of members who scored, which
 * `PayLastWeek` later takes and grants.
 */
#include "server/guilds/calendar.h"

#include "server/guilds/raid.h"
#include "server/guilds/rival_guilds.h"

namespace lk::server {
namespace {

constexpr int kDaysReplayed = 7;
constexpr std::string_view kResultKey = "guild_week_result";

struct WeekResult {
  int Position = 0, Score = 0, Token = 0, Gem = 0;
  RECORD(WeekResult, Position, Score, Token, Gem);
};

// Steps back from the current week, so `day` must not lie beyond it.
int WeekOf(const World& world, int day) {
  int week = world.Week();
  while (world.WeekStart(week) > int64_t{day} * kSecondsPerDay) --week;
  return week;
}

// `position` counts from 0 and `RewardPlaces` must ascend. With places 1, 3 and 10, position 3 is
// fourth place and falls in the third bracket.
int TokensFor(const World& world, int position) {
  const auto& places = GuildRules::Of(world).RewardPlaces;
  const auto& tokens = world.rules.Title<GuildConfigModel>("guild_reward_info").GuildBattleRewardInfo;
  const size_t bracket = std::lower_bound(places.begin(), places.end(), position + 1) - places.begin();
  return bracket < tokens.size() ? tokens[bracket] : 0;
}

// Only members who scored share in the reward.
void CloseWeek(Guilds& guilds) {
  World& world = guilds.world;
  int position = 0;
  for (Guild& guild : guilds.Ranked()) {
    const int tokens = TokensFor(world, position);
    for (GuildMemberModel& member : guild.Members) {
      Player player = world.GetPlayer(member.Id);
      // The exchange stands first so that rivals' scores are cleared too.
      if (std::exchange(member.Score, 0) == 0 || player.IsRival()) continue;
      // Unclaimed rewards add up over weeks, while position and score show the latest.
      player.notes.Edit<WeekResult>(kResultKey, [&](WeekResult& result) {
        result = {position, guild.Score, result.Token + tokens,
                  result.Gem + tokens / GuildRules::Of(world).TokensPerGem};
      });
    }
    guild.Score = 0;
    guilds.Save(guild);
    ++position;
  }
}

}  // namespace

void CatchUp(Guilds& guilds) {
  World& world = guilds.world;
  Collection days = world.Shared("guild_days");
  const auto known = days.Find<int>(guilds.server_id);
  int played = known.value_or(world.Day());
  if (known && played >= world.Day()) return;

  // Last played on day 100, today 120: days 114 to 120 are replayed. The first is compared with
  // day 100, so a week that ended in the gap is still closed, once.
  for (int day = std::max(played + 1, world.Day() - kDaysReplayed + 1); day <= world.Day(); played = day++) {
    if (WeekOf(world, day) != WeekOf(world, played)) CloseWeek(guilds);
    for (Guild& guild : guilds.Ranked()) {
      // Most guilds have neither a boss to renew nor rivals to play, and need not be written again.
      const std::string before = ToJsonText(guild);
      RenewBoss(world, guild, day);
      PlayRivalsDay(world, guild, day);
      if (ToJsonText(guild) != before) guilds.Save(guild);
    }
  }
  if (known) SendRivalsKnocking(guilds);
  days.Set(guilds.server_id, world.Day());
}

void PayLastWeek(Player& player, Json& answer) {
  const auto result = player.notes.Take<WeekResult>(kResultKey);
  if (!result) return;
  player.Grant(kGuildToken, result->Token);
  player.Grant(kGem, result->Gem);
  answer["lastWeekPosition"] = result->Position;
  answer["lastWeekScore"] = result->Score;
  answer["lastWeekRewardToken"] = result->Token;
  answer["lastWeekRewardGem"] = result->Gem;
}

}  // namespace lk::server
