#pragma once

#include "engine/animation/particles.h"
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

// Scatters sixteen copies of an effect over a box, in three bursts.
class SpawnField : public PoolListener {
  OBJECT(SpawnField, PoolListener);

  void OnSpawn() override { Start(FireCoroutine()); }
  Vec3 GetRandomPosition() const;

 private:
  Routine FireCoroutine();

  std::string spawnItem;
  Vec3 spawnFieldSize;  // Half the box.
};

// Carries its node along for as long as an effect lasts, fading the figures and pictures below it in and out.
class Drift : public Behaviour {
  OBJECT(Drift, Behaviour);

 protected:
  void OnActiveChanged(bool) override { passed_ = 0; }

 private:
  void LateUpdate() override;

  Vec3 velocity;
  float seconds = 1;
  float passed_ = 0;
};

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
