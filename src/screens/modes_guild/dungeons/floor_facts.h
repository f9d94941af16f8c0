#pragma once

#include "core/balance/dungeon_floor.h"

// What the dungeon screens read about a floor from the cache, the tables and the device.
namespace lk {

// Today's tries of a hard or special floor. One that the backend did not list shows the default allowance, all left.
struct DailyTries {
  int allowed = 0, left = 0;
  bool isListed = false;
};
DailyTries TriesOf(const DungeonFloor& floor);

// The three waves; none, with a warning, when the tables cannot make them.
std::vector<HeroList> EnemiesOf(const DungeonFloor& floor);
// The last wave's monster at a place, from 0; "" where there is none.
std::string LastWaveMonster(const std::vector<HeroList>& waves, size_t place);
// The picture of the place where it is fought.
std::string SceneryOf(const DungeonFloor& floor);
// "Firefly Woods - 3".
std::string FloorTitle(const DungeonFloor& floor);

// The dungeon that was last played in a mode, or else the highest one that is open.
int RecentDungeon(bool isHard);
void RememberDungeon(const DungeonFloor& floor);

}  // namespace lk
