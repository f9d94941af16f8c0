#pragma once

#include "engine/scene/world.h"

namespace lk {

// Gives the button that carries it the click sound, whatever its style says.
class ButtonSoundSetter : public Behaviour {
  OBJECT(ButtonSoundSetter, Behaviour);

  void PreventMultipleSetters() const;

 protected:
  void OnCreate() override;
};

}  // namespace lk
