#pragma once

#include "core/balance/rows.h"
#include "core/records/dungeon.h"

// What dungeon floors yield, by the thread's current tables. A floor without rows throws std::out_of_range.
namespace lk {

// "ingredient_05" at tier 3 is "ingredient_05_03". The first ingredient has only one tier.
std::string IngredientIdAtTier(const std::string& baseId, int tier);
// `rewardPattern` names one of the row's columns, "IG1" to "IG3".
std::string RewardIngredientId(const DungeonRewardPatternInfoModel& row, std::string_view rewardPattern, int tier);

DungeonRewardCacheModel NormalFloorReward(int dungeon, int floor);
DungeonRewardCacheModel HardFloorReward(int dungeon, int floor);
DungeonRewardCacheModel SpecialFloorReward(int dungeon, int floor);
// Every normal floor, then the hard ones, then the special ones. Floors without rows are left out.
std::vector<DungeonRewardCacheModel> AllFloorRewards();

}  // namespace lk
