#include "core/ui/blink_pulse.h"

#include "engine/ui/ui.h"

namespace lk {

BIND(BlinkPulse, autoPulse, autoPulseRepeat, originalOffset, duration);

void BlinkPulse::OnStart() {
  if (autoPulse) Pulse(autoPulseRepeat);
}

// Hiding the image ends its sweep, which must neither freeze halfway nor stay off.
void BlinkPulse::OnActiveChanged(bool active) {
  node().As<Image>()->sweep = -1;
  if (active && autoPulse && autoPulseRepeat) Pulse(true);
}

void BlinkPulse::Pulse(bool repeat) {
  StopRoutines();
  Start(Sweep(repeat));
}

// The band runs past both edges unclamped, and leaves the picture once it is beyond them.
Routine BlinkPulse::Sweep(bool repeat) {
  Image& image = *node().As<Image>();
  do {
    for (float passed = 0; passed < duration; co_await NextFrame()) {
      passed += Time().delta;
      image.sweep = originalOffset + 2 * passed / duration;
    }
    // A sweep of no length would repeat without ever waiting for a frame.
  } while (repeat && duration > 0);
}

}  // namespace lk
