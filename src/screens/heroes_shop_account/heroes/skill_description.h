#pragma once

#include "core/records/hero.h"

// What a hero's skill does, in the player's language.
namespace lk {

// Any number but 2 and 3 means the basic attack.
std::string SkillDescription(const CharacterInstanceModel& hero, int skillNumber);

}  // namespace lk
