/*
 * Gives a scene the shared "Managers" node when it has none yet.
 */
#include "core/managers/manager_loader.h"

#include "engine/scene/bind.h"

namespace lk {

BIND(ManagerLoader, managersPrefabe);

void ManagerLoader::OnCreate() {
  // The lookup goes by this name, so renaming the node would add a second set.
  if (!World::Current().Find("Managers")) World::Current().scene().Add(managersPrefabe).name = "Managers";
}

}  // namespace lk
