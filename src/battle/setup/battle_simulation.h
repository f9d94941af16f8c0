#pragma once

#include "battle/setup/inter_scene_manager.h"

namespace lk {

class IngameController;

// Plays battles in a world of its own, with the real scene but no window, login or lobby: for tests, benchmarks and
// balancing. The tables are the test sheets, and automatic skills are on. No other World may exist meanwhile.
//
//   BattleSimulation simulation;
//   simulation.HandOff().BuildDungeonMainBattle(team, 3, 7, false);
//   const BattleResultModel result = simulation.Play();
class BattleSimulation {
 public:
  BattleSimulation();

  InterSceneManager& HandOff() const { return *InterSceneManager::Instance(); }
  IngameController& Controller() const;

  // Plays the battle that the hand-off holds, a series through all its battles. Throws when it does not end.
  BattleResultModel Play();
  BattleResultModel Play(BattleModel battle);

  // The same piece by piece: loads the scene and runs its first frame.
  void Start();
  void Run(float seconds);
  void Tick();

  float frame_seconds = 1 / 60.f;
  Action on_frame;

 private:
  void PlayToEnd();

  World world_;
};

}  // namespace lk
