#include "screens/modes_guild/dungeons/sweep_rules.h"

#include <algorithm>

#include "core/balance/dungeon_floor.h"

namespace lk {

int BoosterUsesLeft(int boosterTickets, int usedPlays) {
  // Never below 0: plays counted after the last ticket was spent would otherwise show as a negative count.
  return std::max(boosterTickets * kPlaysPerBoosterTicket - usedPlays, 0);
}

SweepButtons ButtonsOf(const SweepChoice& c) {
  const int n = c.plays;
  const bool hasEveryStar = c.stars == kMaxFloorStars, canPay = c.feathers >= c.cost;
  // A floor that the backend did not list is not held to the default allowance: the backend decides.
  const bool isListed = c.countsTries && c.tries.isListed;
  const bool hasRoom = !isListed || c.tries.left >= n;
  const bool canSweep = hasEveryStar && canPay && c.skipTickets >= n && hasRoom;
  // Only the plus button stops at the default allowance, and only from two plays on.
  const bool isAtDefault = c.countsTries && !isListed && n >= 2 && n == c.tries.allowed;
  const bool canAdd = canSweep && c.feathers >= (n + 1) * c.feathersPerPlay && c.skipTickets != n &&
                      (!isListed || c.tries.left != n) && !isAtDefault;
  return {.minus = hasEveryStar && n >= 2, .plus = canAdd, .skip = canSweep, .start = n == 1 && canPay};
}

}  // namespace lk
