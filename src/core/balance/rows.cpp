/*
 * Works out what the rows do not store outright: full gear ids, skill power, and one monster or
 * one wave picked out of flat, numbered columns. An unknown slot name gives nothing, while a gear
 * slot or a wave index out of range throws.
 */
#include "core/balance/rows.h"

#include <algorithm>

namespace lk {
namespace {

// The bound of 2^61 on either side keeps the cast defined for huge values, and lets Power add two
// results without overflowing int64_t.
int64_t TruncateToInt64(float value) { return static_cast<int64_t>(std::clamp(value, -0x1p61f, 0x1p61f)); }

}  // namespace

std::string CharacterGrowthInfoModel::GearId(ItemSlotType slot) const {
  return "gear_" + *std::array{&S1, &S2, &S3, &S4, &S5, &S6}.at(static_cast<int>(slot));
}

int SkillInfoModel::Power(int atkValue, int levelValue) const {
  return static_cast<int>(Power(int64_t{atkValue}, levelValue));
}

int64_t SkillInfoModel::Power(int64_t atkValue, int levelValue) const {
  // Each term loses its fraction before the sum: factors 1.5 and 2.5 with an attack of 101 and a
  // level value of 3 give 151 + 7 = 158, not 159. As a float, an attack above 2^24 may already be
  // rounded.
  return TruncateToInt64(ATKFactor * static_cast<float>(atkValue)) +
         TruncateToInt64(LevelFactor * static_cast<float>(levelValue));
}

std::optional<DungeonMob> DungeonMobInfoModel::Mob(std::string_view slotName) const {
  if (slotName == "Slot1") return DungeonMob{Slot1, Slot1StartRank, Slot1EndRank, Slot1StartLevel, Slot1EndLevel};
  if (slotName == "Slot2") return DungeonMob{Slot2, Slot2StartRank, Slot2EndRank, Slot2StartLevel, Slot2EndLevel};
  if (slotName == "Slot3") return DungeonMob{Slot3, Slot3StartRank, Slot3EndRank, Slot3StartLevel, Slot3EndLevel};
  if (slotName == "Slot4") return DungeonMob{Slot4, Slot4StartRank, Slot4EndRank, Slot4StartLevel, Slot4EndLevel};
  if (slotName == "Slot5") return DungeonMob{Slot5, Slot5StartRank, Slot5EndRank, Slot5StartLevel, Slot5EndLevel};
  if (slotName == "Slot6") return DungeonMob{Slot6, Slot6StartRank, Slot6EndRank, Slot6StartLevel, Slot6EndLevel};
  return std::nullopt;
}

std::array<std::string, 4> DungeonMobPatternInfoModel::Wave(int index) const {
  if (index == 0) return {Wave1Position1, Wave1Position2, Wave1Position3, Wave1Position4};
  if (index == 1) return {Wave2Position1, Wave2Position2, Wave2Position3, Wave2Position4};
  if (index == 2) return {Wave3Position1, Wave3Position2, Wave3Position3, Wave3Position4};
  throw std::out_of_range("A floor has three waves");
}

}  // namespace lk
