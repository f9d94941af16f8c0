/*
 * Declares the popup that fills in, checks and submits a nickname.
 */
#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class InputField;

class UIPopupNickname : public UIPopup {
  OBJECT(UIPopupNickname, UIPopup);

  void Open() override;
  void OnChangeButton();

 private:
  Ref<InputField> textField;
};

}  // namespace lk
