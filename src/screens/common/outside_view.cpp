#include "screens/common/outside_view.h"

#include "engine/ui/input.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(OutsideView, OnAcceptButtonClicked);

void OutsideView::Ask(std::function<void(bool)> onAnswer) {
  on_answer_ = std::move(onAnswer);
  UIPopup::Open();
}

void OutsideView::Answer(bool yes) {
  if (TryClose()) std::exchange(on_answer_, nullptr)(yes);
}

// The lobby ignores the back key while its cover is up.
void OutsideView::LateUpdate() {
  if (Input::Current().WasPressed(Key::Back)) Close();
}

}  // namespace lk
