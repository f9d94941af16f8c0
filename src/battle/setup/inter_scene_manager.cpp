/*
 * Fills BattleData for each kind of battle before the battle scene reads it. Each builder first
 * calls Begin, which replaces the whole model and adds the player's own bonuses. Builders against
 * other players' teams then add the opponent's bonuses, and all but the raid end by building enemy
 * lists. Begin has to come first, since it would wipe out whatever was set before it.
 */
#include "battle/setup/inter_scene_manager.h"

#include "core/balance/rules_context.h"
#include "core/records/adventure_group.h"
#include "core/records/guild.h"
#include "core/records/team.h"
#include "engine/scene/bind.h"

namespace lk {
namespace {

// Raids share this floor. It must differ from 0, which means that nothing was handed over.
constexpr int kRaidFloor = 99;

// Cuts one team out of a flat list: with teams of four, team 2 is heroes 8 to 11 and needs a list
// of twelve. The size is checked before the iterators are formed, as they must not pass the end.
HeroList TeamOf(const HeroList& heroes, int team) {
  if (std::ssize(heroes) < (team + 1) * kTeamSize) throw std::out_of_range("A champion arena opponent lacks heroes");
  return {heroes.begin() + team * kTeamSize, heroes.begin() + (team + 1) * kTeamSize};
}

}  // namespace

BIND(InterSceneManager);

// Fields that the builder does not name fall back to their defaults, so no flag, enemy or bonus of
// the previous battle stays behind. The kind flags must already be set in the model passed in,
// because the guild bonus depends on them. The player's guild is read only for guild kinds.
void InterSceneManager::Begin(BattleModel battle, HeroList allyList) {
  BattleData = std::move(battle);
  BattleData.BuildAllyList(std::move(allyList));
  const RulesContext& player = CurrentRules();
  BattleData.AllyAdventureGroupBuffPower = player.AdventureGroup->Buff();
  BattleData.AllyTempleData = *player.TempleData;
  if (BattleData.IsGuildKind()) BattleData.AllyGuildBuffPower = player.Guild->GuildLevel;
}

// The opponent comes with a level, which is turned into a buff here.
void InterSceneManager::SetOpponentBonuses(int adventureGroupLevel, Temples temples) {
  BattleData.EnemyAdventureGroupBuffPower = AdventureGroupModel::BuffOfLevel(adventureGroupLevel);
  BattleData.EnemyTempleData = std::move(temples);
}

void InterSceneManager::BuildDungeonMainBattle(HeroList characterList, int dungeonIndex, int floorIndex, bool isHard) {
  Begin({.DungeonIndex = dungeonIndex, .FloorIndex = floorIndex, .IsHard = isHard}, std::move(characterList));
  // Works from the indexes and flags that Begin has just stored.
  BattleData.BuildEnemyLists();
}

void InterSceneManager::BuildDungeonSpecialBattle(HeroList characterList, int dungeonIndex, int floorIndex) {
  Begin({.DungeonIndex = dungeonIndex, .FloorIndex = floorIndex, .IsSpecial = true}, std::move(characterList));
  BattleData.BuildEnemyLists();
}

void InterSceneManager::BuildTowerBattle(HeroList allyList, HeroList enemyList, int enemyBuffPower, int floorIndex) {
  // Tower enemies get this buff alone; their adventure group and temple bonuses keep their
  // defaults.
  Begin({.DungeonIndex = 1, .FloorIndex = floorIndex, .IsTowerBattle = true, .EnemyTowerBuffPower = enemyBuffPower},
        std::move(allyList));
  BattleData.BuildEnemyLists(std::move(enemyList));
}

void InterSceneManager::BuildMineBattle(HeroList allyList, HeroList enemyList, int enemyAdventureGroupPower,
                                        Temples enemyTempleData, int floorIndex) {
  Begin({.DungeonIndex = 1, .FloorIndex = floorIndex, .IsMineBattle = true}, std::move(allyList));
  SetOpponentBonuses(enemyAdventureGroupPower, std::move(enemyTempleData));
  BattleData.BuildEnemyLists(std::move(enemyList));
}

void InterSceneManager::BuildArenaBattle(HeroList allyList, HeroList enemyList, int enemyAdventureGroupPower,
                                         Temples enemyTempleData) {
  Begin({.DungeonIndex = 1, .FloorIndex = 1, .IsArena = true}, std::move(allyList));
  SetOpponentBonuses(enemyAdventureGroupPower, std::move(enemyTempleData));
  BattleData.BuildEnemyLists(std::move(enemyList));
}

void InterSceneManager::BuildChampionArenaBattle(HeroList allyListFirst, HeroList allyListSecond,
                                                 HeroList allyListThird, const HeroList& enemyList,
                                                 int enemyAdventureGroupPower, Temples enemyTempleData) {
  Begin({.DungeonIndex = 1, .FloorIndex = 1, .IsChampionArena = true}, std::move(allyListFirst));
  // Begin has handed over the first team. The other two must follow it, or they would be lost with
  // the old model.
  BattleData.BuildAllyList(std::move(allyListSecond));
  BattleData.BuildAllyList(std::move(allyListThird));
  SetOpponentBonuses(enemyAdventureGroupPower, std::move(enemyTempleData));
  BattleData.BuildEnemyLists(TeamOf(enemyList, 0), TeamOf(enemyList, 1), TeamOf(enemyList, 2));
}

void InterSceneManager::BuildGuildBattle(HeroList allyList, HeroList enemyList, int difficulty, int enemyGuildPower,
                                         int enemyAdventureGroupPower, Temples enemyTempleData, int crystalTraitIndex,
                                         int crystalTraitPower) {
  Begin({.Difficulty = difficulty,
         .DungeonIndex = 2,
         .FloorIndex = 1,
         .IsGuildArena = true,
         .EnemyGuildBuffPower = enemyGuildPower,
         .EnemyCrystalTraitIndex = crystalTraitIndex,
         .EnemyCrystalPower = crystalTraitPower},
        std::move(allyList));
  SetOpponentBonuses(enemyAdventureGroupPower, std::move(enemyTempleData));
  BattleData.BuildEnemyLists(std::move(enemyList));
}

void InterSceneManager::BuildGuildRaid(HeroList allyList, std::string bossId, int bossMaxHP, int bossHP,
                                       int bossTraitIndex, int bossTraitPower) {
  // Picks the dungeon index by boss: 5 for boss_001, 2 for boss_002 and 3 for any other. It has to
  // be worked out before bossId is moved into the model.
  const int lair = bossId == "boss_001" ? 5 : bossId == "boss_002" ? 2 : 3;
  Begin({.DungeonIndex = lair,
         .FloorIndex = kRaidFloor,
         .IsGuildRaid = true,
         .BossId = std::move(bossId),
         .BossMaxHP = bossMaxHP,
         .BossHP = bossHP,
         .BossTraitIndex = bossTraitIndex,
         .BossTraitPower = bossTraitPower},
        std::move(allyList));
}

}  // namespace lk
