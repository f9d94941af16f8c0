/*
 * Lets the player edit a nickname and hands it to the lobby once it passes the local checks.
 */
#include "screens/heroes_shop_account/account/ui_popup_nickname.h"

#include "base/utf8.h"
#include "core/managers/nick_name_maker_manager.h"
#include "lobby/flow.h"

namespace lk {

BIND(UIPopupNickname, textField, OnChangeButton);

void UIPopupNickname::Open() {
  Base::Open();
  const std::string current = Gateway().User.NickNameWithoutTail();
  // A made-up name is only a suggestion in the field; nothing is passed on until the button is
  // tapped.
  textField->SetText(current.empty() ? NickNameMakerManager::Instance()->MakeNickName() : current);
}

void UIPopupNickname::OnChangeButton() {
  constexpr size_t kShortest = 3;
  const std::string input = textField->text();
  if (Utf8::Length16(input) < kShortest || !Utf8::HasOnlyLettersDigitsAndSpaces(input)) {
    return Lobby().Alert("message_nickname_limit");
  }
  // An unchanged name stops here and never reaches ChangeNickName.
  if (input == Gateway().User.NickNameWithoutTail()) return Lobby().Alert("message_nickname_overlap");
  Lobby().ChangeNickName(input);
}

}  // namespace lk
