/*
 * Draws one calendar day: its number, its reward and the parts that belong to its state.
 */
#include "screens/heroes_shop_account/daily/calendar_day.h"

#include "core/managers/texts.h"
#include "engine/ui/ui.h"
#include "screens/heroes_shop_account/daily/reward_icon.h"

namespace lk {

BIND(CalendarDay, itemInfo, dayText, itemCountText, whenReceived, whenLocked, whenAvailable);

void CalendarDay::UpdateEntity(int dayCount, const DailyRewardModel& reward, bool isReceived, bool isLocked) {
  dayText->SetText(UiText("event_day", dayCount + 1));
  itemInfo->Show(reward.ItemId, reward.ItemCode);
  itemCountText->SetNumber(reward.ItemCount);
  // Received outranks locked, so exactly one of the three states holds even when a caller passes
  // both as true. A part listed under two states would be left as the later loop sets it.
  for (Node* part : whenReceived) part->SetActive(isReceived);
  for (Node* part : whenLocked) part->SetActive(!isReceived && isLocked);
  for (Node* part : whenAvailable) part->SetActive(!isReceived && !isLocked);
}

}  // namespace lk
