/*
 * Adds up unscaled time while the canvas above is enabled, else resets it; alpha is half at 0.35
 * seconds, full at 0.45.
 */
#include "core/ui/slow_reveal.h"

#include "engine/ui/ui.h"

namespace lk {

BIND(SlowReveal);

void SlowReveal::LateUpdate() {
  constexpr float kDelay = 0.25f, kSeconds = 0.2f;
  shown_for_ = node().Above<Canvas>()->enabled ? shown_for_ + Time().unscaled_delta : 0;
  node().As<Widget>()->alpha = Lerp(0.f, 1.f, (shown_for_ - kDelay) / kSeconds);
}

}  // namespace lk
