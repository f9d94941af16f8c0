#pragma once

#include "core/ui/ui_popup.h"
#include "screens/heroes_shop_account/daily/calendar_day.h"

namespace lk {

class Figure;

inline constexpr int kAttendanceDays = 7;

class ListItemAttendanceEvent : public CalendarDay {
  OBJECT(ListItemAttendanceEvent, CalendarDay);

  void OnGainButtonClicked();
};

class UIPopupAttendanceEvent : public UIPopup {
  OBJECT(UIPopupAttendanceEvent, UIPopup);

  void Open() override;
  void Refresh() override;
  void Close() override;

 private:
  Ref<Text> titleText, resetTimeText;
  Ref<Node> listParentTransform;
  std::vector<Ref<Figure>> prizeFigures;  // The heroes among the rewards.
  Template<ListItemAttendanceEvent> listItemAttendaceEventPrefab;
};

}  // namespace lk
