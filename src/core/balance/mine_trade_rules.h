#pragma once

#include <string_view>

// What the game and the backend both know of the mine and of trade.
namespace lk {

// The summon level that opens each mine team.
inline constexpr int kMineUnlockLevels[] = {0, 0, 6, 8};

inline constexpr int kTradeSlotCount = 2, kDailyTradeCount = 2;
// The region of a slot that is not in use.
inline constexpr std::string_view kFreeTradeRegion = "trade_00";

// The digit that ends the id of a region, or of an ingredient, where it is the tier.
inline int LastDigit(std::string_view id) { return id.empty() ? 0 : id.back() - '0'; }

// Nobody buys plain ore.
inline bool IsTradeGood(std::string_view id, int tier) {
  return id.starts_with("ingredient_") && id != "ingredient_01_01" && LastDigit(id) == tier;
}

}  // namespace lk
