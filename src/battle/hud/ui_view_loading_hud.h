#pragma once

#include "engine/ui/widget.h"

namespace lk {

// Covers the battle while a wave, or the way out, is made ready.
class UIViewLoadingHUD : public Widget {
  OBJECT(UIViewLoadingHUD, Widget);

  void ShowLoadingPageImmediate();
  void ShowLoadingPage();
  void HideLoadingPage();
  // From the moment the cover starts to come until it has gone again. The cover the scene opens under does not
  // count, so the player may give up from the first frame.
  bool IsLoadingShowing() const { return isLoadingShowing; }

 protected:
  void OnCreate() override;

 private:
  Routine HideLoadingPageCoroutine();
  void SetShowing(bool showing);

  Ref<Widget> loadingCover;
  bool isLoadingShowing = false;
};

}  // namespace lk
