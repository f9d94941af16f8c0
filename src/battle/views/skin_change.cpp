/*
 * Puts a new skin on the figure's skeleton a hundredth of a second after the request, and switches
 * a fixed overlay on or off.
 */
#include "battle/views/skin_change.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/scene/bind.h"

namespace lk {

BIND(SkinChange);

void SkinChange::OnCreate() { animationToUse = node().Get<SkeletonAnimation>(); }

void SkinChange::SetOverlayPower(bool isOn) { animationToUse->overlayAmount = isOn ? 0.185f : 0; }

Routine SkinChange::DelayApply(Sprite picture) {
  co_await Seconds(0.01f);
  animationToUse->SetSkin(picture);
}

}  // namespace lk
