/*
 * Waits a quarter of a second, fades the image out over one second, then destroys its node.
 */
#include "core/ui/whitecard.h"

#include "engine/ui/ui.h"

namespace lk {

BIND(Whitecard, imageToUse);

Routine Whitecard::Flash() {
  co_await Seconds(0.25f);
  TweenTo(*this, imageToUse->alpha, 0, 1, Ease::Out, Timing::Unscaled);
  co_await Seconds(1);
  node().Destroy();
}

}  // namespace lk
