/*
 * Declares the inbox popup and its mail row, which holds the few facts about a mail that its timer
 * and buttons need later.
 */
#pragma once

#include "core/records/rewards.h"
#include "core/ui/ui_popup.h"

namespace lk {

class RewardIcon;
class Scroll;
class Text;

class ListItemPost : public Widget {
  OBJECT(ListItemPost, Widget);

  void UpdateEntity(const PostModel& mail);
  void OnReceiveButtonClick();
  void OnDeleteButtonClick();

 private:
  void ShowTimeLeft();

  Ref<RewardIcon> itemIcon;
  Ref<Node> emptyItemIcon, receiveButton, deleteButton;
  Ref<Text> itemCountText, messageText, timeText;
  int mailId = 0;
  // On the scale of Clock::EpochSeconds, from which the time left is worked out.
  double expiredTime = 0;
  // False also for an attachment of an unknown kind, which the row then treats as none.
  bool hasReward_ = false;
};

class UIPopupInbox : public UIPopup {
  OBJECT(UIPopupInbox, UIPopup);

  void Open() override;
  void Refresh() override;
  void Close() override;
  void OnReceiveAllButtonClick();

 private:
  Ref<Node> listParentTransform, noItemText;
  Ref<Scroll> scrollRect;
  Template<ListItemPost> listItemPostPrefab;
};

}  // namespace lk
