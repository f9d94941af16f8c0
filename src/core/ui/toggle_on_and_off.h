#pragma once

#include "engine/scene/object.h"

namespace lk {

// Blinks its node.
class ToggleOnAndOff : public Behaviour {
  OBJECT(ToggleOnAndOff, Behaviour);

 private:
  void OnStart() override;
  void Toggling();

  float frequency = 1;
};

}  // namespace lk
