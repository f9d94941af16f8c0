/*
 * Turns each particle strike into pooled effects. Starting up hooks a callback into the node's
 * particles, and from then on each collision spawns every listed effect, lifted off the surface
 * and turned by LookAngles.
 */
#include "battle/effects/particle_collision_spawner.h"

#include "engine/animation/pool.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(ParticleCollisionSpawner, EffectsOnCollision, Offset, UseFirePointRotation, DestroyMainEffect);

namespace {

// The angles that turn +z into this direction.
Vec3 LookAngles(Vec3 way) {
  return Vec3{-std::atan2(way.y, std::hypot(way.x, way.z)), std::atan2(way.x, way.z), 0} * (180 / kPi);
}

}  // namespace

void ParticleCollisionSpawner::OnStart() {
  part = node().Get<Particles>();
  part->on_collision = [this](const auto& collisions) { OnParticleCollision(collisions); };
}

void ParticleCollisionSpawner::OnParticleCollision(const std::vector<Particles::Collision>& collisionEvents) {
  for (const auto& [point, normal] : collisionEvents) {
    const Vec3 at = point + normal * Offset;
    // The effects face either this node or away from the surface. The second direction comes out
    // as normal * (1 - Offset), so it follows the normal while Offset is below 1.
    const Vec3 look_at = UseFirePointRotation ? node().WorldPosition() : point + normal;
    for (const std::string& effect : EffectsOnCollision) Pool::Instance()->Spawn(effect, at, LookAngles(look_at - at));
  }
}

}  // namespace lk
