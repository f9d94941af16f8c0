/*
 * Spawns copies of one pooled effect at random points around its node, on a routine that starts
 * each time the pool hands the node out.
 */
#include "battle/effects/spawn_field.h"

#include "base/random.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(SpawnField, spawnItem, spawnFieldSize);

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
  for (const Burst& burst : kBursts) {
    // This pause adds to the first beat's 0.05, so the first copy appears after about 0.15
    // seconds.
    co_await Seconds(burst.pause);
    for (int beat = 0; beat < 4; ++beat) {
      co_await Seconds(0.05f);
      for (int i = 0; i < burst.items; ++i) Pool::Instance()->Spawn(spawnItem, GetRandomPosition(), Vec3{});
    }
  }
}

}  // namespace lk
