/*
 * Fades a black and a white cover by their alpha. Each fade sets its starting state through Cover,
 * which also stops the routines before it, and then starts a CrossFade to the target.
 */
#include "core/ui/ui_view_fade.h"

#include "engine/ui/ui.h"

namespace lk {

BIND(UIViewFade, shouldCoverWhenOpen, fadeImage, fadeImageWhite);

void UIViewFade::OnCreate() {
  if (shouldCoverWhenOpen) CoverBlack();
}

// Cover runs as an argument, before Start, so it stops the old routines and not the new one.
void UIViewFade::FadeIn(bool isWhite, float duration) { Start(CrossFade(Cover(isWhite, 1), 0, duration)); }

void UIViewFade::FadeOut(bool isWhite, float duration) { Start(CrossFade(Cover(isWhite, 0), 1, duration)); }

void UIViewFade::FadeOutIn(bool isWhite, float duration, float fadeOutDuration, float fadeInDuration) {
  FadeOut(isWhite, fadeOutDuration);
  // This wait must start after FadeOut, which would otherwise stop it.
  Start(FadeOutInCoroutine(isWhite, duration, fadeInDuration));
}

Widget& UIViewFade::Cover(bool isWhite, float opacity) {
  StopRoutines();
  enabled = true;
  fadeImage->alpha = isWhite ? 0 : opacity;
  fadeImageWhite->alpha = isWhite ? opacity : 0;
  return isWhite ? *fadeImageWhite : *fadeImage;
}

Routine UIViewFade::CrossFade(Widget& image, float target, float duration) {
  const auto apply = [&image, start = image.alpha, target](float t) { image.alpha = Lerp(start, target, t); };
  co_await Tween(duration, Ease::Linear, apply);
  if (target == 0) enabled = false;
}

Routine UIViewFade::FadeOutInCoroutine(bool isWhite, float duration, float fadeInDuration) {
  // The wait runs alongside the fade-out: a duration of 1 with a fade-out of 0.4 holds the full
  // cover for 0.6 s.
  co_await Seconds(duration);
  FadeIn(isWhite, fadeInDuration);
}

}  // namespace lk
