/*
 * Gathers the limits, durations, reward amounts and switches of the game in one flat record. The
 * defaults stand until other values are put in their place: strings and lists start empty, some
 * numbers at 0 and others, such as the supply box amounts, at working figures. A reader of a list
 * therefore has to allow for an empty one.
 */
#pragma once

#include "base/record.h"
#include "core/records/enums.h"

namespace lk {

// What the operators tune without a new release. Durations are seconds.
struct SettingModel {
  std::string AndroidAdmobRewardedKey, iOSAdmobRewardedKey;
  bool IsMaintenance = false, IsBeta = false;
  int VirtualServerCount = 1;
  std::vector<bool> VirtualServerAvailList, VirtualServerNewList;
  std::vector<VirtualServerType> VirtualServerTypeList;
  // These are text, and a plain string comparison would put "1.10" before "1.9", so an ordering
  // has to go by the numeric parts.
  std::string MinAndroidVersion, MiniOSVersion, ReviewingiOSVersoin;
  int MaxLevel = 0, MaxRank = 0;
  int GuildMaxLevel = 10, GuildRaidBossMaxTier = 0, LimitGuildDonate = 1, MaxGuildDonateValue = 1000000;
  std::string PickUpGachaCharacterId, PickUpGachaCharacterColor;
  int PickUpGachaCharacterStar = 3;
  std::string SummonTableLinkKo, SummonTablePickUpLinkKo, SummonTableLinkEn, SummonTablePickUpLinkEn;
  // For each language, the start and width of the rolls from 0 to 99 that pick the second ad network.
  std::vector<std::vector<int>> AdMediationRatioiOS, AdMediationRatioAndroid;
  int RefundlOfferMinLevel = 0, RefundlOfferMinGem = 0;
  int RefundOfferPossibility = 0, RefundOfferDuration = 0, RefundOfferCoolTime = 0;
  int GuildReJoinCoolTime = 0;
  int GuildRaidBossHpIncrement = 0, GuildRaidRewardTokenIncrement = 0, GuildRaidRewardGoldIncrement = 0;
  int GuildRaidTraitIncrement = 0, GuildRaidTimeDecrement = 0;
  std::string CloseOneStoreVersion;
  // This is data while kMineFloorCount is a constant, so the list's own length bounds an index
  // into it.
  std::vector<int> MineSize;  // How many teams each floor holds.
  int MineMinLevel = 0, ArenaTopPlayerRank = 10, MaxGrowthSupportLevel = 50;
  // The default period of 10800 is three hours. The Ads amounts start at twice the plain ones,
  // 3000 to 1500 here and 30 to 15 for feathers, but each is stored on its own, so a change to one
  // leaves the other.
  int SupplyBoxPeriod = 10800, SupplyBoxGoldRewardAmount = 1500, SupplyBoxGoldAdsRewardAmount = 3000;
  int SupplyBoxFeatherRewardAmount = 15, SupplyBoxFeatherAdsRewardAmount = 30;
  int MaxNoticeListCount = 4;
  int ChampionArenaStartingSeason = 0;
  std::vector<int> ChampionArenaRewardGemList;
  // The default 1 is Monday. Because the day is in UTC, the reset can fall on a neighbouring day
  // in local time.
  int ChampionArenaResetDay = 1;  // 0 is Sunday, in UTC.
  bool IsChampionArenaOpen = false;
  // Whole days, unlike the durations above, so they must not be compared with a stamp in seconds
  // unconverted. The defaults lie 21 days apart.
  int guildBattleStartDayTimestamp = 18547, guildBattleSelectionStartDayTimestamp = 18568;  // Day numbers.
  // Members are named here as declared, odd spellings such as RefundlOfferMinLevel included, so a
  // rename or a new setting has to be made in both places.
  RECORD(SettingModel, AndroidAdmobRewardedKey, iOSAdmobRewardedKey, IsMaintenance, IsBeta, VirtualServerCount,
         VirtualServerAvailList, VirtualServerNewList, VirtualServerTypeList, MinAndroidVersion, MiniOSVersion,
         ReviewingiOSVersoin, MaxLevel, MaxRank, GuildMaxLevel, GuildRaidBossMaxTier, LimitGuildDonate,
         MaxGuildDonateValue, PickUpGachaCharacterId, PickUpGachaCharacterColor, PickUpGachaCharacterStar,
         SummonTableLinkKo, SummonTablePickUpLinkKo, SummonTableLinkEn, SummonTablePickUpLinkEn, AdMediationRatioiOS,
         AdMediationRatioAndroid, RefundlOfferMinLevel, RefundlOfferMinGem, RefundOfferPossibility, RefundOfferDuration,
         RefundOfferCoolTime, GuildReJoinCoolTime, GuildRaidBossHpIncrement, GuildRaidRewardTokenIncrement,
         GuildRaidRewardGoldIncrement, GuildRaidTraitIncrement, GuildRaidTimeDecrement, CloseOneStoreVersion, MineSize,
         MineMinLevel, ArenaTopPlayerRank, MaxGrowthSupportLevel, SupplyBoxPeriod, SupplyBoxGoldRewardAmount,
         SupplyBoxGoldAdsRewardAmount, SupplyBoxFeatherRewardAmount, SupplyBoxFeatherAdsRewardAmount,
         MaxNoticeListCount, ChampionArenaStartingSeason, ChampionArenaRewardGemList, ChampionArenaResetDay,
         IsChampionArenaOpen, guildBattleStartDayTimestamp, guildBattleSelectionStartDayTimestamp);
};

}  // namespace lk
