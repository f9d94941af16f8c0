/*
 * Checks how a battle is set up: the map and monster row a BattleModel resolves to, the monsters
 * it builds from balance tables, the bonuses of each side, and what is played when nothing was
 * handed over. The first two tests work on plain models and bring their own tables. The BattleTest
 * ones go through HandOff(), which has to be filled before sim.Start(), and then read the running
 * battle.
 */
#include "battle/battle_test.h"
#include "battle/setup/battle_preferences.h"
#include "core/balance/balance_tables.h"
#include "core/balance/rules_context.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

TEST(BattleModelTest, IdsNameTheMapAndTheMonsterRow) {
  // For special battles the two ids move apart. Dungeon 2 changes its map between floors 1 and 3
  // but keeps row special_02, and floor 4 is back on the first map with row special_04. Dungeon 1
  // keeps its map while the row changes between floors 7 and 8.
  const std::tuple<BattleModel, const char*, const char*> cases[] = {
      {{.DungeonIndex = 2, .FloorIndex = 1, .IsSpecial = true}, "dungeon_01", "special_02"},
      {{.DungeonIndex = 2, .FloorIndex = 3, .IsSpecial = true}, "dungeon_03", "special_02"},
      {{.DungeonIndex = 2, .FloorIndex = 4, .IsSpecial = true}, "dungeon_01", "special_04"},
      {{.DungeonIndex = 1, .FloorIndex = 7, .IsSpecial = true}, "special_01", "special_05"},
      {{.DungeonIndex = 1, .FloorIndex = 8, .IsSpecial = true}, "special_01", "special_07"},
      {{.DungeonIndex = 2, .IsGuildArena = true}, "arena_02", "arena_02"},
      {{.DungeonIndex = 1, .IsMineBattle = true}, "dungeon_01", "dungeon_01"},
      {{.DungeonIndex = 1, .IsTowerBattle = true}, "ordeal_01", "ordeal_01"},
  };
  for (const auto& [battle, map, row] : cases) {
    EXPECT_EQ(battle.ConvertedDungeonId(), map);
    EXPECT_EQ(battle.ConvertedDungeonIdForData(), row);
  }
}

TEST(BattleModelTest, MonstersGrowWithTheFloor) {
  BalanceInfoModel sheet;
  sheet.CharacterGrowthInfo = {{.Id = "a", .SS = 2}, {.Id = "b", .SS = 1}};
  for (const char* id : {"dungeon_04", "dungeon_09", "special_01", "special_07"}) {
    sheet.DungeonMobInfo.push_back({.DungeonId = id,
                                    .Slot1 = "character_a",
                                    .Slot1EndRank = 6,
                                    .Slot1StartLevel = 30,
                                    .Slot1EndLevel = 60,
                                    .Slot6 = "character_b"});
  }
  // The twenty rows are alike, so the wave is the same whichever of them a floor takes. Position 2
  // is filled for wave 3, and the check on wave 4 expects that monster as well.
  sheet.MobPattern1.assign(20, {.Wave1Position1 = "Slot1", .Wave3Position2 = "Slot1"});
  const std::string text = sheet.ToJson();
  BalanceTables tables;
  tables.LoadDataFromServer(text, text, text, text, text, text);
  const ScopedRules rules(tables);

  // In dungeon 4 the level climbs from 30 to 60 over 20 floors: floor 1 gives 30 + 30 / 20 = 31.5,
  // expected as 32. Hard floors go past the row's end level but keep its end rank of 6.
  const std::tuple<BattleModel, int, int> cases[] = {
      {{.DungeonIndex = 4, .FloorIndex = 1}, 32, 0},
      {{.DungeonIndex = 4, .FloorIndex = 20}, 60, 6},
      {{.DungeonIndex = 4, .FloorIndex = 3, .IsHard = true}, 99, 6},
      {{.DungeonIndex = 9, .FloorIndex = 3, .IsHard = true}, 120, 6},
      {{.DungeonIndex = 1, .FloorIndex = 2, .IsSpecial = true}, 44, 2},
      {{.DungeonIndex = 1, .FloorIndex = 11, .IsSpecial = true}, 32, 0},
  };
  for (const auto& [battle, level, rank] : cases) {
    const HeroList wave = battle.BuildEnemyList(1);
    const CharacterInstanceModel expected("character_a", {.Star = 2, .Rank = rank, .Level = level},
                                          SlotInfoModel::AllAt(rank), SkillGrowthInfoModel::AllAt(level));
    EXPECT_EQ(wave.at(0)->ToJson(), expected.ToJson());
    // The pattern names nothing for this fourth place, yet the monster of Slot6 is expected there.
    EXPECT_EQ(wave.at(3)->CharacterId, "character_b");
    EXPECT_EQ(battle.BuildEnemyList(4).at(1)->CharacterId, "character_a");
  }
}

TEST_F(BattleTest, EachSideGetsTheBonusesOfItsKind) {
  Gateway().AdventureGroup.Level = 3;
  Gateway().Guild.GuildLevel = 4;
  Gateway().TempleBalanceInfo.BuffValueTable = {0, 7};
  // Level 1 picks the 7 from the table. The allies' 113 is 100 + 2 * 3 (group level) + 7, and
  // guild level 4 lifts it to 117. The mine's enemies get 100 + 2 * 5 + 7 = 117, the guild's 100 +
  // 9 + 2 * 5 = 119.
  Gateway().TempleData->TempleList = {{}, {}, {}, {}, {.Level = 1}};
  const HeroList team = Starters(20);
  const auto expectPercent = [&](int ally, int enemy) {
    sim.Start();
    EXPECT_EQ(Ally().MaxHP, team[0]->CurrentHP() * ally / 100);
    EXPECT_EQ(Enemy().MaxHP, team[0]->CurrentHP() * enemy / 100);
    EXPECT_EQ(Ally().HIT, team[0]->CurrentHIT());
  };
  HandOff().BuildTowerBattle(team, team, 50, 1);
  expectPercent(113, 150);
  HandOff().BuildMineBattle(team, team, 5, Gateway().TempleData, 1);
  expectPercent(113, 117);
  HandOff().BuildGuildBattle(team, team, 0, 9, 5, {}, 0, 0);
  expectPercent(117, 119);
}

TEST_F(BattleTest, WithoutASetUpTheTestBattlePlays) {
  EXPECT_TRUE(sim.Play().validCompletion);
  EXPECT_EQ(Battle().Battle().EnemyList.size(), 3u);
  EXPECT_EQ(HandOff().BattleData.FloorIndex, 0);
}

// Its file gives the teams, the waves, the floor and the dungeon; the kind of battle is still read from the hand-off.
TEST_F(BattleTest, TheTestBattleTakesItsKindFromTheHandOff) {
  HandOff().BattleData = {.IsTowerBattle = true};
  sim.Start();
  EXPECT_EQ(Battle().Battle().FloorIndex, 5);
  EXPECT_EQ(Battle().LeftTime(), 60);
  EXPECT_TRUE(World::Current().Find("Dungeon_01_01")) << "a tower's map, on the file's dungeon";

  // The stored setting is 0, but an arena battle is expected to run with auto play on regardless.
  Preferences::SetInt(kAutoSkillKey, 0);
  HandOff().BattleData = {.IsArena = true};
  sim.Start();
  EXPECT_TRUE(Battle().isAutoOn);
  EXPECT_EQ(Battle().LeftTime(), 90);
  EXPECT_EQ(Battle().Battle().EnemyList.size(), 3u);
}

}  // namespace
}  // namespace lk
