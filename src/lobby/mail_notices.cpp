/*
 * Fetches mail and title news and shows them in the inbox and notice popups. What the player asks
 * for goes out behind the loading cover, and either the Covered or the Failed callback takes it
 * down again. Claiming or deleting mail redraws the open inbox without going through
 * UpdateMailList.
 */
#include "lobby/flow.h"
#include "screens/heroes_shop_account/daily/ui_popup_inbox.h"
#include "screens/heroes_shop_account/daily/ui_popup_notice.h"
#include "screens/heroes_shop_account/daily/ui_popup_received_item.h"

namespace lk {

BIND(OutgameController, uiPopupInbox, uiPopupReceivedItem, uiPopupNotice);

void OutgameController::ShowInboxPopup() {
  const auto open = [this] {
    uiPopupInbox->Open();
    uiViewOutgameMain->HideMainMenu(false);
  };
  const auto tell = [] {
    UIManager::Instance()->ShowAlert(UiText("message_etc") + " (Failed to update user inbox data.)");
  };
  // The empty key keeps Failed from showing an alert of its own, so `tell` shows the only one.
  UpdateMailList(Covered(open), Failed("", tell));
}

void OutgameController::UpdateMailList(Callback<> onSuccess, FailureCallback onFailure) {
  Gateway().GetUserMailList(onSuccess, onFailure);
}

void OutgameController::RequestAttachedItem(int mailId) {
  const auto show = [this](bool isFeatherLimit, const std::string& itemId, int count) {
    // A claim stopped by the feather limit still arrives as a success, so the limit has to be told
    // from the flag.
    if (isFeatherLimit) {
      Alert("message_mail_get_feather_limit");
    } else {
      SoundManager::PlayEffect("Reward");
      const PostRewardModel reward{itemId, "", count};
      UIManager::Instance()->ShowAlert(
          UiText("message_mail_get_success", UiText("item_" + itemId), reward.ShownCount()));
    }
    uiPopupInbox->Refresh();
    RefreshMainView();
  };
  Gateway().RequestAttachedItem(mailId, Covered(show), Failed("message_mail_get_fail"));
}

void OutgameController::RequestAttachedItemAll() {
  const auto show = [this](bool isFeatherLimit, const PostRewardListModel& received) {
    // The list decides, not the flag. Items together with a set flag mean that only part was
    // received, and the popup is given both.
    if (received.ItemList.empty()) {
      Alert(isFeatherLimit ? "message_mail_get_feather_limit" : "message_mail_get_fail");
    } else {
      SoundManager::PlayEffect("Reward");
      uiPopupReceivedItem->OpenWithValues(isFeatherLimit, received);
    }
    uiPopupInbox->Refresh();
    RefreshMainView();
  };
  Gateway().RequestAttachedItemAll(Covered(show), Failed("message_mail_get_fail"));
}

void OutgameController::RequestDeleteMail(int mailId) {
  Gateway().RequestDeleteMail(mailId, Covered([this] { uiPopupInbox->Refresh(); }), Failed("message_mail_delete_fail"));
}

void OutgameController::ShowNoticePopup() {
  Gateway().GetTitleNews(Covered([this] { uiPopupNotice->Open(); }), Failed());
}

void OutgameController::RefreshNoticeBackground() {
  // No cover and no failure callback: the player did not ask for this, so a failure passes
  // silently.
  Gateway().GetTitleNews(Guard([this] { uiViewOutgameMain->RefreshLeftbar(); }), {});
}

}  // namespace lk
