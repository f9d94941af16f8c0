#pragma once

#include "core/balance/balance_tables.h"
#include "core/balance/rules_context.h"

namespace lk {

// The memory pieces that a hero of this star takes to reach the last. Shops sell no more than that.
inline int PiecesToLastStar(int star) {
  int pieces = 0;
  while (star < kMaxStar) pieces += Balance().GetStarUpInfo(++star).MP;
  return pieces;
}

}  // namespace lk
