#pragma once

#include "core/records/dungeon.h"
#include "core/records/team.h"

namespace lk {

// The backend ends every display name with a tail that makes it unique.
inline constexpr size_t kNickNameTailLength = 4;
// Boards, records and the mine show nothing of a name that is no longer than its tail.
std::string WithoutNickNameTail(std::string_view nickName);
// The guild's rows of members and of messages show a name shorter than the tail whole.
std::string WithoutMemberNameTail(std::string_view memberName);

struct UserModel {
  std::string ServerId, PlayerId, NickName;
  int Level = 1, Exp = 0, NextExp = 0;
  bool IsMaxLevel = false;
  DungeonClearInfoListModel DungeonNormalClearInfo, DungeonHardClearInfo, DungeonSpecialClearInfo;
  CharacterSlotModel DungeonSlotInfo, ArenaSlotInfo, ArenaDefenceSlotInfo;
  ThreeTeamCharacterSlotModel ArenaChampionSlotInfo, ArenaChampionDefenceSlotInfo;
  CharacterSlotModel ArenaGuildSlotInfo, GuildRaidSlotInfo;
  CharacterSlotModel MineSlot1Info, MineSlot2Info, MineSlot3Info, MineSlot4Info;
  CharacterSlotModel TowerSlotInfo, TradeSlot1Info, TradeSlot2Info;
  int DailyRewardCount = 0, AttendanceEventDayCount = 0, LastAttendanceEventTimeStamp = 0;
  int EloRating = 0, EloVersion = 0;
  double EloRefreshTime = 0;
  int SummonLevel = 0, SummonExp = 0, GachaPointLevel = 0;
  bool RegisteredGemCashback = false;
  int RefundOfferLeftTime = 0;
  bool IsRefundOfferOn = false;
  RECORD(UserModel, ServerId, PlayerId, NickName, Level, Exp, NextExp, IsMaxLevel, DungeonNormalClearInfo,
         DungeonHardClearInfo, DungeonSpecialClearInfo, DungeonSlotInfo, ArenaSlotInfo, ArenaDefenceSlotInfo,
         ArenaChampionSlotInfo, ArenaChampionDefenceSlotInfo, ArenaGuildSlotInfo, GuildRaidSlotInfo, MineSlot1Info,
         MineSlot2Info, MineSlot3Info, MineSlot4Info, TowerSlotInfo, TradeSlot1Info, TradeSlot2Info, DailyRewardCount,
         AttendanceEventDayCount, LastAttendanceEventTimeStamp, EloRating, EloVersion, EloRefreshTime, SummonLevel,
         SummonExp, GachaPointLevel, RegisteredGemCashback, RefundOfferLeftTime, IsRefundOfferOn);

  std::string NickNameWithoutTail() const { return WithoutNickNameTail(NickName); }

  // The four places that a slot type selects: to edit, and as a copy.
  std::array<std::string*, kTeamSize> Places(SlotType slotType);
  CharacterSlotModel Team(SlotType slotType) const;
  void SetTeam(SlotType slotType, const CharacterSlotModel& team);

  int GetDungeonStarNormal(int dungeonIndex, int floorIndex) const;
  int GetDungeonStarHard(int dungeonIndex, int floorIndex) const;
  int GetDungeonStarSpecial(int dungeonIndex, int floorIndex) const;
  bool CheckDungeonAvailNormal(int dungeonIndex, int floorIndex) const;
  bool CheckDungeonAvailHard(int dungeonIndex, int floorIndex) const;
  // From 1 to 7.
  int GetHighestAvailDungeonIndex(bool ishard) const;
};

struct InventoryModel {
  int Gold = 0, Gem = 0, Feather = 0, FeatherRecharingTicket = 0;
  double FeatherRecharingLeftTime = 0;  // When the next recharge is due, in epoch seconds.
  int MaxFeather = 0, DailyRewardTicket = 0, FirstPackagePurchaseToken = 0;
  int ArenaToken = 0, GachaToken = 0, GuildToken = 0, TradeToken = 0;
  int DailyThirty = 0, AdTicket = 0, GachaPoint = 0;
  ConsumableItemModel SkipTicket, GachaTicket, BoosterTicket;
  int SmallExpPotion = 0, NormalExpPotion = 0, BigExpPotion = 0;
  std::vector<std::string> PurchasedNormalPackageList, PurchasedGrowthPackageList;
  HeroList PurchasedCharacterList;
  MemoryPieceListModel OwnedMemoryPieceInfo;
  IngredientListModel OwnedIngredientInfo;
  RECORD(InventoryModel, Gold, Gem, Feather, FeatherRecharingTicket, FeatherRecharingLeftTime, MaxFeather,
         DailyRewardTicket, FirstPackagePurchaseToken, ArenaToken, GachaToken, GuildToken, TradeToken, DailyThirty,
         AdTicket, GachaPoint, SkipTicket, GachaTicket, BoosterTicket, SmallExpPotion, NormalExpPotion, BigExpPotion,
         PurchasedNormalPackageList, PurchasedGrowthPackageList, PurchasedCharacterList, OwnedMemoryPieceInfo,
         OwnedIngredientInfo);

  // Null for a hero that is not owned.
  HeroPtr GetPurchasedCharacterInfo(std::string_view characterId) const;
  int& ExpPotion(ExpPotionType type);
  // The count that a reward such as "gold" or "guild_token" adds to; null for a kind that is no plain count.
  int* AmountOfReward(std::string_view itemId);
  // Derives the owned heroes' sub-stars from their memory pieces.
  void ApplySubStars();
};

}  // namespace lk
