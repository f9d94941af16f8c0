/*
 * Moves a node from its local origin at a steady speed and fades its visuals at both ends.
 */
#include "battle/effects/drift.h"

#include "engine/animation/visual.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(Drift, velocity, seconds);

void Drift::LateUpdate() {
  constexpr float kFadeSeconds = 0.2f;
  passed_ += Time().delta;
  node().position = velocity * passed_;
  // With 1 second in all, 0.1 and 0.9 seconds passed both give an alpha of 0.5.
  const float alpha = std::clamp(std::min(passed_, seconds - passed_) / kFadeSeconds, 0.f, 1.f);
  for (const auto& visual : node().Children<Visual>()) visual->color.a = alpha;
}

}  // namespace lk
