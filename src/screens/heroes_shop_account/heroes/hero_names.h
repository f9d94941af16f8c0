#pragma once

#include "core/records/hero.h"

// The names that the hero screens show.
namespace lk {

std::string StatNameOf(StatType stat);
// "+3 Rowan"
std::string RankedName(const CharacterInstanceModel& hero);

}  // namespace lk
