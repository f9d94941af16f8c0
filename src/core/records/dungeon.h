/*
 * Holds the dungeon and floor counts and the records for clears, daily limits, rewards and the way
 * back to the lobby after a battle. A cleared floor is known by a text id that DungeonClearId
 * makes from two numbers. StarOf builds the same id and searches ClearInfoList with it, so callers
 * pass numbers and need not know the format.
 */
#pragma once

#include "core/records/items.h"

namespace lk {

// Dungeons and floors count from 1.
inline constexpr int kDungeonCount = 9, kNormalFloorCount = 15, kHardFloorCount = 3;
inline constexpr int kSpecialDungeonCount = 2, kSpecialFloorCount = 10;
// Every fifth normal floor has a hard twin.
inline constexpr int kNormalFloorsPerHardFloor = kNormalFloorCount / kHardFloorCount;

// "01_05" for dungeon 1, floor 5.
std::string DungeonClearId(int dungeonIndex, int floorIndex);

// Id has to be in the padded form of DungeonClearId: "1_5" is another id than "01_05", and StarOf
// asks for the latter.
struct DungeonClearInfoModel {
  std::string Id;
  int Star = 0;
  RECORD(DungeonClearInfoModel, Id, Star);
};

struct DungeonClearInfoListModel {
  std::vector<DungeonClearInfoModel> ClearInfoList;
  RECORD(DungeonClearInfoListModel, ClearInfoList);

  // 0 for a floor that was never cleared.
  int StarOf(int dungeonIndex, int floorIndex) const;
};

// The uses that are left are not stored; they follow from AllowedCount and UsedCount.
struct DailyLimitAndUseCountModel {
  std::string ProgressId;  // A special dungeon's number, or a hard floor's clear id.
  int AllowedCount = 0, UsedCount = 0;
  RECORD(DailyLimitAndUseCountModel, ProgressId, AllowedCount, UsedCount);
};

struct DailyLimitAndUseCountListModel {
  std::vector<DailyLimitAndUseCountModel> DailyLimitAndUseCountList;
  RECORD(DailyLimitAndUseCountListModel, DailyLimitAndUseCountList);
};

struct DungeonSkipRewardModel {
  int ExpReward = 0, GoldReward = 0, GemReward = 0;
  IngredientListModel IngredientReward;
  MemoryPieceListModel MemoryPieceReward;
  RECORD(DungeonSkipRewardModel, ExpReward, GoldReward, GemReward, IngredientReward, MemoryPieceReward);
};

struct DungeonSkipRewardListModel {
  std::vector<DungeonSkipRewardModel> DungeonClearRewardList;
  RECORD(DungeonSkipRewardListModel, DungeonClearRewardList);
};

// What one clear of a floor yields.
struct DungeonRewardCacheModel {
  // The flags belong to the key: the same DungeonIndex and FloorIndex can stand for a normal, a
  // hard or a special floor.
  bool IsHard = false, IsSpecial = false;
  int DungeonIndex = 0, FloorIndex = 0, Gold = 0;
  std::string rewardIngredient1, rewardIngredient2, rewardIngredient3, rewardMemoryPiece;
  int rewardBigPotion = 0, rewardNormalPotion = 0, rewardSmallPotion = 0;
  RECORD(DungeonRewardCacheModel, IsHard, IsSpecial, DungeonIndex, FloorIndex, Gold, rewardIngredient1,
         rewardIngredient2, rewardIngredient3, rewardMemoryPiece, rewardBigPotion, rewardNormalPotion,
         rewardSmallPotion);
};

// The lobby screens to restore after a battle.
struct ReOpenModel {
  int DungeonIndex = 0, FloorIndex = 0;
  bool IsHard = false, IsSpecial = false;
  std::string CheckingCharacterId, CheckingItemId;
  // A default record already names the main weapon's slot, so this field alone does not tell
  // whether an item was being looked at.
  ItemSlotType CheckingItemSlotType = ItemSlotType::MainWeapon;
  int CheckingItemNextLevel = 0;
  std::string CheckingIngredientId;
  bool FromIngredient = false, IsChallenging = false;
  RECORD(ReOpenModel, DungeonIndex, FloorIndex, IsHard, IsSpecial, CheckingCharacterId, CheckingItemId,
         CheckingItemSlotType, CheckingItemNextLevel, CheckingIngredientId, FromIngredient, IsChallenging);
};

}  // namespace lk
