/*
 * Works out the most that a team could have done since its battle began, and refuses reports that
 * exceed it. The constructors turn the wall-clock time since the mode's last start into battle
 * seconds, and from those derive the time fought and whether every wave had been staged. The two
 * Require methods then compare a reported result with the ceiling for that time.
 */
#include "server/battle_bounds.h"

#include <algorithm>

#include "core/records/adventure_group.h"
#include "server/player.h"

namespace lk::server {
namespace {

// What a wave shows before its fight begins, and the march from one wave to the next, in the battle's own seconds.
constexpr double kStagingSeconds = 2, kMarchSeconds = 3.5;

std::vector<CharacterInstanceModel> HeroesOf(const Player& player, const Team& team) {
  std::vector<CharacterInstanceModel> heroes;
  for (const std::string& hero_id : team) {
    if (!hero_id.empty()) heroes.push_back(player.Hero(hero_id));
  }
  return heroes;
}

}  // namespace

int64_t HealthOf(const Player& owner, const Team& team) {
  return BattleCeiling::Health(HeroesOf(owner, team), AdventureGroupModel::BuffOfLevel(owner.AdventureGroupLevel()), 0,
                               owner.Temples());
}

BattleBounds::BattleBounds(const Player& player, const Team& team, std::string_view mode, int seconds_a_wave, int waves,
                           int guild_buff)
    : BattleBounds(player, team, mode, seconds_a_wave, waves, guild_buff, kStagingSeconds, kStagingSeconds * waves) {}

BattleBounds BattleBounds::OfDungeon(const Player& player, const Team& team, std::string_view mode, int waves) {
  // For 3 waves this is 2 * 3 + 3.5 * 2 = 13 seconds.
  const double idle = kStagingSeconds * waves + kMarchSeconds * (waves - 1);
  return {player, team, mode, kBattleSeconds, waves, 0, idle, idle};
}

BattleBounds::BattleBounds(const Player& player, const Team& team, std::string_view mode, int seconds_a_wave, int waves,
                           int guild_buff, double idle_seconds, double needed_seconds)
    : ceiling_(HeroesOf(player, team), AdventureGroupModel::BuffOfLevel(player.AdventureGroupLevel()), guild_buff,
               player.Temples()) {
  const double battle_seconds = BattleCeiling::kFastestSpeed * player.SecondsSinceBattleStart(std::string(mode));
  staged_ = battle_seconds >= needed_seconds;
  // A battle younger than its idle time has fought for 0 seconds, not a negative time.
  fought_ = std::clamp(battle_seconds - idle_seconds, 0.0, static_cast<double>(seconds_a_wave) * waves);
}

void BattleBounds::RequirePropDamage(int64_t damage, int taken_percent) const {
  Require(damage <= ceiling_.PropDamage(fought_, taken_percent), "more damage than the team can deal in that time");
}

void BattleBounds::RequireWinOver(int64_t health) const {
  // An unstaged battle is refused whatever the health, even 0.
  Require(staged_ && health <= ceiling_.FighterDamage(fought_), "a win sooner than the team could have won");
}

}  // namespace lk::server
