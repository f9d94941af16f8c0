#pragma once

#include "core/records/hero.h"

// Which gear a hero wears in a slot, and the ids and marks of its levels.
namespace lk {

std::string GearIdOf(const CharacterInstanceModel& hero, ItemSlotType slot);
// How many of the hero's gears stand at that level.
int GearsAtLevel(const CharacterInstanceModel& hero, int level);
// Of a gear level or a rank: from 1 to 5.
int TierOf(int level);
// The id of a gear's name and picture: "gear_sword_03".
std::string GetConvertedId(std::string_view basicItemId, int upgradeLevel);
// The step within the tier, "+2", or nothing on its first level.
std::string GetEquipmentUpgradeValueInfo(int upgradeLevel);

}  // namespace lk
