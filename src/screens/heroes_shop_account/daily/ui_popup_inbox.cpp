/*
 * Lists the mails that have not expired and lets the player receive or delete them through the
 * lobby. Each row keeps checking its own time left, so its text and buttons change while the popup
 * stays open.
 */
#include "screens/heroes_shop_account/daily/ui_popup_inbox.h"

#include "lobby/flow.h"
#include "screens/heroes_shop_account/daily/reward_icon.h"

namespace lk {
namespace {

// The cast cuts towards zero, so the result turns negative only a full second after the time has
// passed.
int64_t SecondsUntil(double time) { return static_cast<int64_t>(time - Clock::EpochSeconds()); }

}  // namespace

BIND(ListItemPost, itemIcon, emptyItemIcon, receiveButton, deleteButton, itemCountText, messageText, timeText,
     OnReceiveButtonClick, OnDeleteButtonClick);

void ListItemPost::UpdateEntity(const PostModel& mail) {
  mailId = mail.Id;
  expiredTime = mail.ExpiredTime;
  hasReward_ = mail.AttachedItem.IsKnownKind();
  // A message that is a key of the UI texts is shown translated, any other as it was sent.
  messageText->SetText(HasText(LanguageDataType::UI, mail.Message) ? UiText(mail.Message) : mail.Message);
  itemIcon->SetActive(hasReward_);
  emptyItemIcon->SetActive(!hasReward_);
  // Only the item id is passed, so memory pieces show their general picture and not a hero's face.
  if (hasReward_) itemIcon->Show(mail.AttachedItem.ItemId);
  itemCountText->SetText(hasReward_ ? Format("x{0}", mail.AttachedItem.ShownCount()) : "");
  ShowTimeLeft();
  Repeat(1, [this] { ShowTimeLeft(); });
}

void ListItemPost::ShowTimeLeft() {
  const int64_t left = SecondsUntil(expiredTime);
  timeText->SetText(left < 0 ? UiText("time_end") : TimeLeftText(left, "time.end_soon"));
  // An attachment can be received until the time is up. A mail that has expired or carries nothing
  // offers deletion instead, so exactly one button shows.
  receiveButton->SetActive(hasReward_ && left >= 0);
  deleteButton->SetActive(!receiveButton->IsActive());
}

void ListItemPost::OnReceiveButtonClick() { Lobby().RequestAttachedItem(mailId); }

void ListItemPost::OnDeleteButtonClick() { Lobby().RequestDeleteMail(mailId); }

BIND(UIPopupInbox, listParentTransform, noItemText, scrollRect, listItemPostPrefab, OnReceiveAllButtonClick);

void UIPopupInbox::Open() {
  Base::Open();
  Refresh();
  scrollRect->ScrollToStart();
}

void UIPopupInbox::Refresh() {
  listParentTransform->Clear();
  const auto& mails = Gateway().Post.MailList;
  noItemText->SetActive(mails.empty());
  for (const PostModel& mail : mails) {
    // Stricter than the row's own test: a mail with less than a second left is not listed, while a
    // row already on display stays until the next Refresh.
    if (SecondsUntil(mail.ExpiredTime) > 0) listParentTransform->Add(listItemPostPrefab).UpdateEntity(mail);
  }
}

void UIPopupInbox::Close() {
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
}

void UIPopupInbox::OnReceiveAllButtonClick() { Lobby().RequestAttachedItemAll(); }

}  // namespace lk
