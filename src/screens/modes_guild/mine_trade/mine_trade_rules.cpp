/*
 * Holds the arithmetic of the mine and trade screens, apart from their widgets. GemTick writes its
 * estimate straight into the mines it is given, so the screens read the counted-up gems from the
 * same place as the fetched ones.
 */
#include "screens/modes_guild/mine_trade/mine_trade_rules.h"

#include <algorithm>

#include "base/format.h"
#include "base/time_span.h"
#include "core/records/mine_trade.h"

namespace lk {

std::string CollectedGemsText(float gems) {
  const std::string text = ToString(gems, "F4");
  // The fixed four decimals guarantee a point to split at, and the point itself goes with the
  // small part.
  const size_t point = text.find('.');
  return Format("{0}<size=30>{1}</size>", text.substr(0, point), text.substr(point));
}

bool IsDigging(const MineModel& mine) { return mine.IsDeployed && !mine.IsCompleted; }

GemTick::Step GemTick::Advance(float delta, std::vector<MineModel>& mines) {
  passed += delta;
  totalPassed += delta;
  if (passed < 1) return Step::Wait;
  passed = 0;
  bool hasRunOut = false;
  for (MineModel& mine : mines) {
    if (!IsDigging(mine)) continue;
    mine.CollectedGems += mine.RewardRate / kSecondsPerHour;
    // MinutesLeft stays as fetched and is not counted down here, so it is held against the whole
    // time since Restart: 2 minutes run out once totalPassed reaches 120.
    hasRunOut |= static_cast<int>(totalPassed) >= mine.MinutesLeft * kSecondsPerMinute;
  }
  return hasRunOut ? Step::RanOut : Step::Tick;
}

int TradeMinutesLeft(int finishMinute, int nowMinute) {
  // Until the backend calls an overdue expedition back, it is due now rather than a negative time ago.
  return std::max(finishMinute - nowMinute, 0);
}

}  // namespace lk
