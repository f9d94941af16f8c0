/*
 * Small per-frame behaviours for a scene: one scrolls a map layer, another lets held keys change
 * the global time scale.
 */
#include "battle/effects/scene_behaviours.h"

#include "engine/animation/map_scene.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"

namespace lk {

BIND(BackgroundAnimation, speed);
BIND(RotationPerFrame, rotPerFrame);
BIND(TimeController, difference);
BIND(RemoveCollider);
BIND(ScreenCapture);

void BackgroundAnimation::OnCreate() { targetMaterial = node().Get<MapLayer>(); }

void BackgroundAnimation::Update() {
  currentOffset += speed * Time().delta;
  // Whole units are dropped so the offset stays small: 1.02 becomes 0.02.
  if (currentOffset < -1) currentOffset += 1;
  if (currentOffset > 1) currentOffset -= 1;
  targetMaterial->scrollOffset = currentOffset;
}

void TimeController::Update() {
  const Input& input = Input::Current();
  float scale = Time().scale;
  if (input.IsHeld('a')) scale -= difference;
  if (input.IsHeld('s')) scale += difference;
  // Tested last, so the reset wins over the other two keys, which cancel each other when held
  // together.
  if (input.IsHeld('d')) scale = 1;
  Time().scale = std::max(scale, 0.f);
}

}  // namespace lk
