#include "battle/combat/prop.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/bind.h"

namespace lk {

// Flashes a prop that takes damage, and rocks the crystal, which has no animation logic of its own.
class PropView : public Behaviour {
  OBJECT(PropView, Behaviour);

 protected:
  void OnCreate() override {
    prop_ = node().Get<Prop>();
    figure_ = node().Get<SkeletonAnimation>();
  }

 private:
  void LateUpdate() override {
    if (std::exchange(seen_damage_, prop_->Damage) == prop_->Damage) return;
    figure_->Flash(kWhite.WithAlpha(0.45f));
    if (prop_->type != PropType::CRYSTAL) return;
    rocking_.Stop();
    figure_->Play(prop_->IsAlive() ? "hit" : "die", false);
    if (prop_->IsAlive()) rocking_ = After(figure_->Length(), [this] { figure_->Play("wait", true); });
  }

  Ref<Prop> prop_;
  Ref<SkeletonAnimation> figure_;
  RoutineHandle rocking_;
  int64_t seen_damage_ = 0;
};

BIND(PropView);

}  // namespace lk
