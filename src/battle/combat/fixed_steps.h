#pragma once

#include "engine/scene/world.h"

namespace lk {

// Waits whole fixed steps until they add up to `seconds`; for 0 it does not wait at all.
inline Routine CountFixedSteps(float seconds) {
  for (float counted = 0; counted < seconds; counted += kFixedStep) co_await FixedStep();
}

}  // namespace lk
