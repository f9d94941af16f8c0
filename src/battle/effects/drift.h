#pragma once

#include "base/geometry.h"
#include "engine/scene/object.h"

namespace lk {

// Carries its node along for as long as an effect lasts, fading the figures and pictures below it in and out.
class Drift : public Behaviour {
  OBJECT(Drift, Behaviour);

 protected:
  void OnActiveChanged(bool) override { passed_ = 0; }

 private:
  void LateUpdate() override;

  Vec3 velocity;
  float seconds = 1;
  float passed_ = 0;
};

}  // namespace lk
