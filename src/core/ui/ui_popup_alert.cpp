#include "core/ui/ui_popup_alert.h"

#include "core/managers/texts.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(UIPopupAlert, titleText, contentText, acceptButtonText, cancelButtonText, OnAcceptButton, OnCancelButton);

void UIPopupAlert::OpenWithValues(const std::string& textToUse, bool showYesNo, Action OnAccept, Action OnCancel) {
  Base::Open();
  titleText->SetText(UiText("title_alert"));
  acceptButtonText->SetText(UiText(showYesNo ? "button_common_yes" : "button_common_ok"));
  if (cancelButtonText) cancelButtonText->SetText(UiText(showYesNo ? "button_common_no" : "button_common_cancel"));
  contentText->SetText(textToUse);
  OnAcceptAction = std::move(OnAccept);
  OnCancelAction = std::move(OnCancel);
}

// A press that the close refuses, as during the opening, runs nothing: an alert answers once, and not once a press.
void UIPopupAlert::Answer(const Action& action) {
  if (TryClose() && action) action();
}

}  // namespace lk
