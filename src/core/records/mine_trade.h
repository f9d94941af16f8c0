/*
 * Holds the state of the mines, their floors and the trade slots as plain records. A mine carries
 * its battle log and its opponents, and an opponent carries the heroes it fields. Numbers and
 * flags start at 0 or false, save a floor's two team counts, where -1 keeps an unknown count apart
 * from a floor with no teams.
 */
#pragma once

#include "core/records/hero.h"
#include "core/records/items.h"

namespace lk {

// UserModel keeps one team for each of the four mines, MineSlot1Info to MineSlot4Info, so a higher
// count needs a further slot there.
inline constexpr int kMineCount = 4, kMineFloorCount = 5;

struct MineBattleLogModel {
  std::string Name;
  bool Win = false, IsDefense = false;
  int Floor = 0, TimeStamp = 0;
  RECORD(MineBattleLogModel, Name, Win, IsDefense, Floor, TimeStamp);
};

struct MineBattleOpponentModel {
  std::string PlayerId, NickName;
  int Floor = 0, TeamNumber = 0, AdventureGroupLevel = 0;
  // No value means that the opponent came without temple data, which differs from a list that is
  // present but empty.
  std::optional<TempleListModel> TempleData;
  HeroList CharacterInstanceList;
  RECORD(MineBattleOpponentModel, PlayerId, NickName, Floor, TeamNumber, AdventureGroupLevel, TempleData,
         CharacterInstanceList);

  // Its body sits in rivals.cpp, which spares this header the include of player.h.
  std::string NickNameWithoutTail() const;
};

struct MineModel {
  bool IsLocked = false;
  int UnlockLevel = 0;  // A summon level.
  bool IsDeployed = false, IsCompleted = false;
  int Floor = 0, MinutesLeft = 0;
  float CollectedGems = 0;
  float RewardRate = 0;  // Gems per hour.
  std::vector<MineBattleLogModel> BattleLog;
  std::vector<MineBattleOpponentModel> MineBattleOpponentList;
  RECORD(MineModel, IsLocked, UnlockLevel, IsDeployed, IsCompleted, Floor, MinutesLeft, CollectedGems, RewardRate,
         BattleLog, MineBattleOpponentList);
};

struct MineFloorModel {
  int Floor = 0;
  int MaxAllowedTeamNumber = -1, CurrentTeamNumber = -1;  // -1 until known.
  std::vector<int> CurrentMyTeamList;
  std::vector<bool> CompleteInfoList;
  RECORD(MineFloorModel, Floor, MaxAllowedTeamNumber, CurrentTeamNumber, CurrentMyTeamList, CompleteInfoList);
};

struct TradeDataModel {
  std::string RegionId;
  int SlotNumber = 0;
  bool IsDeployed = false, IsCompleted = false;
  int FinishTimestamp = 0, TradeTokenReward = 0, GoldReward = 0;
  std::vector<IngredientModel> IngredientList;
  RECORD(TradeDataModel, RegionId, SlotNumber, IsDeployed, IsCompleted, FinishTimestamp, TradeTokenReward, GoldReward,
         IngredientList);
};

}  // namespace lk
