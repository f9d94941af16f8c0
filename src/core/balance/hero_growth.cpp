/*
 * Holds the arithmetic of raising heroes, gear, skills and temples. Costs of hero and skill levels
 * are looked up by the level to be reached, so going from 4 to 5 reads row 5. AddHeroExp changes
 * the growth it is given; the others return prices, plans or limits for the caller to apply.
 */
#include "core/balance/hero_growth.h"

#include <algorithm>

#include "base/format.h"
#include "base/lists.h"
#include "core/balance/balance_tables.h"
#include "core/balance/mode_tables.h"

namespace lk {
namespace {

constexpr int kHighestMasteryRank = 9;

}  // namespace

std::string ConvertdTier(int ingredientTier) { return ToString(ingredientTier, "D2"); }

std::optional<GearPrice> PriceOfGear(std::string_view gearId, int level) {
  const GearIngredientInfoModel* recipe = Balance().GetGearIngredient(gearId);
  // Null covers an unknown gear and a level outside the upgrade rows, so the lookup below cannot
  // throw.
  if (!recipe || level < 0 || level >= Balance().UpgradeCount()) return std::nullopt;

  const UpgradeInfoModel& row = Balance().GetUpgradeInfo(level);
  GearPrice price{.Gold = row.GP};
  const auto add = [&](const std::string& code, int tier, int count) {
    price.Ingredients.push_back({"ingredient_" + code + "_" + ConvertdTier(tier), count});
  };
  add(recipe->I1, row.T1, row.C1);
  add(recipe->I2, row.T2, row.C2);
  if (row.C3 != 0) add(recipe->I3, row.T3, row.C3);
  return price;
}

bool CanGearReach(const CharacterInstanceModel& hero, int level, int maxRank) {
  return level <= maxRank && level <= hero.CharacterRank() + 1;
}

int LastHeroLevel(int maxLevel) { return std::min(maxLevel, Balance().LevelCount()); }

int ExpRoom(const GrowthInfoModel& growth, int accountLevel) {
  const int above = accountLevel + 1, rows = Balance().LevelCount();
  // The 1 taken off stops a hero just short of the level above the account. At level 3 with 10
  // exp, account level 4 and costs of 100 and 150, the room is 100 + 150 - 1 - 10 = 239, which
  // leads to level 4 with 149.
  int room = above <= rows ? -1 : 0;
  for (int level = growth.Level + 1; level <= std::min(above, rows); ++level) room += Balance().GetLevelUpInfo(level).C;
  return std::max(0, room - growth.Exp);
}

void AddHeroExp(GrowthInfoModel& growth, int64_t exp, int accountLevel) {
  // Compared in 64 bits, so that a huge grant is cut to the room before it is narrowed; the excess
  // is lost.
  growth.Exp += static_cast<int>(std::min<int64_t>(exp, ExpRoom(growth, accountLevel)));
  while (growth.Level < Balance().LevelCount() && growth.Exp >= Balance().GetLevelUpInfo(growth.Level + 1).C) {
    growth.Exp -= Balance().GetLevelUpInfo(++growth.Level).C;
  }
}

int PriceOfSkill(int fromLevel, int count) {
  int gold = 0;
  for (int step = 1; step <= count; ++step) gold += Balance().GetLevelUpInfo(fromLevel + step).S;
  return gold;
}

SkillPlan PlanSkillUpgrades(const CharacterInstanceModel& hero, int gold) {
  SkillPlan plan{hero.SkillGrowthInfo};
  for (int skill = 0; skill < kSkillCount; ++skill) {
    for (int& level = plan.Levels[skill]; level < hero.CharacterLevel(); ++level) {
      const int price = PriceOfSkill(level, 1);
      // Skills are served in order, so the first may use up the gold. The break ends only this
      // skill: a later one may still afford a cheaper step.
      if (plan.Gold + price > gold) break;
      plan.Gold += price;
    }
  }
  return plan;
}

int MasteryPoints(const AdventureGroupBalanceModel& balance, int level, int rank, bool isOwned) {
  return level * balance.LevelUpExpReward + std::min(rank, kHighestMasteryRank) * balance.RankUpExpReward +
         (isOwned ? balance.UnlockExpReward : 0);
}

int FullMasteryPoints(const AdventureGroupBalanceModel& balance, int maxLevel) {
  return MasteryPoints(balance, maxLevel, kHighestMasteryRank, true);
}

std::optional<PrayerChance> ChanceOfPrayer(const TempleBalanceModel& balance, int level, int tryCount) {
  // At the top level a default chance is returned, unlike the null that a missing table entry
  // gives.
  if (level >= balance.TempleMaxLevel) return PrayerChance{};
  const int* base = EntryAt(balance.ProbabilityTable, level + 1, "the temples' ProbabilityTable");
  const int* bonus =
      base ? EntryAt(balance.ProbabilityBonusTable, level + 1, "the temples' ProbabilityBonusTable") : nullptr;
  if (!base || !bonus) return std::nullopt;
  // A base of 30 with a bonus of 5 and 3 tries gives 30 and 45.
  return PrayerChance{*base, *base + tryCount * *bonus};
}

}  // namespace lk
