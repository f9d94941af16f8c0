#pragma once

#include "account.h"
#include "battle/setup/battle_simulation.h"

namespace lk::campaign {

struct Outcome : BattleResultModel {
  double seconds = 0;  // at normal speed
};

// Real battles, with automatic skills unless told otherwise. Only one may exist at a time.
class Battlefield {
 public:
  Battlefield();

  const server::Rules& Rules() const { return rules_; }

  // Without them, nobody taps a skill either. The arenas are always automatic.
  void SetAutoSkills(bool is_on);

  // The player's team fights with the player's bonuses.
  Outcome Dungeon(const server::Player& player, const Team& team, const DungeonFloor& floor);
  Outcome Tower(const server::Player& player, const Team& team, int floor);
  Outcome Arena(const server::Player& player, const Team& team, const server::Player& rival);
  Outcome Raid(const server::Player& player, const Team& team, const std::string& boss_id, int hp, int trait);
  Outcome Duel(const HeroList& attackers, const HeroList& defenders);

 private:
  Outcome PlayFor(const server::Player& player);
  Outcome Play();

  BattleSimulation simulation_;
  server::Rules rules_;
  ScopedRules formulas_ = rules_.ForFormulas();
  // The same set-up always gives the same battle, and farming repeats it often.
  std::map<std::string, Outcome> known_;
};

}  // namespace lk::campaign
