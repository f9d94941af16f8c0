#pragma once

#include "core/records/hero.h"

// Which heroes the hero list shows, and what the player can raise right now by the cached state: the red dots.
namespace lk {

// The catalog's heroes, without the hidden ones that the player does not own.
HeroList ListedHeroes();

// These decide the red dots.
bool IsAvailableUpgradeEquipment(const CharacterInstanceModel& hero, ItemSlotType slot);
bool IsAvailableUpgradeAnyEquipment(const CharacterInstanceModel& hero);
bool IsAvailableUpgradeLevel(const CharacterInstanceModel& hero);
bool IsAvailableUpgradeSkill(const CharacterInstanceModel& hero);
bool IsAvailableUpgradeStar(const CharacterInstanceModel& hero);
bool IsAvailableUpgrade(const CharacterInstanceModel& hero);
int ExpRoomOf(const CharacterInstanceModel& hero);
// Whether useCount potions of the kind are owned, and their addExp fits the leftTotalExp that the hero can still take.
bool IsAvailavePotionUseButton(ExpPotionType potionType, int useCount, int leftTotalExp, int addExp);

}  // namespace lk
