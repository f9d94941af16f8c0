#pragma once

#include <string>

// The ids of the two growth packages and of the rewards that they give by level.
namespace lk {

std::string GrowthPackageId(int packageNumber);
std::string GrowthRewardId(int packageNumber, int level);
bool IsGrowthRewardTaken(int packageNumber, int level);

}  // namespace lk
