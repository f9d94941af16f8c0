#pragma once

#include "engine/animation/pool.h"

namespace lk {

// Flies in a straight line, and bursts where its time is up.
class Projectile : public PoolListener {
  OBJECT(Projectile, PoolListener);

  // The distances to cover in its flight time.
  void SetSpeed(float x, float z);
  void OnSpawn() override;
  void OnDespawn() override;

 private:
  void Update() override;

  std::string hitEffect;
  float xSpeed = 0, zSpeed = 0;
  float projectileDestroyDelay = 0.25f;
  float flight_left_ = 0;
};

}  // namespace lk
