#include "battle/battle_test.h"
#include "core/balance/battle_ceiling.h"
#include "core/balance/dungeon_enemies.h"

namespace lk {
namespace {

std::vector<CharacterInstanceModel> Values(const HeroList& team) {
  std::vector<CharacterInstanceModel> heroes;
  for (const HeroPtr& hero : team) heroes.push_back(*hero);
  return heroes;
}

HeroList Grown(std::initializer_list<int> numbers) {
  HeroList team;
  for (int number : numbers) {
    team.push_back(MakeHero(Format("character_{0:D3}", number),
                            {.Star = kMaxStar, .SubStar = 3, .Rank = 9, .Level = 70}, SlotInfoModel::AllAt(9),
                            SkillGrowthInfoModel::AllAt(70)));
  }
  return team;
}

// Every hero of the tables at the top of their growth, and teams that stack their attack buffs.
std::vector<HeroList> StrongTeams() {
  return {Grown({1, 2, 3, 4}),     Grown({5, 6, 7, 8}),     Grown({9, 10, 11, 12}), Grown({13, 14, 15, 16}),
          Grown({17, 18, 19, 20}), Grown({21, 22, 32, 48}), Grown({8, 10, 13, 2}),  Grown({8, 10, 12, 6}),
          Grown({18, 10, 3, 11}),  Grown({10, 8, 20, 22})};
}

// A boss that never falls, and a crystal that weak guards leave open, are struck for the whole of the time. Teams that
// stack attack buffs come nearest, at 40%.
TEST_F(BattleTest, HonestDamageStaysFarBelowTheCeiling) {
  constexpr int kTrait = 1, kTraitPower = 30;
  for (const HeroList& team : StrongTeams()) {
    const BattleCeiling ceiling(Values(team), 0, 0, {});
    HandOff().BuildGuildRaid(team, "boss_002", INT_MAX, INT_MAX, 0, 0);
    EXPECT_LT(sim.Play().propDamage, ceiling.PropDamage(RaidBattleSeconds(1, 0)) / 2);
    HandOff().BuildGuildBattle(team, Starters(1), 0, 0, 0, {}, kTrait, kTraitPower);
    EXPECT_LT(sim.Play().propDamage, ceiling.PropDamage(kGuildArenaBattleSeconds, 100 + kTraitPower) / 2);
  }
}

// The quickest wins there are: the strongest teams against the weakest foes, and against their own like.
TEST_F(BattleTest, HonestWinsTakeLongerThanTheCeilingAllows) {
  const HeroList weakest = Starters(1);
  for (const HeroList& team : StrongTeams()) {
    for (const HeroList& foes : {weakest, Team({5, 9, 7, 11}, 40), team}) {
      for (const bool tower : {true, false}) {
        tower ? HandOff().BuildTowerBattle(team, foes, 0, 1) : HandOff().BuildArenaBattle(team, foes, 0, {});
        const double start = Time().now;
        const BattleResultModel result = sim.Play();
        if (!result.didWin) continue;
        // The server counts the staging of the first wave out, as it does here.
        const double fought = Time().now - start - 2;
        const int64_t health = BattleCeiling::Health(Values(foes), 0, 0, {});
        const int64_t most = BattleCeiling(Values(team), 0, 0, {}).FighterDamage(fought);
        EXPECT_LT(health, most / 2);
      }
    }
  }
}

// A dungeon's three waves, from its first floor to its last, fall to a strong team far slower than the ceiling allows,
// marches between the waves included.
TEST_F(BattleTest, HonestDungeonClearsTakeLongerThanTheCeilingAllows) {
  std::vector<DungeonFloor> floors;
  for (int dungeon : {1, 5, kDungeonCount}) {
    for (int floor : {1, 8, kNormalFloorCount}) floors.push_back({dungeon, floor});
    floors.push_back({dungeon, kHardFloorCount, true});
  }
  for (int dungeon = 1; dungeon <= kSpecialDungeonCount; ++dungeon) {
    for (int floor : {1, 4, kSpecialFloorCount}) floors.push_back({dungeon, floor, false, true});
  }
  int wins = 0;
  for (const HeroList& team : {StrongTeams()[0], StrongTeams()[6], StrongTeams()[9], Starters(20)}) {
    for (const DungeonFloor& floor : floors) {
      floor.IsSpecial ? HandOff().BuildDungeonSpecialBattle(team, floor.Dungeon, floor.Floor)
                      : HandOff().BuildDungeonMainBattle(team, floor.Dungeon, floor.Floor, floor.IsHard);
      const double start = Time().now;
      if (!sim.Play().didWin) continue;
      ++wins;
      EXPECT_GE(Time().now - start, 3 * 2 + 2 * 3.5) << "the staging and the marches";
      // The server counts out the staging of each wave and the marches between them.
      const double fought = Time().now - start - 3 * 2 - 2 * 3.5;
      int64_t health = 0;
      for (const HeroList& wave : DungeonWaves(floor)) health += BattleCeiling::Health(Values(wave), 0, 0, {});
      const int64_t most = BattleCeiling(Values(team), 0, 0, {}).FighterDamage(fought);
      EXPECT_LT(health, most / 2) << floor.ToJson();
    }
  }
  EXPECT_GT(wins, 20);
}

// The monsters that the backend makes for a floor are the ones that the battle spawns, health for health.
TEST_F(BattleTest, TheBattleSpawnsTheWavesThatTheBackendHoldsAClearTo) {
  for (const DungeonFloor& floor : {DungeonFloor{9, 15}, DungeonFloor{4, 2, true}, DungeonFloor{2, 6, false, true}}) {
    floor.IsSpecial ? HandOff().BuildDungeonSpecialBattle(Starters(20), floor.Dungeon, floor.Floor)
                    : HandOff().BuildDungeonMainBattle(Starters(20), floor.Dungeon, floor.Floor, floor.IsHard);
    sim.Start();
    int64_t spawned = 0;
    for (const auto& monster : Battle().EnemyCharacterIdentity()) spawned += monster->MaxHP;
    EXPECT_EQ(spawned, BattleCeiling::Health(Values(DungeonWave(floor, 1)), 0, 0, {})) << floor.ToJson();
  }
}

}  // namespace
}  // namespace lk
