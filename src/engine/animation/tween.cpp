/*
 * Runs changes over time: a coroutine feeds eased progress to a callback once a frame, and a
 * behaviour rewrites one property of its node from the time passed since its active state last
 * changed.
 */
#include "engine/animation/tween.h"

#include "engine/scene/bind.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace lk {

BIND(Motion, kind, amount, period, phase);

float Eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Passes 1 and comes back: t = 0.7 leaves 0.3 and gives about 1.08.
    case Ease::OutBack: return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::OutBounce: return 1 - std::abs(std::cos(t * t * 2.5f * kPi)) * left * left;
  }
  return t;
}

Routine Tween(float seconds, Ease ease, std::function<void(float)> apply, Timing timing) {
  for (float passed = 0; passed < seconds; passed += timing == Timing::Scaled ? Time().delta : Time().unscaled_delta) {
    apply(Eased(ease, passed / seconds));
    co_await NextFrame();
  }
  // The loop ends before progress reaches 1, so the end value is set here; with 0 seconds this is
  // the only call.
  apply(1);
}

void Motion::LateUpdate() {
  passed_ += Time().delta;
  const float cycles = passed_ / period + phase, wave = std::sin(cycles * 2 * kPi);
  Node& target = node();
  switch (kind) {
    case Kind::Bob: target.position.y = wave * amount; break;
    case Kind::Slide: target.position.x = wave * amount; break;
    case Kind::Pulse: target.scale = Vec2{1, 1} * (1 + wave * amount); break;
    case Kind::Spin: target.angles.z = std::fmod(cycles, 1.f) * 360; break;
    case Kind::Sway: target.angles.z = wave * amount; break;
    case Kind::Glow:
      // An amount of 0.4 moves alpha between 0.6 and 1.
      if (auto* widget = target.As<Widget>()) widget->alpha = 1 - amount * (wave + 1) / 2;
      break;
    case Kind::Pop:
      target.scale = Vec2{1, 1} * Eased(Ease::OutBack, std::clamp((passed_ - phase) / period, 0.f, 1.f));
      break;
  }
}

}  // namespace lk
