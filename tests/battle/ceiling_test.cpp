#include "battle/battle_test.h"
#include "core/balance/battle_ceiling.h"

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

}  // namespace
}  // namespace lk
