#pragma once

#include "base/record.h"

namespace lk {

inline constexpr int kMaxSummonLevel = 10;

struct SummonOddsModel {
  std::string CharacterId;
  int Weight = 0;
  RECORD(SummonOddsModel, CharacterId, Weight);
};
using SummonTable = std::vector<SummonOddsModel>;

inline int TotalWeight(const SummonTable& table) {
  int total = 0;
  for (const SummonOddsModel& odds : table) total += odds.Weight;
  return total;
}

// The backend draws from the very tables that the game shows.
struct SummonRatesModel {
  SummonTable Normal, Special;
  RECORD(SummonRatesModel, Normal, Special);
};

}  // namespace lk
