#pragma once

#include "engine/scene/world.h"

namespace lk {

// Keeps its node, a sibling of the popups, just above the topmost full-screen one and so below any dialog on that.
class KeepAboveScreens : public Behaviour {
  OBJECT(KeepAboveScreens, Behaviour);

 private:
  void LateUpdate() override;
};

}  // namespace lk
