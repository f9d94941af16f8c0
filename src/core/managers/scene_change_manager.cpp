#include "core/managers/scene_change_manager.h"

#include "base/format.h"
#include "core/managers/option_manager.h"
#include "core/managers/performance_manager.h"
#include "engine/device/device.h"
#include "engine/scene/bind.h"

namespace lk {

BIND(SceneChangeManager);

void SceneChangeManager::LoadOutGame(bool forceRestart, bool forceIncrementNumberOfChanges) {
  if (!Load(kLobbyScene, forceRestart, forceIncrementNumberOfChanges)) return;
  PerformanceManager::Instance()->ResetDPIAndFramerate();
  Device::Current().keep_screen_on = false;
}

void SceneChangeManager::LoadInGame(bool forceRestart, bool forceIncrementNumberOfChanges) {
  if (!Load(kBattleScene, forceRestart, forceIncrementNumberOfChanges)) return;
  previousMapName.clear();
  Device::Current().keep_screen_on = OptionManager::Instance()->IsPreventScreenTurnOff();
}

bool SceneChangeManager::Load(std::string_view scene, bool forceRestart, bool forceIncrementNumberOfChanges) {
  if (SceneName() == scene && !forceRestart) return false;
  if (!forceRestart || forceIncrementNumberOfChanges) ++numberOfSceneChanges;
  previousSceneName = SceneName();
  World::Current().LoadScene(std::string(scene));
  return true;
}

void SceneChangeManager::LoadMap(const std::string& mapId, int variationIndex) {
  const std::string map = Format("{0}_{1:D2}", mapId, variationIndex);
  if (SceneName() != kBattleScene || map == previousMapName) return;
  if (!previousMapName.empty()) World::Current().UnloadScene(previousMapName);
  World::Current().LoadSceneAdditive(map);
  previousMapName = map;
}

}  // namespace lk
