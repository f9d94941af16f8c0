#pragma once

#include "core/records/catalog.h"

// Which packages the player can still buy, by the cached state. The shop and the promotions go by the same rules.
namespace lk {

inline constexpr std::string_view kDailyPackage = "bundle_package_first_purchase";
inline constexpr std::string_view kWeeklyPackage = "bundle_package_first_purchase_2";
inline constexpr std::string_view kWeeklyBoosterPackage = "bundle_package_first_purchase_3";
inline constexpr std::string_view kMonthlyPackage = "bundle_package_first_purchase_4";
inline constexpr std::string_view kMonthlyHeroPackage = "bundle_package_monthly_hero";
inline constexpr std::string_view kSummonStonePackages = "bundle_package_summon_stone_";

std::vector<NormalPackageModel> NormalPackagesById();
// Such a package stays in the shop, greyed, while it cannot be bought.
bool IsLimited(const NormalPackageModel& package);
bool CanBuy(const NormalPackageModel& package);
bool HasGemBonus(const std::string& gemPackageId);
bool OwnsGrowthPackage(const std::string& id);

}  // namespace lk
