#pragma once

#include "engine/animation/particles.h"

namespace lk {

// Spawns effects where the particles of its node strike the ground.
class ParticleCollisionSpawner : public Behaviour {
  OBJECT(ParticleCollisionSpawner, Behaviour);

 protected:
  void OnStart() override;

 private:
  void OnParticleCollision(const std::vector<Particles::Collision>& collisionEvents);

  std::vector<std::string> EffectsOnCollision;
  float Offset = 0;
  bool UseFirePointRotation = false;
  bool DestroyMainEffect = true;
  Ref<Particles> part;
};

}  // namespace lk
