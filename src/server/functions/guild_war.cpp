// The weekly contest of the guilds: the guild arena, and later the guild battle.

#include "server/battle_bounds.h"
#include "server/daily_rules.h"
#include "server/guilds/calendar.h"
#include "server/guilds/rival_guilds.h"
#include "server/veterans.h"

namespace lk::server {
namespace {

// Both contests share their tries and their open battle, which may end on the day that the one replaces the other.
const std::string kWarMode = "guild_war";
constexpr int kRankingSize = 50;

// Keeps the week in which the battle began, so that EndBattle can turn down one that runs over
// into the next.
struct WarBattle {
  int Season = 0;
  RECORD(WarBattle, Season);
};

// More than a description: PayLastWeek runs here with the player and the answer, so a refresh of
// either contest settles the week before.
Json DescribeStanding(Call& call, const Membership& my) {
  Json answer{{"currentSeason", call.world.Week()},
              {"guildPosition", my.guilds.Position(my.guild)},
              {"guildScore", my.guild.Score},
              {"dailyLimitLeft", call.player.LeftToday(kWarMode, kGuildBattlesPerDay)}};
  my.guild.Introduce(answer);
  PayLastWeek(call.player, answer);
  return answer;
}

// The start day splits the two contests. If it is day 100, an arena battle may start on day 99 but
// not on day 100, and a guild battle the other way round. The try is used up here, so a battle
// that is never finished still costs one.
void StartBattle(Call& call, bool is_guild_battle) {
  const Membership my(call);
  RequireOrTell(is_guild_battle == (call.Day() >= call.rules.Setting().guildBattleStartDayTimestamp), "war_changed");
  RequireOrTell(call.player.LeftToday(kWarMode, kGuildBattlesPerDay) > 0, "exceeded_daily_limit");
  call.player.UseToday(kWarMode, kGuildBattlesPerDay);
  call.player.OpenBattle(kWarMode, WarBattle{call.world.Week()});
  SeeQuestProgress(call.player, "quest_006");
}

// The crystal of either contest takes at most this share of a blow that it is weak to.
int CrystalTakenPercent(const Call& call) { return 100 + call.rules.Title<int>("guild_battle_trait_power"); }

// Shared by both contests. It does not ask which of them is on, only that the battle belongs to
// the current week. The caller's score_limit caps what one battle can add, and a limit of 0 still
// closes the battle.
void EndBattle(Call& call, const Team& team, int score_limit) {
  const auto battle = call.player.CloseBattle<WarBattle>(kWarMode);
  Require(call.Int("season") == battle.Season && battle.Season == call.world.Week(), "that season is over");
  Membership my(call);
  const int damage = call.Int("damage");
  BattleBounds(call.player, team, kWarMode, kGuildArenaBattleSeconds, 1, my.guild.Level)
      .RequirePropDamage(damage, CrystalTakenPercent(call));
  // The division drops the remainder before the cap applies. If a point took 1000 damage, 25900
  // damage would make 25 points, and a limit of 20 would leave 20.
  my.guild.AddScore(my.Me(), std::min(damage / kDamagePerGuildScore, score_limit), call.Day());
  my.Save();
}

}  // namespace

SERVER_FUNCTION(getGuildArenaRank) {
  Guilds guilds(call.player);
  AnswerApplications(guilds, call.player);
  std::vector<BoardEntry> entries;
  std::vector<std::string> names;
  for (const Guild& guild : guilds.Ranked(kRankingSize)) {
    // Stopping at the first guild without a score relies on Ranked giving the best guilds first.
    if (guild.Score == 0) break;
    // The position is the number of entries so far, so the leader gets 0. Names go into a list of
    // their own, in the same order.
    entries.push_back({guild.Id, call.world.GetPlayer(guild.Id).Name(), static_cast<int>(entries.size()), guild.Score});
    names.push_back(guild.Name);
  }
  // A player without a guild is answered with a default Guild, whose empty Id turns the level into
  // 0.
  const Guild mine = guilds.Of(call.player).value_or(Guild());
  return {{"guildRankList", ToJsonText(entries)},
          {"guildNameList", ToJsonText(names)},
          {"myGuildId", mine.Id},
          {"myGuildName", mine.Name},
          {"myGuildLevel", mine.Id.empty() ? 0 : mine.Level},
          {"myGuildRank", guilds.Position(mine)},
          {"myGuildScore", mine.Score}};
}

SERVER_FUNCTION(getGuildArenaTeam) {
  const Player opponent = call.PlayerAt("opponentId");
  const Guilds guilds(opponent);
  const auto guild = guilds.Of(opponent);
  Require(guild.has_value(), "the opponent has no guild");
  Json answer = DescribeTeam(opponent, LoadTeam(opponent, kGuildTeamKey));
  guild->Introduce(answer);
  answer["guildPosition"] = guilds.Position(*guild);
  answer["guildScore"] = guild->Score;
  return answer;
}

SERVER_FUNCTION(guildArenaRefresh) { return DescribeStanding(call, Membership(call)); }

SERVER_FUNCTION(guildArenaStart) {
  StartBattle(call, false);
  Guilds::EnterArena(call.player, ReadTeam(call));
  return {};
}

SERVER_FUNCTION(guildArenaEnd) {
  // The team comes from storage and not from this request. A battle that the game flags as
  // suspicious scores nothing, though its try is gone.
  EndBattle(call, LoadTeam(call.player, kGuildTeamKey), call.Bool("isSuspiciousIfWin") ? 0 : kProtectorScoreMax[0]);
  return {};
}

SERVER_FUNCTION(guildBattleRefresh) {
  const Membership my(call);
  Json answer = DescribeStanding(call, my);
  // Every guild meets the same crystal and protectors all week.
  Random week(call.world.Week());
  // The week is the seed, so the order of the draws is part of the result. A draw added before
  // this one, or a swap with the shuffle below, would change the crystal and the protectors in the
  // middle of a week.
  answer["battleTraitIndex"] = week.Range(1, GuildRules::Of(call.world).Traits + 1);
  answer["battleProtectorList"] = ToJsonText(LineUp(call.rules, week.Shuffled(call.rules.HeroIds()), kTeamSize));
  answer["battleUsedCharacterIdList"] = ToJsonText(TiredHeroes(call.player, kWarMode));
  answer["memberList"] = MemberList(call.world, my.guild);
  return answer;
}

SERVER_FUNCTION(guildBattleStart) {
  StartBattle(call, true);
  return {};
}

SERVER_FUNCTION(guildBattleEnd) {
  const Team team = ReadTeam(call, {.allow_gaps = true});
  // The difficulty is an index into the score limits, hence its range. The heroes are tired only
  // after EndBattle has accepted the battle.
  EndBattle(call, team, kProtectorScoreMax[call.Int("difficulty", 0, std::size(kProtectorScoreMax) - 1)]);
  TireHeroes(call.player, kWarMode, team);
  return {};
}

}  // namespace lk::server
