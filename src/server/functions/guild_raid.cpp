/*
 * Runs a guild's fight against its shared boss, from showing the boss to paying the player's
 * share. A battle spans two requests: guildRaidStart uses up a daily try and opens a RaidBattle,
 * and guildRaidEnd closes it, holds it against the guild as it stands by then and strikes the
 * boss. The boss is part of the guild, so the requests that change it finish by saving the
 * Membership. A reward waits in the player's notes until it is collected.
 */
#include "server/battle_bounds.h"
#include "server/daily_rules.h"
#include "server/guilds/raid.h"

namespace lk::server {
namespace {

const std::string kRaidMode = "guild_raid";

// The guild is known by its name, which survives a change of master.
struct RaidBattle {
  std::string GuildName;
  int Season = 0;
  RECORD(RaidBattle, GuildName, Season);
};

// All six fields are written each time, with zeros for the shares that the player did not get. A
// Half share of 5 tokens and 300 gold gives lastBossRewardHalfToken 5, lastBossRewardHalfGold 300
// and four zeros.
Json DescribeReward(const RaidReward& reward) {
  Json answer;
  for (const auto& [share, name] :
       {std::pair{RaidShare::Full, ""}, {RaidShare::Half, "Half"}, {RaidShare::Quarter, "Quarter"}}) {
    const std::string key = std::string("lastBossReward") + name;
    answer[key + "Token"] = reward.Share == share ? reward.Token : 0;
    answer[key + "Gold"] = reward.Share == share ? reward.Gold : 0;
  }
  return answer;
}

}  // namespace

SERVER_FUNCTION(guildRaidRefresh) {
  const Guild guild = Membership(call).guild;
  const Raid& boss = guild.Boss;
  Json answer = DescribeReward(call.player.notes.Get<RaidReward>(RaidReward::kKey));
  guild.Introduce(answer);
  answer["currentSeason"] = boss.Season;
  answer["bossId"] = boss.BossId;
  answer["bossTraitIndex"] = boss.Trait;
  answer["bossTier"] = boss.Tier;
  answer["bossHP"] = boss.Hp;
  answer["bossMaxHP"] = boss.MaxHp;
  answer["bossRewardToken"] = boss.Token;
  answer["bossRewardGold"] = boss.Gold;
  answer["bossRaidLeftTime"] = std::max<int64_t>(0, boss.End - call.Now());
  answer["bossRaidRecord"] = ToJsonText(boss.Log);
  answer["didAskUpgradeBossTier"] = boss.Voted;
  answer["usedCharacterIdList"] = ToJsonText(TiredHeroes(call.player, kRaidMode));
  answer["dailyLimitLeft"] = call.player.LeftToday(kRaidMode, kGuildBattlesPerDay);
  return answer;
}

SERVER_FUNCTION(guildRaidReceiveRewards) {
  // Taking the note out makes a repeated request fall back on a default RaidReward. The refresh
  // above only reads it, so showing the reward does not use it up.
  const RaidReward reward = call.player.notes.Take<RaidReward>(RaidReward::kKey).value_or(RaidReward());
  call.player.Grant(kGuildToken, reward.Token);
  call.player.Grant(kGold, reward.Gold);
  return DescribeReward(reward);
}

SERVER_FUNCTION(guildRaidStart) {
  const Guild guild = Membership(call).guild;
  RequireOrTell(guild.Boss.Hp > 0 && call.Now() < guild.Boss.End, "raid_over");
  RequireOrTell(call.player.LeftToday(kRaidMode, kGuildBattlesPerDay) > 0, "exceeded_daily_limit");
  call.player.UseToday(kRaidMode, kGuildBattlesPerDay);
  call.player.OpenBattle(kRaidMode, RaidBattle{guild.Name, guild.Boss.Season});
  SeeQuestProgress(call.player, "quest_007");
  return {};
}

SERVER_FUNCTION(guildRaidEnd) {
  const auto battle = call.player.CloseBattle<RaidBattle>(kRaidMode);
  Membership my(call);
  Require(battle.GuildName == my.guild.Name, "the battle was fought for another guild");
  // The game, the opened battle and the guild must agree on the season, so a battle begun in
  // season 4 cannot hurt the boss of season 5.
  Require(call.Int("season") == battle.Season && battle.Season == my.guild.Boss.Season, "that boss has gone");
  const Team team = ReadTeam(call, {.allow_gaps = true});
  const int damage = call.Int("damage");
  const int seconds = RaidBattleSeconds(my.guild.Boss.Tier, call.rules.Setting().GuildRaidTimeDecrement);
  BattleBounds(call.player, team, kRaidMode, seconds, 1, my.guild.Level).RequirePropDamage(damage);
  TireHeroes(call.player, kRaidMode, team);
  StrikeBoss(call.world, my.guild, my.Me(), damage, call.Now());
  my.Save();
  return {};
}

SERVER_FUNCTION(upgradeNextBossTier) {
  Membership my = Membership::OfMaster(call);
  Raid& boss = my.guild.Boss;
  // One vote for each beaten boss. A vote against the upgrade sets Voted too, so it cannot be
  // changed afterwards.
  Require(boss.Hp == 0 && !boss.Voted, "there is nothing to vote on");
  boss.Voted = true;
  boss.Upgrade = call.Bool("isAgree");
  my.Save();
  return {{"error", false}};
}

}  // namespace lk::server
