#pragma once

#include "server/guilds/guild.h"

namespace lk::server {

// How much of a boss's health has been taken.
enum class RaidShare { Quarter, Half, Full };

// What a member has yet to claim. Shares pile up under the latest one, so that one notice tells the whole sum.
struct RaidReward {
  RaidShare Share = RaidShare::Quarter;
  int Token = 0, Gold = 0;
  RECORD(RaidReward, Share, Token, Gold);

  static constexpr std::string_view kKey = "guild_raid_reward";
};

// Replaces the guild's boss with the next, which arrives at the start of that day.
void SummonBoss(World& world, Guild& guild, int tier, int day);
// The same when the boss has fallen, or has outlasted its time and comes back a tier lower.
void RenewBoss(World& world, Guild& guild, int day);
// Logs a member's battle, and gives every member the shares that it reaches. It may be more than the boss has left.
void StrikeBoss(World& world, Guild& guild, GuildMemberModel& member, int damage, int64_t time);

}  // namespace lk::server
