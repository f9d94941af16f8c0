#pragma once

#include "engine/scene/world.h"

namespace lk {

// Fades its widget in once its canvas has been on for a moment, so that a quick answer causes no flicker.
class SlowReveal : public Behaviour {
  OBJECT(SlowReveal, Behaviour);

 private:
  void LateUpdate() override;

  float shown_for_ = 0;
};

}  // namespace lk
