/*
 * Hands out copies of layouts and takes them back by switching them off, so an inactive copy
 * counts as free. Spawn finds or makes one, sets it up and switches it on; Despawn, called by hand
 * or by the timer, ends its stay.
 */
#include "engine/animation/pool.h"

#include "engine/scene/bind.h"
#include "engine/scene/layout.h"
#include "engine/scene/world.h"

namespace lk {

BIND(Pooled, lifetime);
BIND(Pool);

namespace {

void Notify(Pooled& copy, void (PoolListener::*notice)()) {
  for (const auto& behaviour : copy.behaviours()) {
    if (auto* listener = behaviour->As<PoolListener>()) (listener->*notice)();
  }
}

}  // namespace

void Pooled::ReturnAfter(float seconds) {
  timer_.Stop();
  timer_ = After(seconds, [this] { Despawn(); });
}

void Pooled::Despawn() {
  // A second call does nothing, so listeners hear of each return once.
  if (!IsActive()) return;
  Notify(*this, &PoolListener::OnDespawn);
  SetActive(false);
}

Pool* Pool::Instance() { return Single<Pool>(); }

Pooled* Pool::Spawn(const std::string& layout, Vec3 at, std::optional<Vec3> rotation) {
  Pooled* copy = FreeCopy(layout);
  if (!copy) return nullptr;
  copy->SetWorldPosition(at);
  // Set in either case, because a reused copy still has the rotation of its last use.
  copy->angles = rotation.value_or(copy->template_angles_);
  copy->SetActive(true);
  if (copy->lifetime > 0) copy->ReturnAfter(copy->lifetime);
  // Listeners hear last, so OnSpawn finds the copy placed and may replace its return time.
  Notify(*copy, &PoolListener::OnSpawn);
  return copy;
}

Pooled* Pool::FreeCopy(const std::string& layout) {
  if (layout.empty()) return nullptr;
  auto& copies = copies_[layout];
  for (Pooled* copy : copies) {
    if (copy && !copy->IsActive()) return copy;
  }
  if (!HasLayout(layout)) return nullptr;
  Pooled& made = Add<Pooled>(layout);
  // Saved before Spawn can overwrite the angles that the layout gave.
  made.template_angles_ = made.angles;
  return copies.emplace_back(&made);
}

}  // namespace lk
