#include "core/ui/popup_stack.h"

#include "core/ui/ui_popup.h"
#include "engine/scene/world.h"

namespace lk {

PopupStack::~PopupStack() {
  if (current_ == this) current_ = nullptr;
}

// One entry a popup: opened again, it moves to the top, so that one back key closes it and a later one goes on. A
// popup that opens while alerts show goes under them, as it does on the screen, so that the back key answers them
// first.
void PopupStack::PushPopupInStack(UIPopup* popup) {
  std::erase_if(opendPopupStack, [&](const Ref<UIPopup>& entry) { return !entry || entry == popup; });
  auto place = opendPopupStack.end();
  if (!popup->StaysInFront()) {
    while (place != opendPopupStack.begin() && (place - 1)->get() && (place - 1)->get()->StaysInFront()) --place;
  }
  opendPopupStack.emplace(place, popup);
}

void PopupStack::PopPopupInStack(UIPopup* popup) {
  if (!opendPopupStack.empty() && opendPopupStack.back() == popup) opendPopupStack.pop_back();
}

// A popup closed under another leaves its entry below; it is skipped, so that the back key never lands on it.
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
