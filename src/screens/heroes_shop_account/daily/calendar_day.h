#pragma once

#include "core/records/rewards.h"
#include "engine/ui/widget.h"

namespace lk {

class RewardIcon;
class Text;

// A day of either login calendar. Its layout lists what shows in each state.
class CalendarDay : public Widget {
  OBJECT(CalendarDay, Widget);

  // `dayCount` counts from 0.
  void UpdateEntity(int dayCount, const DailyRewardModel& reward, bool isReceived, bool isLocked);

 private:
  Ref<RewardIcon> itemInfo;
  Ref<Text> dayText, itemCountText;
  std::vector<Ref<Node>> whenReceived, whenLocked, whenAvailable;
};

}  // namespace lk
