#include "screens/heroes_shop_account/shop/package_rules.h"

#include "backend/server_network_manager.h"
#include "base/lists.h"
#include "base/random.h"
#include "base/strings.h"
#include "core/managers/texts.h"
#include "screens/common/texts.h"

namespace lk {
namespace {

constexpr std::string_view kWeeklyPackage = "bundle_package_first_purchase_2";
constexpr std::string_view kWeeklyBoosterPackage = "bundle_package_first_purchase_3";
constexpr std::string_view kMonthlyPackage = "bundle_package_first_purchase_4";
constexpr std::string_view kMonthlyHeroPackage = "bundle_package_monthly_hero";
// Owners of this hero short of its last star are steered to summon stones. It is named rather than read from the
// settings: the featured hero there changes with the banners and has a promotion of its own.
constexpr std::string_view kStonesHero = "character_048";

}  // namespace

std::vector<NormalPackageModel> NormalPackagesById() {
  std::vector<NormalPackageModel> packages = Gateway().Catalog.NormalPackageList;
  std::stable_sort(packages.begin(), packages.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  return packages;
}

bool IsLimited(const NormalPackageModel& package) {
  return Contains(package.Id, kDailyPackage) || Contains(package.Id, kSummonStonePackages);
}

bool CanBuy(const NormalPackageModel& package) {
  const ServerNetworkManager& cache = Gateway();
  const InventoryModel& inventory = cache.Inventory;
  const std::string& id = package.Id;
  if (id == kDailyPackage) return inventory.FirstPackagePurchaseToken > 0;
  if (id == kWeeklyPackage) return cache.LeftAvailableWeeklyPackageTimeSeconds() <= 0;
  if (id == kWeeklyBoosterPackage) return cache.LeftAvailableWeeklyBoosterPackageTimeSeconds() <= 0;
  if (id == kMonthlyPackage) return cache.LeftAvailableMonthlyPackageTimeSeconds() <= 0;
  if (Contains(id, kSummonStonePackages)) return !Holds(cache.PurchasedSummonStonePackageList, package.Name);
  if (Contains(id, kDailyPackage)) return false;
  if (id != kMonthlyHeroPackage) return !Holds(inventory.PurchasedNormalPackageList, id);
  return !Holds(inventory.PurchasedNormalPackageList, package.Name) &&
         !inventory.GetPurchasedCharacterInfo(package.CharacterReward);
}

bool HasGemBonus(const std::string& gemPackageId) { return !Holds(Gateway().PurchasedGemPackageList, gemPackageId); }

bool OwnsGrowthPackage(const std::string& id) { return Holds(Gateway().Inventory.PurchasedGrowthPackageList, id); }

bool IsPromotable(const NormalPackageModel& package) {
  const std::string& id = package.Id;
  const bool hasOwnRule = id == kDailyPackage || id == kWeeklyPackage || id == kWeeklyBoosterPackage ||
                          id == kMonthlyPackage || id == kMonthlyHeroPackage || Contains(id, kSummonStonePackages);
  if (hasOwnRule) return CanBuy(package);
  return !package.IsSpecial && !Holds(Gateway().Inventory.PurchasedNormalPackageList, id);
}

std::vector<std::string> PromotablePackages() {
  const CatalogModel& catalog = Gateway().Catalog;
  std::vector<std::string> ids;
  if (Gateway().Inventory.DailyThirty <= 0 && !catalog.SubscriptionPackageList.empty()) {
    ids.push_back(catalog.SubscriptionPackageList[0].Id);
  }
  for (const NormalPackageModel& package : catalog.NormalPackageList) {
    if (package.IsAvailable && IsPromotable(package)) ids.push_back(package.Id);
  }
  return ids;
}

std::string ChoosePromotion(const std::vector<std::string>& candidates) {
  const HeroPtr hero = Gateway().Inventory.GetPurchasedCharacterInfo(kStonesHero);
  if (hero && hero->CharacterStar() <= 4) {
    for (const char* stones : {"bundle_package_summon_stone_1", "bundle_package_summon_stone_2"}) {
      if (Holds(candidates, stones)) return stones;
    }
  }
  return GlobalRandom().Pick(candidates);
}

std::string GrowthPackageId(int packageNumber) { return Format("bundle_package_growth_{0}", packageNumber); }

std::string GrowthRewardId(int packageNumber, int level) {
  return Format("growth_support_0{0}_{1:D2}", packageNumber, level);
}

bool IsGrowthRewardTaken(int packageNumber, int level) {
  return Holds(packageNumber == 1 ? Gateway().ReceivedGrowthSupportFristRewardList
                                  : Gateway().ReceivedGrowthSupportSecondRewardList,
               GrowthRewardId(packageNumber, level));
}

std::string AmountOf(int amount, std::string_view nameKey) { return AmountText(amount) + " " + UiText(nameKey); }

}  // namespace lk
