/*
 * Declares the popup for received rewards and its row, which is filled once per reward.
 */
#pragma once

#include "core/records/rewards.h"
#include "core/ui/ui_popup.h"

namespace lk {

class RewardIcon;
class Text;

class ListItemReceivedItem : public Widget {
  OBJECT(ListItemReceivedItem, Widget);

  void UpdateEntity(const PostRewardModel& reward);

 private:
  Ref<RewardIcon> itemIcon;
  Ref<Text> itemCountText;
};

// What came out of all the mails at once.
class UIPopupReceivedItem : public UIPopup {
  OBJECT(UIPopupReceivedItem, UIPopup);

  void OpenWithValues(bool isFeatherLimit, const PostRewardListModel& received);
  // Without values there are no rewards to list, so a plain open only warns.
  void Open() override { WarnNeedsValues(); }
  void Refresh() override;

 private:
  Ref<Node> listParentTransform;
  Template<ListItemReceivedItem> listItemReceivedItemPrefab;
  // Held by value, so a later Refresh doesn't need the caller's list.
  PostRewardListModel receivedInfo;
};

}  // namespace lk
