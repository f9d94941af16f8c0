/*
 * Shows the pointer while the tutorial's progress is in the guided range and the button above it
 * can be tapped.
 */
#include "screens/common/tutorial_hand.h"

#include "backend/server_network_manager.h"
#include "engine/ui/ui.h"

namespace lk {
namespace {

// Both ends are included, so progress 2, 3 and 4 show the hand.
constexpr int kFirstGuidedStep = 2, kLastGuidedStep = 4;

}  // namespace

BIND(TutorialHand, pointer);

void TutorialHand::Update() {
  const int progress = Gateway().TutorialProgress;
  const Button* button = Above<Button>();
  pointer->SetActive(progress >= kFirstGuidedStep && progress <= kLastGuidedStep && button && button->CanBeTapped());
}

}  // namespace lk
