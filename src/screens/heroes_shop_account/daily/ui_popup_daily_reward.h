#pragma once

#include <set>

#include "core/ui/ui_popup.h"
#include "screens/heroes_shop_account/daily/calendar_day.h"

namespace lk {

class ListItemDailyReward : public CalendarDay {
  OBJECT(ListItemDailyReward, CalendarDay);

  void OnDailyRewardClicked();

  bool isMemoryPieceFull = false;
};

class UIPopupDailyReward : public UIPopup {
  OBJECT(UIPopupDailyReward, UIPopup);

  void Open() override;
  void Refresh() override;
  void Close() override;
  // Whether that hero's memory pieces are still of use.
  static bool IsAvailableItem(const std::string& itemId);

 private:
  Ref<Node> dailyRewardListParentTransform;
  Ref<Text> hintText, resetTimeText;
  Template<ListItemDailyReward> listItemDailyRewardPrefab;
  std::set<int> piecesFullDays;  // Whose pieces the cached table holds as tickets since this opening.
};

}  // namespace lk
