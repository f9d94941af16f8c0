/*
 * Describes what the shops offer and at what price, and gathers it in one catalog record together
 * with the token shops, their refresh times and the gacha prices. The records are plain data, and
 * RECORD repeats their fields by name, so a new field has to be added to that list as well as
 * declared. Two lookups work on the data: FindByItemId serves the lists whose entries have an
 * ItemId, and ExpOfPotion goes from a potion kind through its item id to the matching entry of
 * PotionList.
 */
#pragma once

#include "core/records/hero.h"

namespace lk {

// RealMoneyPrice is the store's own price text, filled once the store knows the product.
struct NormalPackageModel {
  std::string Id, Name, PackageValue;
  bool IsHot = false, IsNew = false, IsSpecial = false, IsAvailable = false;
  int GemReward = 0, GoldReward = 0, FeatherReward = 0;
  int SkipTicketReward = 0, GachaTicketReward = 0, BoosterTicketReward = 0, SummonStoneReward = 0;
  std::string CharacterReward, RealMoneyPrice;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  RECORD(NormalPackageModel, Id, Name, PackageValue, IsHot, IsNew, IsSpecial, IsAvailable, GemReward, GoldReward,
         FeatherReward, SkipTicketReward, GachaTicketReward, BoosterTicketReward, SummonStoneReward, CharacterReward,
         RealMoneyPrice, PriceType);
};

// Unlike the normal and growth packages this record has no Name, so code that shows a title cannot
// take it from here.
struct SubscriptionPackageModel {
  std::string Id, PackageValue;
  bool IsHot = false, IsNew = false, IsAvailable = false;
  int GemReward = 0, DailyGemReward = 0, SubscriptionDays = 0;
  std::string RealMoneyPrice;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  RECORD(SubscriptionPackageModel, Id, PackageValue, IsHot, IsNew, IsAvailable, GemReward, DailyGemReward,
         SubscriptionDays, RealMoneyPrice, PriceType);
};

struct GrowthRewardModel {
  std::string ItemId;
  int Amount = 0;
  RECORD(GrowthRewardModel, ItemId, Amount);
};

// Beside its gems this package gives a list of item ids with amounts, where the normal package has
// one fixed field per kind of reward. Another kind of item therefore needs no new field here.
struct GrowthPackageModel {
  std::string Id, Name, PackageValue;
  bool IsHot = false, IsNew = false, IsSpecial = false, IsAvailable = false;
  int GemReward = 0;
  std::vector<GrowthRewardModel> GrowthRewardList;
  std::string RealMoneyPrice;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  RECORD(GrowthPackageModel, Id, Name, PackageValue, IsHot, IsNew, IsSpecial, IsAvailable, GemReward, GrowthRewardList,
         RealMoneyPrice, PriceType);
};

struct GemPackageModel {
  std::string ItemId, Content;
  int GivingAmount = 0;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  int Price = 0;
  std::string RealMoneyPrice;
  RECORD(GemPackageModel, ItemId, Content, GivingAmount, PriceType, Price, RealMoneyPrice);
};

// Kept apart from GoodsBundleModel because a gold bundle also has a SkipTicketAmount.
struct GoldBundleModel {
  std::string ItemId;
  int SkipTicketAmount = 0, GivingAmount = 0;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  int Price = 0;
  RECORD(GoldBundleModel, ItemId, SkipTicketAmount, GivingAmount, PriceType, Price);
};

// Shared by FeatherBundleList and ExpPotionBundleList, so what is sold follows from the list and
// the ItemId, not from the type.
struct GoodsBundleModel {
  std::string ItemId;
  int GivingAmount = 0;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  int Price = 0;
  RECORD(GoodsBundleModel, ItemId, GivingAmount, PriceType, Price);
};

// ItemId has to be one of the texts that ExpPotionItemId returns, such as "exp_potion_small", or
// ExpOfPotion does not find the potion.
struct PotionModel {
  std::string ItemId;
  int GivingExp = 0;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  int Price = 0;
  RECORD(PotionModel, ItemId, GivingExp, PriceType, Price);
};

// Looks a bundle up by its ItemId; null if there is none.
template <class List>
auto FindByItemId(List& list, std::string_view id) -> decltype(list.data()) {
  // The loop variable is a reference, so the result points into the list itself; the address of a
  // copy would be stale on return. It holds until the list grows or is replaced. Of two bundles
  // with the same ItemId the first wins, and a const list gives a pointer to const.
  for (auto& bundle : list) {
    if (bundle.ItemId == id) return &bundle;
  }
  return nullptr;
}

// The key is called Id here and not ItemId, so FindByItemId does not compile for a list of these.
struct TokenShopItemModel {
  std::string Id;  // A hero's or an ingredient's.
  int Price = 0;
  bool Used = false;
  RECORD(TokenShopItemModel, Id, Price, Used);
};

struct TokenShopInfoModel {
  std::vector<TokenShopItemModel> ItemList;
  RECORD(TokenShopInfoModel, ItemList);
};

struct CatalogModel {
  std::vector<NormalPackageModel> NormalPackageList;
  std::vector<SubscriptionPackageModel> SubscriptionPackageList;
  std::vector<GrowthPackageModel> GrowthPackageList;
  std::vector<GemPackageModel> GemPackageList;
  std::vector<GoodsBundleModel> FeatherBundleList;
  std::vector<GoldBundleModel> GoldBundleList;
  std::vector<GoodsBundleModel> ExpPotionBundleList;
  // Each of the four shops has its own refresh time below, tied to it by name alone.
  TokenShopInfoModel ArenaTokenShopInfo, GachaTokenShopInfo, GuildTokenShopInfo, TradeTokenShopInfo;
  // Seconds left.
  double ArenaTokenShopNextRefreshTime = 0, GachaTokenShopNextRefreshTime = 0;
  double GuildTokenShopNextRefreshTime = 0, TradeTokenShopNextRefreshTime = 0;
  std::vector<PotionModel> PotionList;
  // The heroes are shared pointers, so a copy of the catalog refers to the same hero records as
  // the original.
  HeroList CharacterList;
  int FreeGemRewardAmount = 0, NicknameChangeTicketPrice = 0;
  int NormalGachaPrice = 0, NormalGacha10Price = 0, SpecialGachaPrice = 0, SpecialGacha10Price = 0;
  RECORD(CatalogModel, NormalPackageList, SubscriptionPackageList, GrowthPackageList, GemPackageList, FeatherBundleList,
         GoldBundleList, ExpPotionBundleList, ArenaTokenShopInfo, GachaTokenShopInfo, GuildTokenShopInfo,
         TradeTokenShopInfo, ArenaTokenShopNextRefreshTime, GachaTokenShopNextRefreshTime,
         GuildTokenShopNextRefreshTime, TradeTokenShopNextRefreshTime, PotionList, CharacterList, FreeGemRewardAmount,
         NicknameChangeTicketPrice, NormalGachaPrice, NormalGacha10Price, SpecialGachaPrice, SpecialGacha10Price);

  // 0 for a kind that is not listed.
  int ExpOfPotion(ExpPotionType type) const {
    // The comparison is by text: BIG becomes "exp_potion_big", and the first potion with that
    // ItemId gives its GivingExp. A result of 0 can also come from a listed potion whose GivingExp
    // is 0.
    for (const PotionModel& potion : PotionList) {
      if (potion.ItemId == ExpPotionItemId(type)) return potion.GivingExp;
    }
    return 0;
  }
};

}  // namespace lk
