#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Text;

// A sheet with one longer text.
class UIPopupGenericInfo : public UIPopup {
  OBJECT(UIPopupGenericInfo, UIPopup);

  void OpenWithValues(const std::string& textToUse);
  void Open() override { WarnNeedsValues(); }

 private:
  Ref<Text> titleText, contentText;
};

}  // namespace lk
