#pragma once

#include "core/balance/dungeon_floor.h"

namespace lk {

// How a dungeon battle ended, and what it paid.
struct DungeonOutcome {
  DungeonFloor floor;
  bool isCleard = false;
  int star = 0;
  int rewardExp = 0, rewardGold = 0, rewardGem = 0;
  int rewardBigPotion = 0, rewardNormalPotion = 0, rewardSmallPotion = 0;
  IngredientListModel rewardIngredients;
  MemoryPieceListModel rewardMemoryPieces;
  bool isUserLevelUp = false;
  int maxFeatherIncrease = 0;
};

// What a sweep paid.
struct SweepOutcome {
  int usedSkipTicket = 0;
  int rewardTotalExp = 0, rewardTotalGold = 0, rewardTotalGem = 0;
  int rewardTotalBigPotion = 0, rewardTotalNormalPotion = 0, rewardTotalSmallPotion = 0;
  DungeonSkipRewardListModel dungeonClearRewardInfo;  // Play by play; it may be empty.
};

}  // namespace lk
