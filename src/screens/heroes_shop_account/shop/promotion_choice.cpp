#include "screens/heroes_shop_account/shop/promotion_choice.h"

#include "backend/server_network_manager.h"
#include "base/lists.h"
#include "base/random.h"
#include "base/strings.h"
#include "screens/heroes_shop_account/shop/package_rules.h"

namespace lk {
namespace {

// Owners of this hero short of its last star are steered to summon stones. It is named rather than read from the
// settings: the featured hero there changes with the banners and has a promotion of its own.
constexpr std::string_view kStonesHero = "character_048";

}  // namespace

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

}  // namespace lk
