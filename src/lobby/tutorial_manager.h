#pragma once

#include "engine/scene/world.h"

namespace lk {

// The first-play tutorial: at three moments it plays the dialogue that the progress calls for, and moves on.
class TutorialManager : public Behaviour {
  OBJECT(TutorialManager, Behaviour);

  static TutorialManager* Instance() { return Single<TutorialManager>(); }

  void CheckTutorialForLogin();
  void CheckTutorialForIngame();
  void CheckTutorialForEndBattle();
};

}  // namespace lk
