#pragma once

#include "core/records/hero.h"
#include "core/records/items.h"

// The prices and limits of raising heroes, by the thread's current tables. The backend charges by them, and the game
// mirrors and offers by them, so the two cannot disagree.
namespace lk {

struct AdventureGroupBalanceModel;
struct TempleBalanceModel;

struct GearPrice {
  std::vector<IngredientModel> Ingredients;
  int Gold = 0;
};

// What it costs to bring a gear ("gear_sword") to a level; nothing when a row is missing.
std::optional<GearPrice> PriceOfGear(std::string_view gearId, int level);
std::string ConvertdTier(int ingredientTier);
bool CanGearReach(const CharacterInstanceModel& hero, int level, int maxRank);

// The highest level that both the settings and the tables know: a skill goes no higher.
int LastHeroLevel(int maxLevel);
// The experience that still fits: up to one point short of the level above the account's, at the account's top level
// too. Where the tables end sooner, the hero may fill their last level.
int ExpRoom(const GrowthInfoModel& growth, int accountLevel);
// What does not fit is lost.
void AddHeroExp(GrowthInfoModel& growth, int64_t exp, int accountLevel);

int PriceOfSkill(int fromLevel, int count);

struct SkillPlan {
  SkillGrowthInfoModel Levels;
  int Gold = 0;
};

// Raises the skills one after the other, as far as the hero's level and the gold allow.
SkillPlan PlanSkillUpgrades(const CharacterInstanceModel& hero, int gold);

int MasteryPoints(const AdventureGroupBalanceModel& balance, int level, int rank, bool isOwned);
int FullMasteryPoints(const AdventureGroupBalanceModel& balance, int maxLevel);

inline constexpr int kCertainChance = 10000;

// Out of kCertainChance. Total includes the bonus of failed prayers, and may pass certainty.
struct PrayerChance {
  int Base = 0, Total = 0;
};

// None at the top level. Nothing, with a warning, when the tables lack the level above.
std::optional<PrayerChance> ChanceOfPrayer(const TempleBalanceModel& balance, int level, int tryCount);

}  // namespace lk
