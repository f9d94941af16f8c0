/*
 * Runs the life of a guild's boss on the guild copy it is given, which the caller still has to
 * save. RenewBoss decides whether a boss is due for replacement and passes the new tier to
 * SummonBoss, which builds a fresh one. StrikeBoss lowers its health and, at each threshold
 * crossed, calls Share, which writes rewards straight into the players' own notes.
 */
#include "server/guilds/raid.h"

#include <algorithm>

namespace lk::server {
namespace {

constexpr size_t kLogKept = 50;

// The cuts add up as tiers rise: with a step of 12, tier 11 loses 12 hours, tier 16 loses 24 and
// tier 21 loses 30.
int HoursAt(const World& world, int tier) {
  const int step = world.rules.Setting().GuildRaidTimeDecrement;
  return GuildRules::Of(world).BossHours - (tier > 10) * step - (tier > 15) * step - (tier > 20) * (step / 2);
}

void Share(World& world, const Guild& guild, RaidShare share, int divisor) {
  for (const GuildMemberModel& member : guild.Members) {
    Player player = world.GetPlayer(member.Id);
    if (player.IsRival()) continue;
    player.notes.Edit<RaidReward>(RaidReward::kKey, [&](RaidReward& reward) {
      reward.Share = std::max(reward.Share, share);
      reward.Token = std::min(reward.Token + guild.Boss.Token / divisor, kMaxAmount);
      reward.Gold = std::min(reward.Gold + guild.Boss.Gold / divisor, kMaxAmount);
    });
  }
}

}  // namespace

void SummonBoss(World& world, Guild& guild, int tier, int day) {
  const GuildRules& rules = GuildRules::Of(world);
  const SettingModel& setting = world.rules.Setting();
  Raid boss;
  boss.Season = guild.Boss.Season + 1;
  // Season has already been raised, so a guild's first boss takes entry 0, and the list starts
  // over at its end.
  boss.BossId = rules.Bosses.at((boss.Season - 1) % rules.Bosses.size());
  boss.Trait = world.random.Range(1, rules.Traits + 1);
  boss.Tier = tier;
  boss.Hp = boss.MaxHp = rules.BossHp + (tier - 1) * setting.GuildRaidBossHpIncrement;
  boss.Token = rules.BossToken + (tier - 1) * setting.GuildRaidRewardTokenIncrement;
  boss.Gold = rules.BossGold + (tier - 1) * setting.GuildRaidRewardGoldIncrement;
  boss.End = int64_t{day} * kSecondsPerDay + HoursAt(world, tier) * kSecondsPerHour;
  guild.Boss = std::move(boss);
  // RaidCount is left alone, since it goes by the day and not by the boss.
  for (GuildMemberModel& member : guild.Members) member.RaidScore = 0;
}

void RenewBoss(World& world, Guild& guild, int day) {
  const Raid& boss = guild.Boss;
  // Checked before the time limit, so that a boss beaten before it expired does not cost the guild
  // a tier.
  if (boss.Hp == 0) {
    // A rival who leads a guild is always for it.
    const bool upgrade = boss.Upgrade || world.GetPlayer(guild.Id).IsRival();
    SummonBoss(world, guild, std::min(boss.Tier + upgrade, world.rules.Setting().GuildRaidBossMaxTier), day);
  } else if (boss.End <= int64_t{day} * kSecondsPerDay) {
    SummonBoss(world, guild, std::max(1, boss.Tier - 1), day);
  }
}

void StrikeBoss(World& world, Guild& guild, GuildMemberModel& member, int damage, int64_t time) {
  Raid& boss = guild.Boss;
  const int day = time / kSecondsPerDay, hour = time / kSecondsPerHour;
  member.RaidCount = member.RaidCountOn(day) + 1;
  member.RaidTimeStamp = day;
  member.RaidScore = std::min<int64_t>(int64_t{member.RaidScore} + damage, kMaxAmount);

  // Battles can arrive out of order, as the rivals' do with their drawn times. Inserting by hour
  // keeps the oldest in front, where the trim takes it.
  const auto later = std::find_if(boss.Log.begin(), boss.Log.end(), [&](const auto& e) { return e.TimeStamp > hour; });
  boss.Log.insert(later, {world.GetPlayer(member.Id).Name(), damage, hour});
  if (boss.Log.size() > kLogKept) boss.Log.erase(boss.Log.begin());

  const int before = std::exchange(boss.Hp, std::max(0, boss.Hp - damage));
  // Health must go from above the mark to it or below, so each share is paid once per boss. From
  // 800 of 1000, a blow of 400 crosses 750 and 500, and pays a tenth and then a fifth of the
  // reward.
  const auto crossed = [&](int64_t mark) { return before > mark && boss.Hp <= mark; };
  if (crossed(int64_t{boss.MaxHp} * 3 / 4)) Share(world, guild, RaidShare::Quarter, 10);
  if (crossed(boss.MaxHp / 2)) Share(world, guild, RaidShare::Half, 5);
  if (crossed(0)) Share(world, guild, RaidShare::Full, 1);
}

}  // namespace lk::server
