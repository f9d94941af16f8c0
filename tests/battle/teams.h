#pragma once

#include "base/format.h"
#include "core/records/hero.h"

namespace lk {

// Heroes by their number, with a rank that suits the level.
inline HeroList Team(std::initializer_list<int> numbers, int level) {
  HeroList team;
  for (int number : numbers) {
    team.push_back(MakeHero(Format("character_{0:D3}", number), {.Star = 3, .Rank = level / 8, .Level = level},
                            SlotInfoModel::AllAt(level / 8), SkillGrowthInfoModel::AllAt(level)));
  }
  return team;
}

inline HeroList Starters(int level) { return Team({1, 2, 3, 4}, level); }

}  // namespace lk
