#pragma once

#include <deque>

#include "core/ui/ui_popup.h"

namespace lk {

class Text;

// Short messages that show one after another and fade by themselves.
class UIPopupToast : public UIPopup {
  OBJECT(UIPopupToast, UIPopup);

  // An important message replaces all others at once.
  void ShowToast(const std::string& text, bool isImportant);
  // Dismisses what shows and what waits.
  void Close() override;

 private:
  void ShowNextToast();
  Routine ShowNextToastAfter(float seconds);
  void ShowToastGraphic();
  void HideToastGraphic();

  Ref<Text> toastText;
  Ref<Widget> canvasGroup;
  std::deque<std::string> textQueue;
  bool isToastShowing = false;
  float currentAfter = 2.5f;
};

}  // namespace lk
