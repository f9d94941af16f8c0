#pragma once

#include "core/records/hero.h"

namespace lk {

// What the player can raise right now, by the cached state. These decide the red dots.
bool IsAvailableUpgradeEquipment(const CharacterInstanceModel& hero, ItemSlotType slot);
bool IsAvailableUpgradeAnyEquipment(const CharacterInstanceModel& hero);
bool IsAvailableUpgradeLevel(const CharacterInstanceModel& hero);
bool IsAvailableUpgradeSkill(const CharacterInstanceModel& hero);
bool IsAvailableUpgradeStar(const CharacterInstanceModel& hero);
bool IsAvailableUpgrade(const CharacterInstanceModel& hero);

int ExpRoomOf(const CharacterInstanceModel& hero);
// How many of the hero's gears stand at that level.
int GearsAtLevel(const CharacterInstanceModel& hero, int level);
std::string GearIdOf(const CharacterInstanceModel& hero, ItemSlotType slot);
// The catalog's heroes, without the hidden ones that the player does not own.
HeroList ListedHeroes();

// Of a gear level or a rank: from 1 to 5.
int TierOf(int level);
// The id of a gear's name and picture: "gear_sword_03".
std::string GetConvertedId(std::string_view basicItemId, int upgradeLevel);
// The step within the tier, "+2", or nothing on its first level.
std::string GetEquipmentUpgradeValueInfo(int upgradeLevel);

std::string StatNameOf(StatType stat);
// "+3 Rowan"
std::string RankedName(const CharacterInstanceModel& hero);
// Any number but 2 and 3 means the basic attack.
std::string SkillDescription(const CharacterInstanceModel& hero, int skillNumber);

}  // namespace lk
