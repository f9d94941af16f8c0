#include "screens/heroes_shop_account/daily/ui_popup_attendance_event.h"

#include "core/balance/calendar_rewards.h"
#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/modes_guild/day_rules/day_rules.h"

namespace lk {

constexpr int kAttendanceDays = 7;

BIND(ListItemAttendanceEvent, OnGainButtonClicked);

void ListItemAttendanceEvent::OnGainButtonClicked() { Lobby().RequestAttendanceEventReward(); }

BIND(UIPopupAttendanceEvent, titleText, resetTimeText, listParentTransform, prizeFigures, listItemAttendaceEventPrefab);

bool UIPopupAttendanceEvent::IsDue() {
  const UserModel& user = Gateway().User;
  // The last day taken is the backend's day number, so it is compared with the backend's day.
  return user.AttendanceEventDayCount < kAttendanceDays && user.LastAttendanceEventTimeStamp < Clock::UtcDayNumber();
}

// Drawn as it opens, not when its scale-in ends, so that it never grows with the days of its last opening.
void UIPopupAttendanceEvent::Open() {
  Base::Open();
  Refresh();
}

void UIPopupAttendanceEvent::Refresh() {
  titleText->SetText(UiText("title_attendance_event", kAttendanceDays));
  resetTimeText->SetText(UiText("time_daily_reset", DailyResetClockText()));

  listParentTransform->Clear();
  const int taken = Gateway().User.AttendanceEventDayCount;
  auto figure = prizeFigures.begin();
  for (int day = 0; DailyRewardModel reward : Gateway().AttendanceEventRewardTable.AttendanceEventRewardList) {
    if (reward.ItemId == kHeroReward) {
      if (figure != prizeFigures.end()) ShowOff(**figure++, reward.ItemCode);
      // An owned hero comes as its memory pieces, shown by the pieces' picture and not by the hero's face.
      if (Gateway().Inventory.GetPurchasedCharacterInfo(reward.ItemCode)) {
        reward = PiecesInPlaceOfHero(reward.ItemCode);
        reward.ItemCode.clear();
      }
    }
    const bool isReceived = day < taken;
    listParentTransform->Add(listItemAttendaceEventPrefab).UpdateEntity(day, reward, isReceived, day > taken);
    ++day;
  }
}

void UIPopupAttendanceEvent::Close() {
  if (TryClose()) Lobby().RefreshMainView();
}

}  // namespace lk
