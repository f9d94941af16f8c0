#pragma once

#include "battle/setup/battle_model.h"
#include "core/records/dungeon.h"
#include "engine/scene/world.h"

namespace lk {

// Carries a battle from the lobby to the battle scene, and its outcome back.
class InterSceneManager : public Behaviour {
  OBJECT(InterSceneManager, Behaviour);
  using Temples = std::optional<TempleListModel>;

  static InterSceneManager* Instance() { return Single<InterSceneManager>(); }

  // Each replaces BattleData, with the player's own bonuses added. An `enemyAdventureGroupPower` is a level.
  void BuildDungeonMainBattle(HeroList characterList, int dungeonIndex, int floorIndex, bool isHard);
  void BuildDungeonSpecialBattle(HeroList characterList, int dungeonIndex, int floorIndex);
  void BuildTowerBattle(HeroList allyList, HeroList enemyList, int enemyBuffPower, int floorIndex);
  void BuildMineBattle(HeroList allyList, HeroList enemyList, int enemyAdventureGroupPower, Temples enemyTempleData,
                       int floorIndex);
  void BuildArenaBattle(HeroList allyList, HeroList enemyList, int enemyAdventureGroupPower, Temples enemyTempleData);
  // Throws unless `enemyList` has its twelve heroes.
  void BuildChampionArenaBattle(HeroList allyListFirst, HeroList allyListSecond, HeroList allyListThird,
                                const HeroList& enemyList, int enemyAdventureGroupPower, Temples enemyTempleData);
  void BuildGuildBattle(HeroList allyList, HeroList enemyList, int difficulty, int enemyGuildPower,
                        int enemyAdventureGroupPower, Temples enemyTempleData, int crystalTraitIndex,
                        int crystalTraitPower);
  void BuildGuildRaid(HeroList allyList, std::string bossId, int bossMaxHP, int bossHP, int bossTraitIndex,
                      int bossTraitPower);

  ReOpenModel ReOpenData;  // The lobby's own note of what to open again.
  BattleModel BattleData;
  BattleResultModel BattleResult;

 private:
  void Begin(BattleModel battle, HeroList allyList);
  void SetOpponentBonuses(int adventureGroupLevel, Temples temples);
};

inline ReOpenModel& ReOpenData() { return InterSceneManager::Instance()->ReOpenData; }

}  // namespace lk
