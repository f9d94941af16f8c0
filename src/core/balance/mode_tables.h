#pragma once

#include "base/record.h"

// The title-data tables of the game modes.
namespace lk {

struct TowerRewardInfoModel {
  int Floor = 0, Gem = 0, Gold = 0;
  RECORD(TowerRewardInfoModel, Floor, Gem, Gold);
};

struct TowerMobInfoModel {
  int Floor = 0;
  int Buff = 0;   // In percent.
  int Level = 0;  // Of the four monsters and of their skills.
  std::string Slot1;
  int Slot1Rank = 0, Slot1Star = 0;
  std::string Slot2;
  int Slot2Rank = 0, Slot2Star = 0;
  std::string Slot3;
  int Slot3Rank = 0, Slot3Star = 0;
  std::string Slot4;
  int Slot4Rank = 0, Slot4Star = 0;
  RECORD(TowerMobInfoModel, Floor, Buff, Level, Slot1, Slot1Rank, Slot1Star, Slot2, Slot2Rank, Slot2Star, Slot3,
         Slot3Rank, Slot3Star, Slot4, Slot4Rank, Slot4Star);
};

struct TowerInfoModel {
  int MaxFloor = 0;
  std::vector<TowerRewardInfoModel> RewardTable;
  std::vector<TowerMobInfoModel> MonsterTable;
  RECORD(TowerInfoModel, MaxFloor, RewardTable, MonsterTable);
};

// The lists are indexed by temple level.
struct TempleBalanceModel {
  int TempleMaxLevel = 0, RequireGem = 0;
  std::vector<int> ProbabilityTable, ProbabilityBonusTable;  // Out of 10,000; the bonus is for each failed try.
  std::vector<int> BuffValueTable;                           // In percent.
  RECORD(TempleBalanceModel, TempleMaxLevel, RequireGem, ProbabilityTable, ProbabilityBonusTable, BuffValueTable);
};

struct AdventureGroupBalanceModel {
  int MasterCharacterGemReward = 0, UnlockExpReward = 0, RankUpExpReward = 0, LevelUpExpReward = 0;
  RECORD(AdventureGroupBalanceModel, MasterCharacterGemReward, UnlockExpReward, RankUpExpReward, LevelUpExpReward);
};

struct TradeRegionInfoModel {
  std::string RegionId;
  int UnlockLevel = 0, MaxIngredientCount = 0, IngredientTier = 0;
  int TradeTime = 0;  // In seconds.
  int GoldReward = 0, IngredientPerToken = 0, FinishGemPrice = 0;
  RECORD(TradeRegionInfoModel, RegionId, UnlockLevel, MaxIngredientCount, IngredientTier, TradeTime, GoldReward,
         IngredientPerToken, FinishGemPrice);
};

struct TradeRegionInfoListModel {
  std::vector<TradeRegionInfoModel> TradeRegionInfoList;
  RECORD(TradeRegionInfoListModel, TradeRegionInfoList);
};

}  // namespace lk
