#pragma once

#include "engine/ui/widget.h"

namespace lk {

class Image;

// The base of every screen that lies over a scene. It is inactive until opened, and opens in front of its siblings
// (behind any alert still waiting for its answer).
class UIPopup : public Widget {
  OBJECT(UIPopup, Widget);

  UIPopup();

  // On a popup that is open or closing, it keeps the one dimmer and stack entry and calls the close off.
  virtual void Open();
  virtual void OnOpen() {}
  virtual void Refresh() {}
  // Also what the back key does. An override with a follow-up reads `if (!TryClose()) return;`.
  virtual void Close() { TryClose(); }
  virtual void OnPopupCloseCompleted() {}

  // Shown, and not on its way out.
  bool IsOpen() const { return IsActiveInHierarchy() && !isClosing; }
  bool IsFullScreen() const { return fullScreen; }
  // An open alert: whatever opens after it goes beneath it, on the screen and for the back key.
  bool StaysInFront() const;

  void AddBackground();
  void AddWhitecard();

 protected:
  // A close is refused while the popup is opening, closing or hidden.
  bool CanClose() const { return IsOpen() && !isOpening; }
  bool TryClose();
  // The body of `Open` in a popup that needs values.
  void WarnNeedsValues() const;

  bool skipAnimation = false;
  float onOffTime = 0.1f;
  bool addBackground = true;
  bool showWhitecard = false;
  bool isOpening = false, isClosing = false;

 private:
  Routine AnimateOpen(bool grow);
  Routine AnimateClose();
  float AnimationTime() const { return skipAnimation ? 0 : onOffTime; }
  Object& Animator();
  Node& OverlayParent();
  int FrontIndex() const;

  bool fullScreen = false;
  Ref<Image> background;
  Ref<Node> whitecard;
  OptionalRef<Widget> topBarPosition;
  Ref<Object> animator_;
};

}  // namespace lk
