#include "core/ui/popup_stack.h"

#include "core/ui/ui_popup.h"
#include "engine/scene/world.h"

namespace lk {

PopupStack::~PopupStack() {
  if (current_ == this) current_ = nullptr;
}

void PopupStack::PushPopupInStack(UIPopup* popup) {
  std::erase_if(opendPopupStack, [&](const Ref<UIPopup>& entry) { return !entry || entry == popup; });
  opendPopupStack.emplace_back(popup);
}

void PopupStack::PopPopupInStack(UIPopup* popup) {
  if (!opendPopupStack.empty() && opendPopupStack.back() == popup) opendPopupStack.pop_back();
}

UIPopup* PopupStack::TopPopup() {
  for (; !opendPopupStack.empty(); opendPopupStack.pop_back()) {
    if (UIPopup* top = opendPopupStack.back(); top && top->IsOpen()) return top;
  }
  return nullptr;
}

bool PopupStack::CloseTopPopup() {
  UIPopup* top = TopPopup();
  if (top) top->Close();
  return top || FindObject<UIPopup>();
}

}  // namespace lk
