#pragma once

#include <string_view>

namespace lk {

// The star that a summoned hero comes with, as the catalog lists the hero; 1 for one that it does not.
int FirstStarOf(std::string_view characterId);

}  // namespace lk
