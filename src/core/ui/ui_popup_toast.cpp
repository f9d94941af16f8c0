/*
 * Plays queued messages one at a time: ShowToast fills the queue, and a routine fades the message
 * on screen, then calls for the next until none is left. isToastShowing tells ShowToast whether to
 * start that chain or leave it to go on.
 */
#include "core/ui/ui_popup_toast.h"

#include "engine/ui/ui.h"

namespace lk {
namespace {

constexpr float kLoneSeconds = 2.5f, kHurriedSeconds = 1;

}  // namespace

BIND(UIPopupToast, toastText, canvasGroup);

void UIPopupToast::ShowToast(const std::string& text, bool isImportant) {
  if (isImportant) {
    textQueue.clear();
    isToastShowing = false;
    StopRoutines();
  }
  textQueue.push_back(text);
  if (isToastShowing) {
    // The running routine compares with currentAfter each frame, so this shortens the message on
    // screen: at 0.5 s it now ends at 1 s, and past 1 s it gives way at once.
    currentAfter = kHurriedSeconds;
  } else {
    ShowNextToast();
  }
}

void UIPopupToast::Close() {
  if (!TryClose()) return;
  // The back key sends the waiting messages away too: a toast the player dismissed should not come straight back.
  textQueue.clear();
  isToastShowing = false;
  StopRoutines();
}

void UIPopupToast::ShowNextToast() {
  if (textQueue.empty()) return HideToastGraphic();
  ShowToastGraphic();
  toastText->SetText(textQueue.front());
  textQueue.pop_front();
  Start(ShowNextToastAfter(textQueue.empty() ? kLoneSeconds : kHurriedSeconds));
}

Routine UIPopupToast::ShowNextToastAfter(float seconds) {
  currentAfter = seconds;
  for (float passed = 0; passed < currentAfter;) {
    passed += Time().delta;
    // Full for the first half, then a cubic fall: after three quarters of the time alpha is 0.5
    // cubed, or 0.125.
    canvasGroup->alpha = std::pow(std::clamp(2 * (1 - passed / currentAfter), 0.f, 1.f), 3.f);
    co_await NextFrame();
  }
  ShowNextToast();
}

void UIPopupToast::ShowToastGraphic() {
  canvasGroup->alpha = 1;
  isToastShowing = true;
  if (!IsOpen()) Open();
}

void UIPopupToast::HideToastGraphic() {
  canvasGroup->alpha = 0;
  isToastShowing = false;
  Close();
}

}  // namespace lk
