#pragma once

#include "core/records/catalog.h"

// Which package the lobby's promotion shows.
namespace lk {

// Unlike the shop, a promotion offers a special package of the limited kinds, and any other member of the daily
// package's family that has not been bought.
bool IsPromotable(const NormalPackageModel& package);
std::vector<std::string> PromotablePackages();
// One of the candidates, which must not be empty: summon stones for an owner of "character_048" short of its last
// star, else any.
std::string ChoosePromotion(const std::vector<std::string>& candidates);

}  // namespace lk
