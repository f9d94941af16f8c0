#pragma once

#include "engine/scene/world.h"

namespace lk {

// Keeps its node when the scene changes.
class PersistAcrossScenes : public Behaviour {
  OBJECT(PersistAcrossScenes, Behaviour);

 private:
  void OnCreate() override { World::Current().KeepAcrossLoads(node()); }
};

}  // namespace lk
