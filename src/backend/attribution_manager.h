#pragma once

#include "engine/scene/world.h"

namespace lk {

// Logs where installs come from. The second store's build goes without it.
class AttributionManager : public Behaviour {
  OBJECT(AttributionManager, Behaviour);

  static AttributionManager* Instance() { return Single<AttributionManager>(); }

 protected:
  void OnStart() override;
};

}  // namespace lk
