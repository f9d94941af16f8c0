#include "battle/hud/ui_view_loading_hud.h"

#include "engine/ui/ui.h"

namespace lk {

constexpr float kCoverFadeSeconds = 1;

BIND(UIViewLoadingHUD, loadingCover);

void UIViewLoadingHUD::ShowLoadingPageImmediate() {
  StopRoutines();
  loadingCover->SetActive(true);
  loadingCover->alpha = 1;
}

void UIViewLoadingHUD::ShowLoadingPage() {
  StopRoutines();
  loadingCover->SetActive(true);
  TweenTo(*this, loadingCover->alpha, 1, kCoverFadeSeconds, Ease::Linear);
}

void UIViewLoadingHUD::HideLoadingPage() {
  StopRoutines();
  Start(HideLoadingPageCoroutine());
}

Routine UIViewLoadingHUD::HideLoadingPageCoroutine() {
  co_await Tween(kCoverFadeSeconds, Ease::Linear, [this](float t) { loadingCover->alpha = 1 - t; });
  loadingCover->SetActive(false);
}

}  // namespace lk
