#pragma once

#include "core/records/catalog.h"

// Which packages the player can still buy, by the cached state. The shop and the promotions go by the same rules.
namespace lk {

// The ids of the weekly, weekly booster and monthly packages add "_2", "_3" and "_4" to this one.
inline constexpr std::string_view kDailyPackage = "bundle_package_first_purchase";
inline constexpr std::string_view kSummonStonePackages = "bundle_package_summon_stone_";

std::vector<NormalPackageModel> NormalPackagesById();
// Such a package stays in the shop, greyed, while it cannot be bought.
bool IsLimited(const NormalPackageModel& package);
bool CanBuy(const NormalPackageModel& package);
bool HasGemBonus(const std::string& gemPackageId);
bool OwnsGrowthPackage(const std::string& id);
// Unlike the shop, a promotion offers a special package of the limited kinds, and any other member of the daily
// package's family that has not been bought.
bool IsPromotable(const NormalPackageModel& package);
std::vector<std::string> PromotablePackages();
// One of the candidates, which must not be empty: summon stones for an owner of "character_048" short of its last
// star, else any.
std::string ChoosePromotion(const std::vector<std::string>& candidates);

std::string GrowthPackageId(int packageNumber);
std::string GrowthRewardId(int packageNumber, int level);
bool IsGrowthRewardTaken(int packageNumber, int level);

// "1,500 Gold", with the name of that interface text.
std::string AmountOf(int amount, std::string_view nameKey);

}  // namespace lk
