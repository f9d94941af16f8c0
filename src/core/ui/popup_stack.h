#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace lk {

class UIPopup;

// The open popups of a scene, which the back key works through. A scene's controller derives from it.
class PopupStack {
 public:
  // Of the present scene; nothing in a scene without a controller.
  static PopupStack* Current() { return current_; }

  // A popup has one entry at most.
  void PushPopupInStack(UIPopup* popup);
  // Only when the popup is on top.
  void PopPopupInStack(UIPopup* popup);
  // Entries of popups that were closed under another are dropped on the way.
  UIPopup* TopPopup();
  // The back key. False when no popup shows, so that the scene may ask about leaving.
  bool CloseTopPopup();

 protected:
  PopupStack() { current_ = this; }
  ~PopupStack();

 private:
  static inline PopupStack* current_ = nullptr;

  std::vector<Ref<UIPopup>> opendPopupStack;
};

}  // namespace lk
