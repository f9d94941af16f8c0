#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Text;

// The opening story: each tap adds a line and brings its picture.
class UIPopupOpening : public UIPopup {
  OBJECT(UIPopupOpening, UIPopup);

  void Open() override;
  void OnNextButtonClicked();

 private:
  Ref<Text> openingText;
  std::vector<Ref<Widget>> pictureList;
  int currentValue = 0;
};

}  // namespace lk
