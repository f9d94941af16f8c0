#pragma once

#include "engine/ui/widget.h"

namespace lk {

// Sweeps a highlight across its image.
class BlinkPulse : public Behaviour {
  OBJECT(BlinkPulse, Behaviour);

  void Pulse(bool repeat);

 private:
  void OnStart() override;
  void OnActiveChanged(bool active) override;
  Routine Sweep(bool repeat);

  bool autoPulse = false, autoPulseRepeat = false;
  float originalOffset = -1, duration = 0.5f;
};

}  // namespace lk
