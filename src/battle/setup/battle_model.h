#pragma once

#include <climits>

#include "core/balance/dungeon_enemies.h"
#include "core/balance/rows.h"

namespace lk {

// The set-up of one battle, or of a champion arena series. At most one of the kind flags is set; a dungeon has none.
struct BattleModel {
  static constexpr int kWaveCount = kDungeonWaveCount;

  int Difficulty = 0;
  int DungeonIndex = 0;
  int FloorIndex = 0;  // 0: nothing was handed over.
  bool IsHard = false, IsSpecial = false;
  bool IsArena = false, IsChampionArena = false, IsGuildArena = false, IsGuildRaid = false;
  bool IsMineBattle = false, IsTowerBattle = false;
  std::vector<HeroList> CharacterList;  // The player's teams.
  int CharacterListPowerWithoutBuffs = 0;
  std::vector<HeroList> EnemyList;  // Waves, or teams.
  int EnemyListPowerWithoutBuffs = 0;
  int BattleNumber = 1;
  int enemyGuildPropPower = INT_MAX;  // The crystal never falls: it is there to be scored on.
  // In percent.
  int AllyGuildBuffPower = 0, EnemyGuildBuffPower = 0;
  int EnemyCrystalTraitIndex = 0, EnemyCrystalPower = 0;
  int AllyAdventureGroupBuffPower = 0, EnemyAdventureGroupBuffPower = 0, EnemyTowerBuffPower = 0;
  std::optional<TempleListModel> AllyTempleData, EnemyTempleData;
  std::string BossId;
  int BossMaxHP = 0, BossHP = 0, BossTraitIndex = 0, BossTraitPower = 0;
  RECORD(BattleModel, Difficulty, DungeonIndex, FloorIndex, IsHard, IsSpecial, IsArena, IsChampionArena, IsGuildArena,
         IsGuildRaid, IsMineBattle, IsTowerBattle, CharacterList, CharacterListPowerWithoutBuffs, EnemyList,
         EnemyListPowerWithoutBuffs, BattleNumber, enemyGuildPropPower, AllyGuildBuffPower, EnemyGuildBuffPower,
         EnemyCrystalTraitIndex, EnemyCrystalPower, AllyAdventureGroupBuffPower, EnemyAdventureGroupBuffPower,
         EnemyTowerBuffPower, AllyTempleData, EnemyTempleData, BossId, BossMaxHP, BossHP, BossTraitIndex,
         BossTraitPower);

  // The enemies are other players' teams.
  bool IsOpponentTeamKind() const { return IsArena || IsChampionArena || IsGuildArena || IsMineBattle; }
  // There is a prop to score on.
  bool IsGuildKind() const { return IsGuildArena || IsGuildRaid; }
  // Three generated waves: normal, hard or special.
  bool IsDungeon() const { return !IsOpponentTeamKind() && !IsGuildRaid && !IsTowerBattle; }
  bool IsNormalDungeon() const { return IsDungeon() && !IsHard && !IsSpecial; }

  // Names the map, the music and the title.
  std::string ConvertedDungeonId() const;
  // Names the row of the monster table.
  std::string ConvertedDungeonIdForData() const;

  void BuildAllyList(HeroList characterList);
  // Generates a dungeon's waves from its indexes, IsHard and IsSpecial. Throws when the tables lack a row.
  void BuildEnemyLists();
  void BuildEnemyLists(HeroList characterList);
  void BuildEnemyLists(HeroList firstCharacterList, HeroList secondCharacterList, HeroList thirdCharacterList);
  HeroList BuildEnemyList(int wave) const { return DungeonWave(Floor(), wave); }
  // The dungeon floor that the indexes and flags name.
  DungeonFloor Floor() const {
    return {.Dungeon = DungeonIndex, .Floor = FloorIndex, .IsHard = IsHard, .IsSpecial = IsSpecial};
  }
};

struct BattleResultModel {
  bool didWin = false;
  bool didChampionArenaFirstBattleWin = false;
  bool didChampionArenaSecondBattleWin = false;
  bool didChampionArenaThirdBattleWin = false;
  int survivedHeros = 4;
  int64_t propDamage = 0;
  bool fullCompletion = false;   // The champion arena series is decided.
  bool validCompletion = false;  // The outcome has not been reported yet.
  RECORD(BattleResultModel, didWin, didChampionArenaFirstBattleWin, didChampionArenaSecondBattleWin,
         didChampionArenaThirdBattleWin, survivedHeros, propDamage, fullCompletion, validCompletion);

  // Of a won dungeon floor.
  int Stars() const { return std::max(survivedHeros - 1, 1); }
  int SeriesWins() const {
    return didChampionArenaFirstBattleWin + didChampionArenaSecondBattleWin + didChampionArenaThirdBattleWin;
  }
  // The first battle of a series starts the record afresh.
  void RecordSeriesBattle(int battleNumber, bool won);
};

}  // namespace lk
