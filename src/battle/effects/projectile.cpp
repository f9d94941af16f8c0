/*
 * Carries a pooled node over a set distance in a set time; its return to the pool sets off the hit
 * effect at the place it reached.
 */
#include "battle/effects/projectile.h"

#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(Projectile, hitEffect, projectileDestroyDelay);

void Projectile::SetSpeed(float x, float z) {
  xSpeed = x / projectileDestroyDelay;
  zSpeed = z / projectileDestroyDelay;
}

void Projectile::OnSpawn() {
  flight_left_ = projectileDestroyDelay;
  node().As<Pooled>()->ReturnAfter(projectileDestroyDelay);
}

void Projectile::OnDespawn() { Pool::Instance()->Spawn(hitEffect, node().WorldPosition(), Vec3{}); }

void Projectile::Update() {
  // A long last frame must not carry it past its receiver.
  const float seconds = std::min(Time().delta, flight_left_);
  // With 0.01 seconds left, a frame of 0.03 moves it for 0.01 only.
  flight_left_ -= seconds;
  node().position += Vec3{xSpeed, 0, zSpeed} * seconds;
}

}  // namespace lk
