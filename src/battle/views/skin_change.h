#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace lk {

class SkeletonAnimation;

// Dresses the figure that carries it, and tints it with the light of the map.
class SkinChange : public Behaviour {
  OBJECT(SkinChange, Behaviour);

  void Apply(Sprite picture) { Start(DelayApply(picture)); }
  void SetOverlayPower(bool isOn);

 protected:
  void OnCreate() override;

 private:
  Routine DelayApply(Sprite picture);

  Ref<SkeletonAnimation> animationToUse;
};

}  // namespace lk
