/*
 * Drives the glow through its fade value, up in a quarter of a second and down in half a second.
 */
#include "screens/common/upgrade_glow.h"

#include "engine/ui/ui.h"

namespace lk {

BIND(UpgradeGlow);

void UpgradeGlow::Play(Color light) {
  // Ends a running routine, which would otherwise write the fade as well, and switches the
  // children off so that switching them on counts as a change.
  Stop();
  tint = light;
  for (const auto& child : children()) child->SetActive(true);
  Start(RiseAndFall());
}

void UpgradeGlow::Play(const Sprite& picture) {
  SetSprite(picture);
  Play(kWhite);
}

void UpgradeGlow::Stop() {
  StopRoutines();
  fade = 0;
  for (const auto& child : children()) child->SetActive(false);
}

Routine UpgradeGlow::RiseAndFall() {
  co_await Tween(0.25f, Ease::Linear, [this](float t) { fade = t; });
  co_await Tween(0.5f, Ease::Linear, [this](float t) { fade = 1 - t; });
}

}  // namespace lk
