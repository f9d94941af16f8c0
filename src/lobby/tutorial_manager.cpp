/*
 * Plays a tutorial step when the stored progress matches the one that the moment offers.
 */
#include "lobby/tutorial_manager.h"

#include "battle/combat/ingame_controller.h"
#include "lobby/flow.h"

namespace lk {
namespace {

template <class Controller>
void PlayStep(Controller& controller, int step) {
  // Progress must equal the step exactly: at 1, a login plays step 1 and asks for progress 2, so
  // step 5 does not follow.
  if (Gateway().TutorialProgress != step) return;
  controller.ShowTutorial(step);
  Gateway().UpdateTutorialProgress(step + 1);
}

}  // namespace

BIND(TutorialManager);

void TutorialManager::CheckTutorialForLogin() {
  PlayStep(Lobby(), 1);
  PlayStep(Lobby(), 5);
}

void TutorialManager::CheckTutorialForIngame() { PlayStep(*IngameController::Instance(), 2); }

void TutorialManager::CheckTutorialForEndBattle() {
  // Step 4 asks for the reward and leaves the progress alone here.
  if (Gateway().TutorialProgress == 4) return Lobby().AskTutorialReward();
  PlayStep(Lobby(), 3);
}

}  // namespace lk
