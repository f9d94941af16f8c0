/*
 * Moves between lobby and battle and swaps the battle's additive map scenes. Each load first
 * passes Count, which can refuse it, and then Load, which records the scene being left.
 */
#include "core/managers/scene_change_manager.h"

#include "base/format.h"
#include "core/managers/option_manager.h"
#include "core/managers/performance_manager.h"
#include "engine/device/device.h"
#include "engine/scene/bind.h"

namespace lk {

BIND(SceneChangeManager);

void SceneChangeManager::LoadOutGame(bool forceRestart, bool forceIncrementNumberOfChanges) {
  if (!Count(kLobbyScene, forceRestart, forceIncrementNumberOfChanges)) return;
  PerformanceManager::Instance()->ResetDPIAndFramerate();
  Load(kLobbyScene);
  Device::Current().keep_screen_on = false;
}

void SceneChangeManager::LoadInGame(bool forceRestart, bool forceIncrementNumberOfChanges) {
  if (!Count(kBattleScene, forceRestart, forceIncrementNumberOfChanges)) return;
  Load(kBattleScene);
  // Forgets the old map; otherwise LoadMap would skip the same map after a restart.
  previousMapName.clear();
  Device::Current().keep_screen_on = OptionManager::Instance()->IsPreventScreenTurnOff();
}

bool SceneChangeManager::Count(std::string_view scene, bool forceRestart, bool forceIncrementNumberOfChanges) {
  if (SceneName() == scene && !forceRestart) return false;
  // A real change is counted in any case, a forced restart only on request.
  if (!forceRestart || forceIncrementNumberOfChanges) ++numberOfSceneChanges;
  return true;
}

void SceneChangeManager::Load(std::string_view scene) {
  // Must be read before the load replaces the current name.
  previousSceneName = SceneName();
  World::Current().LoadScene(std::string(scene));
}

void SceneChangeManager::LoadMap(const std::string& mapId, int variationIndex) {
  // Variation 3 of "temple" becomes "temple_03".
  const std::string map = Format("{0}_{1:D2}", mapId, variationIndex);
  if (SceneName() != kBattleScene || map == previousMapName) return;
  if (!previousMapName.empty()) World::Current().UnloadScene(previousMapName);
  World::Current().LoadSceneAdditive(map);
  previousMapName = map;
}

}  // namespace lk
