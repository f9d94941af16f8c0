/*
 * Builds the monsters of a floor's waves from two tables. The monster row gives who stands in each
 * slot and the range of their levels and ranks; the pattern row gives the slots of a wave. An
 * effective floor picks the pattern and sets how far into those ranges the monsters are.
 */
#include "core/balance/dungeon_enemies.h"

#include "base/format.h"
#include "base/geometry.h"
#include "core/balance/balance_tables.h"
#include "core/balance/required_row.h"

namespace lk {
namespace {

// A monster has its last level and rank on this floor.
constexpr float kTopFloor = 15;

// The floor of a normal dungeon whose pattern and strength this one borrows.
int EffectiveFloor(const DungeonFloor& floor) {
  constexpr int kSpecialFloors[] = {1, 7, 15, 3, 15, 7, 15, 7, 11, 15};
  // Hard floor 2 borrows from floor 10; special floor 4 borrows from floor 3, and one past the
  // table from floor 1.
  if (floor.IsHard) return floor.Floor * 5;
  if (!floor.IsSpecial) return floor.Floor;
  return floor.Floor >= 1 && floor.Floor <= std::ssize(kSpecialFloors) ? kSpecialFloors[floor.Floor - 1] : 1;
}

int Between(int first, int last, float share) {
  return static_cast<int>(Lerp(static_cast<float>(first), static_cast<float>(last), share));
}

}  // namespace

std::string DungeonMonsterRowId(const DungeonFloor& floor) {
  if (!floor.IsSpecial) return Format("dungeon_{0:D2}", floor.Dungeon);
  // Dungeon 1 uses rows 1, 3, 5 and 7 as its floors go up, and dungeon 2 rows 2, 4, 6 and 8.
  const int stretch = floor.Floor <= 3 ? 0 : floor.Floor <= 5 ? 2 : floor.Floor <= 7 ? 4 : 6;
  return Format("special_{0:D2}", floor.Dungeon + stretch);
}

HeroList DungeonWave(const DungeonFloor& floor, int wave) {
  const std::string rowId = DungeonMonsterRowId(floor);
  const DungeonMobInfoModel& row = RequiredRow(Balance().GetDungeonMobInfo(rowId), rowId);
  const int effective = EffectiveFloor(floor);
  const float share = static_cast<float>(effective) / kTopFloor;
  HeroList monsters;
  for (const std::string& slot :
       Balance().GetDungeonMobPatternInfo(0, effective).Wave(wave == 1 || wave == 2 ? wave - 1 : 2)) {
    // A slot with no monster of its own is filled from Slot6.
    const DungeonMob mob = row.Mob(slot).value_or(*row.Mob("Slot6"));
    const int star = RequiredRow(Balance().GetCharacterGrowth(mob.CharacterId), mob.CharacterId).StartStar();
    int level = Between(mob.StartLevel, mob.EndLevel, share) * (floor.IsHard ? 2 : 1);
    // The cap has to follow the doubling: a hard floor's level 60 becomes 120, then 99 up to
    // dungeon 8.
    if (!floor.IsSpecial) level = std::min(level, floor.Dungeon <= 8 ? 99 : 129);
    const int rank = Between(mob.StartRank, mob.EndRank, share);
    monsters.push_back(MakeHero(mob.CharacterId, {.Star = star, .Rank = rank, .Level = level},
                                SlotInfoModel::AllAt(rank), SkillGrowthInfoModel::AllAt(level)));
  }
  return monsters;
}

std::vector<HeroList> DungeonWaves(const DungeonFloor& floor) {
  std::vector<HeroList> waves;
  for (int wave = 1; wave <= kDungeonWaveCount; ++wave) waves.push_back(DungeonWave(floor, wave));
  return waves;
}

}  // namespace lk
