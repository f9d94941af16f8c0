#pragma once

#include "engine/ui/widget.h"

namespace lk {

// Covers the battle while a wave, or the way out, is made ready.
class UIViewLoadingHUD : public Widget {
  OBJECT(UIViewLoadingHUD, Widget);

  void ShowLoadingPageImmediate();
  void ShowLoadingPage();
  void HideLoadingPage();
  // From the moment the cover starts to come until it has gone.
  bool IsLoadingShowing() const { return loadingCover->IsActive(); }

 protected:
  void OnCreate() override { ShowLoadingPageImmediate(); }

 private:
  Routine HideLoadingPageCoroutine();

  Ref<Widget> loadingCover;
};

}  // namespace lk
