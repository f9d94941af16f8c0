#pragma once

#include "core/records/hero.h"

// The filter and the sort that the deployment and the hero list share.
namespace lk {

// The owned heroes of a line (-1 for all), highest first by level (0), power (1), rank (2) or stars (3). Equals, and
// all heroes under any other sort, keep the catalog's order.
HeroList ArrangedHeroes(int positionType, int arrangeType);
// The names of the four sorts.
std::vector<std::string> ArrangeOptions();
int LoadArrangeType(int fallback);
void SaveArrangeType(int arrangeType);

}  // namespace lk
