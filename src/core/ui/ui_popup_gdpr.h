#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Button;
class Text;

// The consent of the first start. Only its OK button closes it.
class UIPopupGDPR : public UIPopup {
  OBJECT(UIPopupGDPR, UIPopup);

  void Open() override;
  void Close() override {}

  void OnCheckBoxClicked();
  void OnLinkButtonClicked();
  void OnOkButtonClicked();

 private:
  Ref<Text> titleText, contentText, linkButtonText, checkBoxText, okButtonText;
  Ref<Button> okButton;
  bool isAgree = false;
};

}  // namespace lk
