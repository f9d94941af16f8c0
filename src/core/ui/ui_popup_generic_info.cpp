/*
 * Opens the sheet with a given text under the alert title, scrolled back to its start.
 */
#include "core/ui/ui_popup_generic_info.h"

#include "core/managers/texts.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(UIPopupGenericInfo, titleText, contentText);

void UIPopupGenericInfo::OpenWithValues(const std::string& textToUse) {
  // The class's own Open() only warns, so the base one does the opening.
  Base::Open();
  titleText->SetText(UiText("title_alert"));
  contentText->SetText(textToUse);
  if (auto* scroll = contentText->Above<Scroll>()) scroll->ScrollToStart();
}

}  // namespace lk
