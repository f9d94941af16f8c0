/*
 * Registers the behaviour that keeps its node through scene loads.
 */
#include "core/managers/persist_across_scenes.h"

#include "engine/scene/bind.h"

namespace lk {

BIND(PersistAcrossScenes);

}  // namespace lk
