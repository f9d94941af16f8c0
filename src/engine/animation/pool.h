#pragma once

#include <map>
#include <optional>

#include "engine/scene/node.h"

namespace lk {

// The root of a layout whose copies come from the pool.
class Pooled : public Node {
  OBJECT(Pooled, Node);

  // Replaces the time set before.
  void ReturnAfter(float seconds);
  void Despawn();
  // The rotation that its layout gives it.
  Vec3 TemplateAngles() const { return template_angles_; }

  float lifetime = 1;  // 0: it stays until it is told.

 private:
  friend class Pool;

  RoutineHandle timer_;
  Vec3 template_angles_;
};

// A behaviour on a Pooled node that wants to hear of its comings and goings.
class PoolListener : public Behaviour {
  OBJECT(PoolListener, Behaviour);

  virtual void OnSpawn() {}
  virtual void OnDespawn() {}
};

// Keeps the copies of short-lived layouts for reuse. It makes one only when all it has are out.
class Pool : public Node {
  OBJECT(Pool, Node);

  static Pool* Instance();

  // Nothing when there is no such layout. Without a rotation the copy has that of its layout.
  Pooled* Spawn(const std::string& layout, Vec3 at, std::optional<Vec3> rotation = {});

 private:
  Pooled* FreeCopy(const std::string& layout);

  std::map<std::string, std::vector<Ref<Pooled>>> copies_;
};

}  // namespace lk
