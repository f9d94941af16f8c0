#pragma once

#include "engine/scene/node.h"

namespace lk {

enum class Ease { Linear, In, Out, InOut, OutBack, OutBounce };
enum class Timing { Scaled, Unscaled };

float Eased(Ease ease, float t);

// Calls `apply` with 0 now, then every frame, and last with exactly 1. Start it, or co_await it:
//   co_await Tween(0.3f, Ease::Out, [this](float t) { panel->alpha = t; });
Routine Tween(float seconds, Ease ease, std::function<void(float)> apply, Timing timing = Timing::Scaled);

// Moves a value of a scene object from where it is to `to`. The tween is that object's routine:
//   TweenTo(*card, card->scale, {1, 1}, 0.2f, Ease::OutBack);
template <class T>
RoutineHandle TweenTo(Object& owner, T& value, std::type_identity_t<T> to, float seconds, Ease ease = Ease::Out,
                      Timing timing = Timing::Scaled) {
  auto apply = [&value, from = value, to](float t) { value = from + (to - from) * t; };
  return owner.Start(Tween(seconds, ease, apply, timing));
}

// Endless decoration for a layout: <Motion kind="bob" amount="8" period="2"/>. "pop" plays once each time the node
// is switched on.
class Motion : public Behaviour {
  OBJECT(Motion, Behaviour);

  enum class Kind { Bob, Slide, Pulse, Spin, Sway, Glow, Pop };
  friend const char* ChoiceNames(Kind) { return "bob slide pulse spin sway glow pop"; }

  Kind kind = Kind::Bob;
  float amount = 8;  // Units, degrees or a share, by the kind.
  float period = 2;
  float phase = 0;  // In periods; for "pop", the delay in seconds.

 protected:
  void OnActiveChanged(bool) override { passed_ = 0; }

 private:
  void LateUpdate() override;

  float passed_ = 0;
};

}  // namespace lk
