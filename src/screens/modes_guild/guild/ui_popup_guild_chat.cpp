/*
 * Shows the guild's cached messages, sends new ones and remembers how far the player has read.
 * Refresh empties the input and rebuilds the list, both on opening and after a message has been
 * added. Close stores the stamp of the last message, and HasUnread compares that stamp with the
 * cache, so the popup need not be open for it.
 */
#include "screens/modes_guild/guild/ui_popup_guild_chat.h"

#include "engine/device/device.h"
#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_shared.h"

namespace lk {
namespace {

constexpr int kSecondsBetweenMessages = 5;
// Written by Close and read by HasUnread. Under another name the stored stamp would no longer be
// found.
constexpr char kReadStampKey[] = "guild_message_last_timestamp";

}  // namespace

BIND(ListItemGuildMessage, background, backgroundSpriteList, ownIndent, otherIndent, timeText, nameText, messageText);

void ListItemGuildMessage::UpdateEntity(int timeStamp, const std::string& name, const std::string& message,
                                        bool isMine) {
  // The list needs two sprites: the player's own background first, then that of the others.
  background->bg = backgroundSpriteList[isMine ? 0 : 1];
  ownIndent->SetActive(isMine);
  otherIndent->SetActive(!isMine);
  // The absolute value keeps the age from going negative when a stamp is ahead of the cached
  // server time. Whole hours only: 7199 seconds count as 1.
  timeText->SetText(
      AgeText("raid_time", std::abs(Gateway().Guild.CurrentServerTimeStamp - timeStamp) / kSecondsPerHour));
  nameText->SetText(WithoutMemberNameTail(name));
  messageText->SetText(message);
}

BIND(UIPopupGuildChat, textField, sendButton, chatScroll, guildChatListParentTransform, emptyInfo,
     listItemGuildChatPrefab, CheckInputField, OnSendButtonClicked);

bool UIPopupGuildChat::HasUnread() {
  const auto& messages = Gateway().Guild.GuildMessageList;
  // Only the last message is compared, so the list must run from old to new.
  return !messages.empty() && Preferences::GetInt(kReadStampKey) < messages.back().TimeStamp;
}

void UIPopupGuildChat::Open() {
  Base::Open();
  Refresh();
}

void UIPopupGuildChat::Refresh() {
  textField->characterLimit = kMaxGuildMessageLength;
  textField->SetText("");
  if (Device::Current().app_identifier == kSecondStorePackage)
    textField->inputPlaceholder->SetText(UiText("message_guild_chat_warning"));
  // Comes after the text is emptied, so that the send button goes off with it.
  CheckInputField();

  const auto& messages = Gateway().Guild.GuildMessageList;
  emptyInfo->SetActive(messages.empty());
  guildChatListParentTransform->Clear();
  for (const GuildMessageModel& message : messages) {
    guildChatListParentTransform->Add(listItemGuildChatPrefab)
        .UpdateEntity(message.TimeStamp, message.Name, message.Message, message.Id == Gateway().User.PlayerId);
  }
  FocusItems();
}

void UIPopupGuildChat::FocusItems() { chatScroll->ScrollToEnd(); }

void UIPopupGuildChat::Close() {
  if (!TryClose()) return;
  const auto& messages = Gateway().Guild.GuildMessageList;
  // Everything in the cache counts as read on closing, even messages that came in while the popup
  // was open.
  if (!messages.empty()) Preferences::SetInt(kReadStampKey, messages.back().TimeStamp);
}

// Any character will do; the backend turns a message of blanks away, and the player is told so.
void UIPopupGuildChat::CheckInputField() { sendButton->interactable = !textField->text().empty(); }

void UIPopupGuildChat::OnSendButtonClicked() {
  if (!sendButton->interactable) return;  // The enter key comes here too.
  // With the last message sent at second 100, a try at 103 leaves 2 seconds and shows the toast;
  // at 105 nothing is left and the message goes out.
  const int secondsLeft =
      Lobby().TimeSendGuildMessageForOtherReasons + kSecondsBetweenMessages - Lobby().WholeSeconds();
  if (secondsLeft > 0) return Lobby().ShowToast(UiText("message_cooldown", secondsLeft), true);
  // The typed text stays in the field until the callback refreshes the popup.
  Lobby().AddGuildMessage(textField->text(), [this] { Refresh(); });
}

}  // namespace lk
