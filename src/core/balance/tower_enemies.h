#pragma once

#include "core/balance/mode_tables.h"
#include "core/records/hero.h"

namespace lk {

// The four who hold a tower floor. Their gear is at their rank and their skills are at their level.
inline HeroList TowerEnemies(const TowerMobInfoModel& row) {
  const auto enemy = [&](const std::string& id, int rank, int star) {
    return MakeHero(id, {.Star = star, .Rank = rank, .Level = row.Level}, SlotInfoModel::AllAt(rank),
                    SkillGrowthInfoModel::AllAt(row.Level));
  };
  return {enemy(row.Slot1, row.Slot1Rank, row.Slot1Star), enemy(row.Slot2, row.Slot2Rank, row.Slot2Star),
          enemy(row.Slot3, row.Slot3Rank, row.Slot3Star), enemy(row.Slot4, row.Slot4Rank, row.Slot4Star)};
}

}  // namespace lk
