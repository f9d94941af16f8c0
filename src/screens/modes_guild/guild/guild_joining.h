/*
 * Both popups read their text field when the button is pressed and keep no copy of it; the
 * creation popup also redraws its crest from that field in Refresh.
 */
#pragma once

#include "core/ui/ui_popup.h"

// The popups of a player without a guild.
namespace lk {

class GuildCrest;
class InputField;
class Text;
class Toggle;

class UIPopupCreateGuild : public UIPopup {
  OBJECT(UIPopupCreateGuild, UIPopup);

  void Open() override;
  void Refresh() override;
  void OnCreateButtonClicked();

 private:
  Ref<GuildCrest> crest;
  Ref<InputField> textField;
  Ref<Toggle> privateToggle;
  Ref<Text> priceText;
};

class UIPopupSearchGuild : public UIPopup {
  OBJECT(UIPopupSearchGuild, UIPopup);

  void OnSearchButtonClicked();

 private:
  Ref<InputField> textField;
};

}  // namespace lk
