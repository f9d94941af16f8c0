/*
 * Defines the numbered kinds that the records share, with the counts and lookup tables that rest
 * on their order. Several of the enums serve as array indexes, so a change of order also changes
 * which gear, stat or potion id is picked.
 */
#pragma once

#include <array>

namespace lk {

// These travel as their numbers, so the order of each is fixed.

enum class SlotType {
  NONE,
  DUNGEON,
  ARENA,
  ARENA_DEFENCE,
  ARENA_GUILD,
  RAID_GUILD,
  MINE_1,
  MINE_2,
  MINE_3,
  MINE_4,
  TOWER,
  CHAMPION_ARENA_1,
  CHAMPION_ARENA_2,
  CHAMPION_ARENA_3,
  CHAMPION_ARENA_DEFENCE_1,
  CHAMPION_ARENA_DEFENCE_2,
  CHAMPION_ARENA_DEFENCE_3,
  TRADE_1,
  TRADE_2
};
// 0 to 5 pick Slot1 to Slot6 of a SlotInfoModel.
enum class ItemSlotType { MainWeapon, SubWeapon, Costume, Helmet, Accessory, Relic };
enum class ExpPotionType { SMALL, NORMAL, BIG };
enum class VirtualServerType { GLOBAL, KOREAN, JAPANESE, CHINESE };
enum class GoodsPriceType { FREE, CASH, GEM, GOLD };
enum class TempleType { PATK, MATK, PDEF, MDEF, HP };
enum class LanguageDataType { ENTITY, UI, NARRATIVE };
enum class PromotionType { PACKAGE, NOTICE, CROSSBANNER };
enum class UpgradeType { GEAR_UP, EXP_UP, SKILL_UP, STAR_UP };
// HP and HPRE have to stay in front of SPRE, because the power sum takes these two apart and loops
// from SPRE to the end.
enum class StatType { HP, HPRE, SPRE, PATK, PDEF, MATK, MDEF, CRI, FLEE, HIT };

// Written by hand, so they have to be changed together with the enums above.
inline constexpr int kGearSlotCount = 6, kSkillCount = 3, kTempleCount = 5, kStatCount = 10;
// What each temple raises.
inline constexpr std::array kTempleStats = {StatType::PATK, StatType::MATK, StatType::PDEF, StatType::MDEF,
                                            StatType::HP};

inline const char* ExpPotionItemId(ExpPotionType type) {
  // In the order of ExpPotionType, whose number is the index: NORMAL is 1 and gives
  // "exp_potion_normal".
  constexpr const char* kIds[] = {"exp_potion_small", "exp_potion_normal", "exp_potion_big"};
  return kIds[static_cast<int>(type)];
}

}  // namespace lk
