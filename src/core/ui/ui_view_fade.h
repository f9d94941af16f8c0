#pragma once

#include "engine/ui/canvas.h"

namespace lk {

// The full-screen cover around scene changes. A new fade or cover calls off the one before.
class UIViewFade : public Canvas {
  OBJECT(UIViewFade, Canvas);

  void CoverBlack() { Cover(false, 1); }
  void CoverWhite() { Cover(true, 1); }
  void FadeIn(bool isWhite, float duration);
  void FadeOut(bool isWhite, float duration);
  void FadeOutIn(bool isWhite, float duration, float fadeOutDuration, float fadeInDuration);

 private:
  void OnCreate() override;
  Widget& Cover(bool isWhite, float opacity);
  Routine CrossFade(Widget& image, float target, float duration);
  Routine FadeOutInCoroutine(bool isWhite, float duration, float fadeInDuration);

  bool shouldCoverWhenOpen = true;
  Ref<Widget> fadeImage, fadeImageWhite;
};

}  // namespace lk
