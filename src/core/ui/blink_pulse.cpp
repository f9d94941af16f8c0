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

Routine BlinkPulse::Sweep(bool repeat) {
  const auto apply = [this](float t) { node().As<Image>()->sweep = std::clamp(originalOffset + 2 * t, -1.f, 1.f); };
  do {
    co_await Tween(duration, Ease::Linear, apply);
  } while (repeat && duration > 0);
}

}  // namespace lk
