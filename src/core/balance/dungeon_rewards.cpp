/*
 * Turns rows of the balance tables into reward records, for one floor or for all of them at once.
 * A normal floor joins two rows: the dungeon's gives gold, tiers and pattern names, and the
 * floor's gives the ingredients those names point to. A hard floor is a normal reward with
 * changes, and a special floor pays gold and potions.
 */
#include "core/balance/dungeon_rewards.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "core/balance/balance_tables.h"

namespace lk {
namespace {

constexpr int kBigPotionExp = 1500, kNormalPotionExp = 300, kSmallPotionExp = 60;

}  // namespace

std::string IngredientIdAtTier(const std::string& baseId, int tier) {
  return Format("{0}_{1:D2}", baseId, baseId == "ingredient_01" ? 1 : tier);
}

std::string RewardIngredientId(const DungeonRewardPatternInfoModel& row, std::string_view rewardPattern, int tier) {
  std::string baseId;
  if (rewardPattern == "IG1") baseId = row.Ingredient1();
  if (rewardPattern == "IG2") baseId = row.Ingredient2();
  if (rewardPattern == "IG3") baseId = row.Ingredient3();
  return IngredientIdAtTier(baseId, tier);
}

DungeonRewardCacheModel NormalFloorReward(int dungeon, int floor) {
  const auto& row = Balance().GetDungeonMainTicketRewardInfo(dungeon);
  const auto& pattern = Balance().GetDungeonMainRewardPatternInfo(floor);
  // If R1P is "IG2" and R1T is 3, the first reward is the floor's second ingredient at tier 3.
  return {.DungeonIndex = dungeon,
          .FloorIndex = floor,
          .Gold = row.GoldOfFloor(floor),
          .rewardIngredient1 = RewardIngredientId(pattern, row.R1P, row.R1T),
          .rewardIngredient2 = RewardIngredientId(pattern, row.R2P, row.R2T),
          .rewardIngredient3 = RewardIngredientId(pattern, row.R3P, row.R3T)};
}

DungeonRewardCacheModel HardFloorReward(int dungeon, int floor) {
  const auto& row = Balance().GetDungeonMainTicketRewardInfo(dungeon);
  // A hard floor outside 1 to 3 makes at() throw std::out_of_range, the same type as a missing
  // row, so AllFloorRewards can skip either.
  const std::string hero = std::array{row.Hard1Reward(), row.Hard2Reward(), row.Hard3Reward()}.at(floor - 1);
  DungeonRewardCacheModel reward = NormalFloorReward(dungeon, floor * kNormalFloorsPerHardFloor);
  reward.IsHard = true;
  // NormalFloorReward has filled in the number of the normal floor, so the hard floor's own must
  // replace it.
  reward.FloorIndex = floor;
  reward.rewardMemoryPiece = hero;
  return reward;
}

DungeonRewardCacheModel SpecialFloorReward(int dungeon, int floor) {
  const auto& row = Balance().GetDungeonSpecialTicketRewardInfo(dungeon);
  const int exp = std::max(row.ExpOfFloor(floor), 0);
  // Potions are filled from the largest down: 2000 exp gives 1 big, 1 normal from the remaining
  // 500 and 3 small from the remaining 200; the last 20 are dropped.
  return {.IsSpecial = true,
          .DungeonIndex = dungeon,
          .FloorIndex = floor,
          .Gold = row.GoldOfFloor(floor),
          .rewardBigPotion = exp / kBigPotionExp,
          .rewardNormalPotion = exp % kBigPotionExp / kNormalPotionExp,
          .rewardSmallPotion = exp % kBigPotionExp % kNormalPotionExp / kSmallPotionExp};
}

std::vector<DungeonRewardCacheModel> AllFloorRewards() {
  std::vector<DungeonRewardCacheModel> rewards;
  int missing = 0;
  const auto add = [&](auto rewardOf, int dungeonCount, int floorCount) {
    for (int dungeon = 1; dungeon <= dungeonCount; ++dungeon) {
      for (int floor = 1; floor <= floorCount; ++floor) {
        try {
          // When the reward throws, nothing has been added yet, so the list keeps whole entries
          // only.
          rewards.push_back(rewardOf(dungeon, floor));
        } catch (const std::out_of_range&) {
          // A floor without its rows only goes without a preview: it must not keep the player from logging in.
          ++missing;
        }
      }
    }
  };
  add(NormalFloorReward, kDungeonCount, kNormalFloorCount);
  add(HardFloorReward, kDungeonCount, kHardFloorCount);
  add(SpecialFloorReward, kSpecialDungeonCount, kSpecialFloorCount);
  if (missing > 0) LogWarning(Format("The balance tables have no rewards for {0} dungeon floors", missing));
  return rewards;
}

}  // namespace lk
