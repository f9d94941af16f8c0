#pragma once

#include "engine/scene/object.h"

namespace lk {

class Prop;
class SkeletonAnimation;

// Flashes a prop that takes damage, and rocks the crystal, which has no animation logic of its own.
class PropView : public Behaviour {
  OBJECT(PropView, Behaviour);

 protected:
  void OnCreate() override;

 private:
  void LateUpdate() override;

  Ref<Prop> prop_;
  Ref<SkeletonAnimation> figure_;
  RoutineHandle rocking_;
  int64_t seen_damage_ = 0;
};

}  // namespace lk
