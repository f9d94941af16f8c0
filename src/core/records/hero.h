#pragma once

#include <array>
#include <memory>

#include "base/record.h"
#include "core/records/enums.h"
#include "core/records/temple.h"

namespace lk {

inline constexpr int kMaxStar = 5, kMaxSubStar = 3;

// Star and Level count from 1, Rank from 0.
struct GrowthInfoModel {
  int Star = 0, SubStar = 0, Rank = 0, Level = 0, Exp = 0;
  RECORD(GrowthInfoModel, Star, SubStar, Rank, Level, Exp);
};

// The upgrade levels of the six gears.
struct SlotInfoModel {
  int Slot1 = 0, Slot2 = 0, Slot3 = 0, Slot4 = 0, Slot5 = 0, Slot6 = 0;
  RECORD(SlotInfoModel, Slot1, Slot2, Slot3, Slot4, Slot5, Slot6);

  static SlotInfoModel AllAt(int level) { return {level, level, level, level, level, level}; }
  std::array<int, kGearSlotCount> Levels() const { return {Slot1, Slot2, Slot3, Slot4, Slot5, Slot6}; }
  int& operator[](ItemSlotType slot);
  int operator[](ItemSlotType slot) const { return Levels().at(static_cast<int>(slot)); }
};

struct SkillGrowthInfoModel {
  int Skill1Level = 0, Skill2Level = 0, Skill3Level = 0;
  RECORD(SkillGrowthInfoModel, Skill1Level, Skill2Level, Skill3Level);

  static SkillGrowthInfoModel AllAt(int level) { return {level, level, level}; }
  // By index from 0.
  int& operator[](int index);
  int operator[](int index) const { return std::array{Skill1Level, Skill2Level, Skill3Level}.at(index); }
};

using StatBlock = std::array<int, kStatCount>;  // In StatType order.

// One hero or monster. Stats come from the thread's current tables (core/balance/rules_context.h); asking for them
// throws std::out_of_range when a table lacks a row that they need.
class CharacterInstanceModel {
 public:
  std::string CharacterId;
  GrowthInfoModel GrowthInfo;
  SlotInfoModel SlotInfo;
  SkillGrowthInfoModel SkillGrowthInfo;
  RECORD(CharacterInstanceModel, CharacterId, GrowthInfo, SlotInfo, SkillGrowthInfo);

  CharacterInstanceModel() = default;
  explicit CharacterInstanceModel(std::string characterId, GrowthInfoModel growthInfo = {}, SlotInfoModel slotInfo = {},
                                  SkillGrowthInfoModel skillGrowthInfo = {});
  // From an inventory item's custom data, which holds the three records as JSON texts.
  CharacterInstanceModel(std::string characterId, const std::map<std::string, std::string>& customData);
  std::map<std::string, std::string> ToCustomData() const;

  int CharacterStar() const { return GrowthInfo.Star; }
  int CharacterSubStar() const { return GrowthInfo.SubStar; }
  int CharacterLevel() const { return GrowthInfo.Level; }
  int CharacterRank() const { return GrowthInfo.Rank; }
  int CharacterExp() const { return GrowthInfo.Exp; }
  int SlotMainWeaponUpgrade() const { return SlotInfo.Slot1; }
  int SlotSubWeaponUpgrade() const { return SlotInfo.Slot2; }
  int SlotCostumeUpgrade() const { return SlotInfo.Slot3; }
  int SlotHelmetUpgrade() const { return SlotInfo.Slot4; }
  int SlotAccessoryUpgrade() const { return SlotInfo.Slot5; }
  int SlotRelicUpgrade() const { return SlotInfo.Slot6; }
  int Skill1Level() const { return SkillGrowthInfo.Skill1Level; }
  int Skill2Level() const { return SkillGrowthInfo.Skill2Level; }
  int Skill3Level() const { return SkillGrowthInfo.Skill3Level; }

  int CurrentStat(StatType stat) const;
  int CurrentHP() const { return CurrentStat(StatType::HP); }
  int CurrentHPRE() const { return CurrentStat(StatType::HPRE); }
  int CurrentSPRE() const { return CurrentStat(StatType::SPRE); }
  int CurrentPATK() const { return CurrentStat(StatType::PATK); }
  int CurrentPDEF() const { return CurrentStat(StatType::PDEF); }
  int CurrentMATK() const { return CurrentStat(StatType::MATK); }
  int CurrentMDEF() const { return CurrentStat(StatType::MDEF); }
  int CurrentCRI() const { return CurrentStat(StatType::CRI); }
  int CurrentFLEE() const { return CurrentStat(StatType::FLEE); }
  int CurrentHIT() const { return CurrentStat(StatType::HIT); }

