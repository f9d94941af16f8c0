#pragma once

#include "engine/scene/world.h"

namespace lk {

inline constexpr std::string_view kLobbyScene = "Outgame", kBattleScene = "Ingame";

// The one way from scene to scene.
class SceneChangeManager : public Behaviour {
  OBJECT(SceneChangeManager, Behaviour);

  static SceneChangeManager* Instance() { return Single<SceneChangeManager>(); }

  const std::string& SceneName() const { return World::Current().SceneName(); }
  const std::string& PreviousSceneName() const { return previousSceneName; }
  // 0 tells the first visit to the lobby from a return.
  int NumberOfSceneChanges() const { return numberOfSceneChanges; }

  // Loading the scene that is up takes `forceRestart`, and such a load is counted only on request.
  void LoadOutGame(bool forceRestart, bool forceIncrementNumberOfChanges);
  void LoadInGame(bool forceRestart, bool forceIncrementNumberOfChanges);
  void LoadMap(const std::string& mapId, int variationIndex);

  // Makes the next lobby show the prompts of a first visit.
  bool ForceShowPromotion = false;

 private:
  // False, and nothing counted, when the scene is up and no restart is asked for.
  bool Count(std::string_view scene, bool forceRestart, bool forceIncrementNumberOfChanges);
  void Load(std::string_view scene);

  std::string previousSceneName;
  int numberOfSceneChanges = 0;
  std::string previousMapName;
};

}  // namespace lk
