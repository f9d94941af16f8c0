#pragma once

#include <vector>

#include "core/records/hero.h"

namespace lk {

// Seconds on the clock of each wave, and of a raid by its boss's tier.
inline constexpr int kBattleSeconds = 90, kTowerBattleSeconds = 60, kGuildArenaBattleSeconds = 60;
int RaidBattleSeconds(int bossTier, int timeDecrement);

// The most that a team could do in a battle, worked out from its heroes' stats and skills as the battle uses them. The
// backend holds reported results against it. It assumes every attack skill fires again the moment its cooldown allows,
// at the quicker rate of a full gauge, on as many receivers as it may reach, with every roll critical, no defence and
// the team's buffs multiplying every attack stat. Honest battles stay well below it.
class BattleCeiling {
 public:
  // The battle's time runs at most this much faster than the wall clock.
  static constexpr double kFastestSpeed = 2;
  // What stacked attack buffs may make of a hero's attack stat.
  static constexpr double kBuffHeadroom = 3;

  BattleCeiling(const std::vector<CharacterInstanceModel>& team, int adventureGroupBuff, int guildBuff,
                const CharacterInstanceModel::Temples& temples);

  // On a boss or a crystal, which takes `takenPercent` of each blow and no critical hits, in `seconds` of fighting.
  int64_t PropDamage(double seconds, int takenPercent = 100) const;
  // The health that it could take from fighters in that time.
  int64_t FighterDamage(double seconds) const;

  // The health that a side of fighters brings into a battle.
  static int64_t Health(const std::vector<CharacterInstanceModel>& side, int adventureGroupBuff, int guildBuff,
                        const CharacterInstanceModel::Temples& temples);

 private:
  struct Strike {
    double onProps = 0, onFighters = 0;  // one use
    double usesPerSecond = 0;            // after the first, which is ready at the start
  };
  static double Total(const std::vector<Strike>& strikes, double Strike::*each, double seconds);

  std::vector<Strike> strikes_;
};

}  // namespace lk
