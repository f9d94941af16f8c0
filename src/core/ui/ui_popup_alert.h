#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Text;

// Made for one question and destroyed when closed. It runs at most one of its callbacks, once.
class UIPopupAlert : public UIPopup {
  OBJECT(UIPopupAlert, UIPopup);

  void OpenWithValues(const std::string& textToUse, bool showYesNo, Action OnAccept, Action OnCancel);
  void Open() override { WarnNeedsValues(); }
  void Close() override { Answer(OnCancelAction ? OnCancelAction : OnAcceptAction); }
  void OnPopupCloseCompleted() override { Destroy(); }

  void OnAcceptButton() { Answer(OnAcceptAction); }
  void OnCancelButton() { Answer(OnCancelAction); }

 private:
  void Answer(const Action& action);

  Ref<Text> titleText, contentText, acceptButtonText;
  OptionalRef<Text> cancelButtonText;
  Action OnAcceptAction, OnCancelAction;
};

}  // namespace lk
