#include "core/ui/ui_popup.h"

#include "base/log.h"
#include "core/ui/popup_stack.h"
#include "core/ui/screen_fitting.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(UIPopup, skipAnimation, onOffTime, addBackground, showWhitecard, fullScreen, topBarPosition, Open, Refresh, Close);

UIPopup::UIPopup() { SetActive(false); }

void UIPopup::Open() {
  const bool was_shown = IsActive();
  if (!IsOpen()) {
    Log(ClassName() + " opens");
    // In front of its siblings, so that a popup opened from another is never drawn beneath it.
    SetSiblingIndex(static_cast<int>(parent()->children().size()));
    if (PopupStack* stack = PopupStack::Current()) stack->PushPopupInStack(this);
  }
  Animator().StopRoutines();
  isClosing = false;
  isOpening = true;
  if (addBackground) AddBackground();
  SetActive(true);
  if (showWhitecard) AddWhitecard();
  Animator().Start(AnimateOpen(!was_shown));
}

bool UIPopup::TryClose() {
  if (!CanClose()) return false;
  isClosing = true;
  if (PopupStack* stack = PopupStack::Current()) stack->PopPopupInStack(this);
  Animator().Start(AnimateClose());
  return true;
}

void UIPopup::AddBackground() {
  // A former dimmer may be fading out, or already bound for destruction.
  if (background) {
    background->SetActive(false);
    background->Destroy();
  }
  background = &OverlayParent().Add<Image>("Popup Back");
  background->SetSiblingIndex(SiblingIndex());
}

void UIPopup::AddWhitecard() {
  whitecard = &OverlayParent().Add("Whitecard");
  whitecard->SetSiblingIndex(SiblingIndex() + 1);
}

// The scene's popup canvas, also for a popup over the fade. A popup on a canvas of its own, as the stand-ins for a
// store's sheets are, keeps its dimmer beside it, where it darkens what lies below.
Node& UIPopup::OverlayParent() {
  const UIManager* manager = UIManager::Instance();
  Node* canvas = manager ? manager->PopupCanvas() : nullptr;
  return canvas && (parent() == canvas || parent()->name == kPopupCanvasOverFade) ? *canvas : *parent();
}

void UIPopup::WarnNeedsValues() const { LogWarning(ClassName() + " shouldn't be open without parameters"); }

// The animations run on a behaviour of their own, so that a popup's StopRoutines spares them.
Object& UIPopup::Animator() {
  if (!animator_) animator_ = &Create<Behaviour>();
  return *animator_;
}

Routine UIPopup::AnimateOpen(bool grow) {
  const auto apply = [this, grow](float t) { scale = Vec2{1, 1} * (grow ? std::sqrt(t) : 1); };
  co_await Tween(AnimationTime(), Ease::Linear, apply, Timing::Unscaled);
  if (topBarPosition && ScreenRatio() < 1.6f) topBarPosition->SetY(-SpareHeight());
  isOpening = false;
  OnOpen();
}

Routine UIPopup::AnimateClose() {
  if (background) TweenTo(*background, background->alpha, 0, onOffTime * 0.95f, Ease::Linear);
  const auto apply = [this](float t) { scale = Vec2{1, 1} * (1 - t); };
  co_await Tween(AnimationTime(), Ease::In, apply, Timing::Unscaled);
  if (background) background->Destroy();
  SetActive(false);
  isClosing = false;
  OnPopupCloseCompleted();
}

}  // namespace lk
