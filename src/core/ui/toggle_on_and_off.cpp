/*
 * Switches its node by the sign of a sine over time, sampled on a repeating timer.
 */
#include "core/ui/toggle_on_and_off.h"

#include <cmath>

#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(ToggleOnAndOff, frequency);

void ToggleOnAndOff::OnStart() {
  Repeat(frequency, [this] { Toggling(); });
}

void ToggleOnAndOff::Toggling() { node().SetActive(std::sin(Time().now * frequency) > 0); }

}  // namespace lk
