/*
 * Answers from the cached inventory, purchase lists and timers whether a package can still be
 * bought. The functions keep no state, so an answer is as fresh as the cache. CanBuy goes from
 * exact ids to whole families, and that order carries its meaning.
 */
#include "screens/heroes_shop_account/shop/package_rules.h"

#include "backend/server_network_manager.h"
#include "base/lists.h"
#include "base/strings.h"

namespace lk {

std::vector<NormalPackageModel> NormalPackagesById() {
  std::vector<NormalPackageModel> packages = Gateway().Catalog.NormalPackageList;
  // Sorts a copy, so the catalog keeps its order. Ids compare as text: "_10" comes before "_2".
  std::stable_sort(packages.begin(), packages.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  return packages;
}

bool IsLimited(const NormalPackageModel& package) {
  // The daily id is also the beginning of the weekly, booster and monthly ids, so the first test
  // covers them too.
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
  // Looked up by Name, whereas ordinary packages go by id.
  if (Contains(id, kSummonStonePackages)) return !Holds(cache.PurchasedSummonStonePackageList, package.Name);
  // Must stay below the exact comparisons: the weekly and monthly ids contain the daily one and
  // would be refused here.
  if (Contains(id, kDailyPackage)) return false;
  if (id != kMonthlyHeroPackage) return !Holds(inventory.PurchasedNormalPackageList, id);
  // Also refused to a player who already has the hero by other means.
  return !Holds(inventory.PurchasedNormalPackageList, package.Name) &&
         !inventory.GetPurchasedCharacterInfo(package.CharacterReward);
}

bool HasGemBonus(const std::string& gemPackageId) { return !Holds(Gateway().PurchasedGemPackageList, gemPackageId); }

bool OwnsGrowthPackage(const std::string& id) { return Holds(Gateway().Inventory.PurchasedGrowthPackageList, id); }

}  // namespace lk
