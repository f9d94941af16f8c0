/*
 * Moves and times the parts of an effect. A projectile covers a given distance in a fixed time and
 * leaves its hit effect where it returns to the pool, a field scatters copies on a timed routine,
 * a drifting node fades in and out, and particle strikes spawn further effects. Being spawned by
 * the pool starts the first two.
 */
#include "battle/effects/effect_parts.h"

#include "base/random.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(Projectile, hitEffect, projectileDestroyDelay);
BIND(SpawnField, spawnItem, spawnFieldSize);
BIND(Drift, velocity, seconds);
BIND(ParticleCollisionSpawner, EffectsOnCollision, Offset, UseFirePointRotation, DestroyMainEffect);

namespace {

// The angles that turn +z into this direction.
Vec3 LookAngles(Vec3 way) {
  // Upward is a negative pitch: {0, 1, 0} gives -90 about x, while {1, 0, 0} gives 90 about y.
  return Vec3{-std::atan2(way.y, std::hypot(way.x, way.z)), std::atan2(way.x, way.z), 0} * (180 / kPi);
}

}  // namespace

void Projectile::SetSpeed(float x, float z) {
  // A distance of 2 over the default 0.25 seconds gives a speed of 8. OnSpawn leaves the speeds
  // alone, so a reused projectile keeps its last ones until this is called again.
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
  flight_left_ -= seconds;
  node().position += Vec3{xSpeed, 0, zSpeed} * seconds;
}

Vec3 SpawnField::GetRandomPosition() const {
  const auto around = [](float reach) { return GlobalRandom().Range(-reach, reach); };
  return node().WorldPosition() + Vec3{around(spawnFieldSize.x), around(spawnFieldSize.y), around(spawnFieldSize.z)};
}

Routine SpawnField::FireCoroutine() {
  struct Burst {
    float pause;
    int items;
  };
  static constexpr Burst kBursts[] = {{0.1f, 1}, {0.2f, 2}, {0.1f, 1}};
  // Four beats of 1, 2 and 1 items make 4 + 8 + 4 = 16 copies.
  for (const Burst& burst : kBursts) {
    co_await Seconds(burst.pause);
    for (int beat = 0; beat < 4; ++beat) {
      co_await Seconds(0.05f);
      for (int i = 0; i < burst.items; ++i) Pool::Instance()->Spawn(spawnItem, GetRandomPosition(), Vec3{});
    }
  }
}

void Drift::LateUpdate() {
  constexpr float kFadeSeconds = 0.2f;
  passed_ += Time().delta;
  node().position = velocity * passed_;
  // The nearer end of the life sets the alpha: with a life of 1 second, 0.1 gives 0.5 and 0.95
  // gives 0.25. Past the end it stays at 0.
  const float alpha = std::clamp(std::min(passed_, seconds - passed_) / kFadeSeconds, 0.f, 1.f);
  for (const auto& visual : node().Children<Visual>()) visual->color.a = alpha;
}

void ParticleCollisionSpawner::OnStart() {
  part = node().Get<Particles>();
  part->on_collision = [this](const auto& collisions) { OnParticleCollision(collisions); };
}

void ParticleCollisionSpawner::OnParticleCollision(const std::vector<Particles::Collision>& collisionEvents) {
  for (const auto& [point, normal] : collisionEvents) {
    const Vec3 at = point + normal * Offset;
    const Vec3 look_at = UseFirePointRotation ? node().WorldPosition() : point + normal;
    for (const std::string& effect : EffectsOnCollision) Pool::Instance()->Spawn(effect, at, LookAngles(look_at - at));
  }
}

}  // namespace lk
