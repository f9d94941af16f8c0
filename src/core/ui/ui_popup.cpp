#include "core/ui/ui_popup.h"

#include "base/log.h"
#include "core/ui/popup_stack.h"
#include "core/ui/screen_fitting.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(UIPopup, skipAnimation, onOffTime, addBackground, showWhitecard, fullScreen, topBarPosition, Open, Refresh, Close);

UIPopup::UIPopup() { SetActive(false); }

void UIPopup::Open() {
  const bool was_shown = IsActive(), opens = !IsOpen();
  if (opens) {
    Log(ClassName() + " opens");
    SetSiblingIndex(FrontIndex());
  }
  Animator().StopRoutines();
  isClosing = false;
  isOpening = true;
  if (addBackground) AddBackground();
  SetActive(true);
  if (PopupStack* stack = PopupStack::Current(); stack && opens) stack->PushPopupInStack(this);
  if (showWhitecard) AddWhitecard();
  Animator().Start(AnimateOpen(!was_shown));
}

bool UIPopup::StaysInFront() const { return IsOpen() && IsA(UIPopupAlert::StaticClass()); }

// In front of its siblings, so that a popup opened from another is never drawn beneath it; but behind an alert that
// waits for its answer, and behind that alert's dimmer: the alert is the question the player was asked last.
int UIPopup::FrontIndex() const {
  const auto& siblings = parent()->children();
  std::vector<const Node*> alerts;
  if (!IsA(UIPopupAlert::StaticClass())) {
    for (const auto& sibling : siblings) {
      const UIPopup* popup = sibling->As<UIPopup>();
      if (!popup || !popup->StaysInFront()) continue;
      alerts.push_back(popup);
      if (popup->background) alerts.push_back(popup->background.get());
    }
  }
  int index = 0;
  for (const auto& sibling : siblings) {
    if (std::ranges::find(alerts, sibling.get()) != alerts.end()) break;
    if (sibling.get() != this) ++index;
  }
  return index;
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
