#pragma once

#include "engine/scene/world.h"

namespace lk {

// Starts the install-attribution service on the main store build, and logs its reports.
class AttributionManager : public Behaviour {
  OBJECT(AttributionManager, Behaviour);

  static AttributionManager* Instance() { return Single<AttributionManager>(); }

 protected:
  void OnStart() override;
};

}  // namespace lk
