/*
 * Compares the prop's damage with the last value seen on each late update, and reacts only to a
 * change.
 */
#include "battle/views/prop_view.h"

#include "battle/combat/prop.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/bind.h"

namespace lk {

BIND(PropView);

void PropView::OnCreate() {
  prop_ = node().Get<Prop>();
  figure_ = node().Get<SkeletonAnimation>();
}

void PropView::LateUpdate() {
  if (std::exchange(seen_damage_, prop_->Damage) == prop_->Damage) return;
  figure_->Flash(kWhite.WithAlpha(0.45f));
  if (prop_->type != PropType::CRYSTAL) return;
  // Otherwise the return to "wait" left from an earlier hit would cut this animation short.
  rocking_.Stop();
  figure_->Play(prop_->IsAlive() ? "hit" : "die", false);
  if (prop_->IsAlive()) rocking_ = After(figure_->Length(), [this] { figure_->Play("wait", true); });
}

}  // namespace lk
