#pragma once

#include "core/balance/battle_ceiling.h"
#include "server/teams.h"

namespace lk::server {

// What the backend holds a reported battle against: the team that it checked, that team's stats, the battle's time
// limit and the time since its start. The bounds are in docs/backend.md.
class BattleBounds {
 public:
  // The team has fought at most as long as the battle's clock has run since the mode's last start, at most twice as
  // fast as the wall clock, less the staging of the first wave, and within `seconds_a_wave` for each wave. A win needs
  // every wave staged. `guild_buff` is the guild's level in the guild's own battles, and 0 elsewhere.
  BattleBounds(const Player& player, const Team& team, std::string_view mode, int seconds_a_wave, int waves = 1,
               int guild_buff = 0);
  // A dungeon's waves come one after another in one battle: each is staged before anyone fights, and the team marches
  // on between them, so none of that time is fought in and a clear needs all of it.
  static BattleBounds OfDungeon(const Player& player, const Team& team, std::string_view mode, int waves);

  // Refuses damage to a boss or a crystal that the team could not have dealt.
  void RequirePropDamage(int64_t damage, int taken_percent = 100) const;
  // Refuses a win over fighters with this much health that the team could not have brought down.
  void RequireWinOver(int64_t health) const;

 private:
  BattleBounds(const Player& player, const Team& team, std::string_view mode, int seconds_a_wave, int waves,
               int guild_buff, double idle_seconds, double needed_seconds);

  BattleCeiling ceiling_;
  bool staged_;
  double fought_;
};

// The health that the owner's team brings into a battle, with the owner's buffs. Empty places count for nothing.
int64_t HealthOf(const Player& owner, const Team& team);

}  // namespace lk::server
