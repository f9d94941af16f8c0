#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Button;
class InputField;
class Scroll;
class Text;

class ListItemGuildMessage : public Widget {
  OBJECT(ListItemGuildMessage, Widget);

  void UpdateEntity(int timeStamp, const std::string& name, const std::string& message, bool isMine);

 private:
  Ref<Widget> background;
  std::vector<Sprite> backgroundSpriteList;  // The player's own, then the others'.
  Ref<Node> ownIndent, otherIndent;
  Ref<Text> timeText, nameText, messageText;
};

// The guild's message board. It shows the cached messages, and never fetches them itself.
class UIPopupGuildChat : public UIPopup {
  OBJECT(UIPopupGuildChat, UIPopup);

  // Whether the last message is newer than the one that was last when the chat was closed.
  static bool HasUnread();

  void Open() override;
  void Refresh() override;
  void Close() override;
  void CheckInputField();
  void OnSendButtonClicked();
  void FocusItems();

 private:
  Ref<InputField> textField;
  Ref<Button> sendButton;
  Ref<Scroll> chatScroll;
  Ref<Node> guildChatListParentTransform, emptyInfo;
  Template<ListItemGuildMessage> listItemGuildChatPrefab;
};

}  // namespace lk
