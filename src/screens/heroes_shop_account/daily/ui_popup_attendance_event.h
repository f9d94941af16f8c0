#pragma once

#include "core/ui/ui_popup.h"
#include "screens/heroes_shop_account/daily/calendar_day.h"

namespace lk {

class Figure;

class ListItemAttendanceEvent : public CalendarDay {
  OBJECT(ListItemAttendanceEvent, CalendarDay);

  void OnGainButtonClicked();
};

class UIPopupAttendanceEvent : public UIPopup {
  OBJECT(UIPopupAttendanceEvent, UIPopup);

  // Whether a day of the event waits to be claimed today.
  static bool IsDue();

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
