#pragma once

#include "core/balance/dungeon_floor.h"
#include "core/records/hero.h"

namespace lk {

inline constexpr int kDungeonWaveCount = 3;

// The row of the monster table that a floor's monsters come from: "dungeon_03", or for a special floor the row of its
// stretch of floors ("special_05").
std::string DungeonMonsterRowId(const DungeonFloor& floor);

// The four monsters of one wave of a floor, from 1; any later wave is the last. Both the battle and the backend make
// them here, so that what the backend holds a clear against is what the battle fought. Throws when the tables lack a
// row.
HeroList DungeonWave(const DungeonFloor& floor, int wave);
std::vector<HeroList> DungeonWaves(const DungeonFloor& floor);

}  // namespace lk
