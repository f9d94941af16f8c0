#pragma once

#include "engine/animation/pool.h"

namespace lk {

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

}  // namespace lk
