#pragma once

#include "engine/scene/world.h"

namespace lk {

// Stands first in every scene, so that the managers exist before anything else is created.
class ManagerLoader : public Behaviour {
  OBJECT(ManagerLoader, Behaviour);

 private:
  void OnCreate() override;

  Template<Node> managersPrefabe{{"Managers"}};
};

}  // namespace lk
