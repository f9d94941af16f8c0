#include "battle/hud/ui_view_loading_hud.h"

#include "engine/ui/ui.h"

namespace lk {

constexpr float kCoverFadeSeconds = 1;

BIND(UIViewLoadingHUD, loadingCover);

void UIViewLoadingHUD::SetShowing(bool showing) {
  isLoadingShowing = showing;
  // Only a cover that is coming, or has come, holds the controls back.
  loadingCover->cover = showing;
}

// The scene opens covered, and until the battle has started, when the cover is shown again, nothing can be tapped.
void UIViewLoadingHUD::OnCreate() {
  ShowLoadingPageImmediate();
  loadingCover->cover = true;
}

// Only shows the cover, at the opacity that it has: the scene opens with it opaque.
void UIViewLoadingHUD::ShowLoadingPageImmediate() {
  loadingCover->SetActive(true);
  loadingCover->cover = isLoadingShowing;
}

// Each fade stops the one before, so a fade-out that ends late cannot lift the cover of the way out; and each starts
// from where the cover is, so a cover that is already up does not flicker.
void UIViewLoadingHUD::ShowLoadingPage() {
  StopRoutines();
  loadingCover->SetActive(true);
  SetShowing(true);
  TweenTo(*this, loadingCover->alpha, 1, kCoverFadeSeconds, Ease::Linear);
}

void UIViewLoadingHUD::HideLoadingPage() {
  StopRoutines();
  Start(HideLoadingPageCoroutine());
}

Routine UIViewLoadingHUD::HideLoadingPageCoroutine() {
  const float from = loadingCover->alpha;
  co_await Tween(kCoverFadeSeconds, Ease::Linear, [this, from](float t) { loadingCover->alpha = from * (1 - t); });
  loadingCover->SetActive(false);
  SetShowing(false);
}

}  // namespace lk
