/*
 * Hides the background and the members' overlays together, and brings them back at once or after a
 * countdown. ShowBackgroundAfter works only while they are hidden, so HideBackground has to come
 * first. A second, separate behaviour picks the camera's track at creation.
 */
#include "battle/effects/camera_controller.h"

#include "battle/combat/ingame_controller.h"
#include "battle/views/skin_change.h"
#include "core/ui/screen_fitting.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(CameraController, virtualCamera);
BIND(DollyTrackSelector, normalPath, path43);

namespace {

template <class List>
void SetOverlays(const List& list, bool on) {
  for (const auto& member : list) {
    // Empty entries and members without a SkinChange are passed over.
    if (auto* skin = member ? member->node().template Get<SkinChange>() : nullptr) skin->SetOverlayPower(on);
  }
}

}  // namespace

CameraController* CameraController::Instance() { return Single<CameraController>(); }

void CameraController::SetHiding(bool hiding) {
  if (std::exchange(isHiding, hiding) == hiding) return;
  virtualCamera->SetLayerShown("Background", !hiding);
  const IngameController* battle = IngameController::Instance();
  // Without a battle only the background layer changes.
  if (!battle) return;
  SetOverlays(battle->EnemyCharacterIdentity(), !hiding);
  SetOverlays(battle->AllyCharacterIdentity(), !hiding);
  SetOverlays(battle->AllyPropList(), !hiding);
  SetOverlays(battle->EnemyPropList(), !hiding);
}

void CameraController::ShowBackgroundAfter(float after) {
  // With 2 seconds left, a request for 1 is ignored and one for 3 starts a new countdown.
  if (!isHiding || after <= leftTime) return;
  showBackgroundAfterCoroutine.Stop();
  showBackgroundAfterCoroutine = Start(ShowBackgroundAfterCoroutine(after));
}

Routine CameraController::ShowBackgroundAfterCoroutine(float after) {
  // Counting in the member leftTime lets later requests compare themselves with what is left.
  for (leftTime = after; leftTime > 0;) {
    leftTime -= Time().delta;
    co_await NextFrame();
  }
  ShowBackground();
}

// A 16:9 screen has a ratio of about 1.78 and takes normalPath; 4:3, at about 1.33, takes path43.
void DollyTrackSelector::OnCreate() { node().As<Camera>()->path = ScreenRatio() >= 1.7f ? normalPath : path43; }

}  // namespace lk
