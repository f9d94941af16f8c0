/*
 * Lists received rewards, one row each with an icon and a count, from a copy that OpenWithValues
 * takes and Refresh redraws.
 */
#include "screens/heroes_shop_account/daily/ui_popup_received_item.h"

#include "lobby/flow.h"
#include "screens/heroes_shop_account/daily/reward_icon.h"

namespace lk {

BIND(ListItemReceivedItem, itemIcon, itemCountText);

void ListItemReceivedItem::UpdateEntity(const PostRewardModel& reward) {
  itemIcon->Show(reward.ItemId, reward.ItemCode);
  itemCountText->SetText(Format("x {0}", reward.ShownCount()));
}

BIND(UIPopupReceivedItem, listParentTransform, listItemReceivedItemPrefab);

void UIPopupReceivedItem::OpenWithValues(bool isFeatherLimit, const PostRewardListModel& received) {
  Base::Open();
  // The limit only adds a message; the rewards that did arrive are listed all the same.
  if (isFeatherLimit) Lobby().Alert("message_mail_get_all_feather_limit");
  // Must be set before Refresh, which reads nothing but this copy.
  receivedInfo = received;
  Refresh();
}

void UIPopupReceivedItem::Refresh() {
  listParentTransform->Clear();
  for (const PostRewardModel& reward : receivedInfo.ItemList) {
    listParentTransform->Add(listItemReceivedItemPrefab).UpdateEntity(reward);
  }
}

}  // namespace lk
