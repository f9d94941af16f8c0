/*
 * Turns a dungeon and floor number into the id under which the floor's stars are kept, and looks
 * them up.
 */
#include "core/records/dungeon.h"

#include "base/format.h"

namespace lk {

std::string DungeonClearId(int dungeonIndex, int floorIndex) {
  return Format("{0:D2}_{1:D2}", dungeonIndex, floorIndex);
}

int DungeonClearInfoListModel::StarOf(int dungeonIndex, int floorIndex) const {
  const auto* clear = FindById(ClearInfoList, DungeonClearId(dungeonIndex, floorIndex));
  return clear ? clear->Star : 0;
}

}  // namespace lk