  int StatByGears(StatType stat) const;
  int HPbyGears() const { return StatByGears(StatType::HP); }
  int HPREbyGears() const { return StatByGears(StatType::HPRE); }
  int SPREbyGears() const { return StatByGears(StatType::SPRE); }
  int PATKbyGears() const { return StatByGears(StatType::PATK); }
  int PDEFbyGears() const { return StatByGears(StatType::PDEF); }
  int MATKbyGears() const { return StatByGears(StatType::MATK); }
  int MDEFbyGears() const { return StatByGears(StatType::MDEF); }
  int CRIbyGears() const { return StatByGears(StatType::CRI); }
  int FLEEbyGears() const { return StatByGears(StatType::FLEE); }
  int HITbyGears() const { return StatByGears(StatType::HIT); }

  // Buffs are in percent. They raise HP and the attacks and defences, and leave the other stats as they are.
  using Temples = std::optional<TempleListModel>;
  int CurrentStatWithBuffs(StatType stat, int adventureGroupBuff, int guildBuff, const Temples& templeData) const;
  int GetCurrentHPWithBuffs(int adventureGroupBuff, int guildBuff, const Temples& templeData) const {
    return CurrentStatWithBuffs(StatType::HP, adventureGroupBuff, guildBuff, templeData);
  }
  int GetCurrentPATKWithBuffs(int adventureGroupBuff, int guildBuff, const Temples& templeData) const {
    return CurrentStatWithBuffs(StatType::PATK, adventureGroupBuff, guildBuff, templeData);
  }
  int GetCurrentPDEFWithBuffs(int adventureGroupBuff, int guildBuff, const Temples& templeData) const {
    return CurrentStatWithBuffs(StatType::PDEF, adventureGroupBuff, guildBuff, templeData);
  }
  int GetCurrentMATKWithBuffs(int adventureGroupBuff, int guildBuff, const Temples& templeData) const {
    return CurrentStatWithBuffs(StatType::MATK, adventureGroupBuff, guildBuff, templeData);
  }
  int GetCurrentMDEFWithBuffs(int adventureGroupBuff, int guildBuff, const Temples& templeData) const {
    return CurrentStatWithBuffs(StatType::MDEF, adventureGroupBuff, guildBuff, templeData);
  }

  int CurrentPower() const;
  int GetCurrentPowerWithBuffs(int adventureGroupBuff, int guildBuff, const Temples& templeData) const;
  // Front 0, centre 1, rear 2.
  int SortOrderByPosition() const;

  void LoadGearStats() const;
  // The gear multipliers are kept from the first stat on: force a reload after changing SlotInfo.
  void LoadGearModifiers(bool forceRefresh) const;

 private:
  struct BaseStats {
    StatBlock values;
    int line;
  };
  const BaseStats& Base() const;

  // Copies and not rows, because the next login replaces the tables.
  mutable std::optional<BaseStats> characterStatInfo;
  mutable std::vector<StatBlock> gearStatInfoList;
  mutable std::vector<float> gearModifierList;
};

// Heroes are shared, so that teams, screens and the battle all see the one live record.
using HeroPtr = std::shared_ptr<CharacterInstanceModel>;
using HeroList = std::vector<HeroPtr>;

HeroPtr MakeHero(std::string characterId, GrowthInfoModel growthInfo = {}, SlotInfoModel slotInfo = {},
                 SkillGrowthInfoModel skillGrowthInfo = {});
// A hero as it is first gained; null for an id without a growth row.
HeroPtr MakeDefaultHero(std::string_view characterId);
// The first with this id, or null.
HeroPtr FindHero(const HeroList& heroes, std::string_view characterId);
// The sub-star that this many memory pieces give a hero below the top star.
int SubStarForPieces(int star, int pieces);
int TotalPowerWithBuffs(const HeroList& heroes, int adventureGroupBuff, int guildBuff,
                        const std::optional<TempleListModel>& templeData);

}  // namespace lk
