/*
 * Computes a hero's stats and power from the balance tables, and creates, stores and finds heroes.
 * A stat is a sum of shares of the base value for level, star, sub-star and rank, plus what the
 * gears give; percent buffs come on top, and power adds up the finished stats. The base row, gear
 * stats and gear multipliers are loaded on first use and kept in the hero, so CharacterId must not
 * change after that. Const methods fill this cache too, so threads that share a hero need a lock
 * around them.
 */
#include "core/records/hero.h"

#include <algorithm>

#include "base/rounding.h"
#include "core/balance/balance_tables.h"
#include "core/balance/mode_tables.h"
#include "core/balance/required_row.h"
#include "core/balance/rules_context.h"

namespace lk {
namespace {

// What each slot of a hero without gear gives.
constexpr StatBlock kBareGear = {1, 1, 1, 0, 1, 0, 1, 0, 0, 1};

// Stats are 32-bit and wrap on overflow.
int Wrap(int64_t value) { return static_cast<int>(value); }

// For an id without a row this throws, while MakeDefaultHero asks the table directly and turns the
// missing row into null.
const CharacterGrowthInfoModel& GrowthRow(const std::string& characterId) {
  return RequiredRow(Balance().GetCharacterGrowth(characterId), characterId);
}

}  // namespace

int& SlotInfoModel::operator[](ItemSlotType slot) {
  // The array holds pointers, so the result refers to the field itself and not to the temporary
  // array. A slot outside the six makes at() throw.
  return *std::array{&Slot1, &Slot2, &Slot3, &Slot4, &Slot5, &Slot6}.at(static_cast<int>(slot));
}

int& SkillGrowthInfoModel::operator[](int index) {
  // Index 0 is Skill1Level. Both 3 and -1 throw, as a negative index turns into a huge unsigned
  // one.
  return *std::array{&Skill1Level, &Skill2Level, &Skill3Level}.at(index);
}

CharacterInstanceModel::CharacterInstanceModel(std::string characterId, GrowthInfoModel growthInfo,
                                               SlotInfoModel slotInfo, SkillGrowthInfoModel skillGrowthInfo)
    : CharacterId(std::move(characterId)),
      GrowthInfo(growthInfo),
      SlotInfo(slotInfo),
      SkillGrowthInfo(skillGrowthInfo) {}

CharacterInstanceModel::CharacterInstanceModel(std::string characterId,
                                               const std::map<std::string, std::string>& customData)
    : CharacterId(std::move(characterId)) {
  // Other keys are passed over, and a record whose key is missing keeps its zeros.
  for (const auto& [key, text] : customData) {
    if (key == "GrowthInfo") GrowthInfo.FromJson(text);
    if (key == "SlotInfo") SlotInfo.FromJson(text);
    if (key == "SkillGrowthInfo") SkillGrowthInfo.FromJson(text);
  }
}

// The keys have to match those that the constructor above reads. CharacterId is not among them, so
// the caller has to keep it beside the data.
std::map<std::string, std::string> CharacterInstanceModel::ToCustomData() const {
  return {{"GrowthInfo", GrowthInfo.ToJson()},
          {"SlotInfo", SlotInfo.ToJson()},
          {"SkillGrowthInfo", SkillGrowthInfo.ToJson()}};
}

const CharacterInstanceModel::BaseStats& CharacterInstanceModel::Base() const {
  if (!characterStatInfo) {
    const auto& row = RequiredRow(Balance().GetCharacterStat(CharacterId), CharacterId);
    // Any Position other than "REAR" and "CENTER" counts as the front line. The member is set
    // after the row is found, so a failed lookup is tried again on the next call.
    characterStatInfo = {row.Stats(), row.Position == "REAR" ? 2 : row.Position == "CENTER" ? 1 : 0};
  }
  return *characterStatInfo;
}

int CharacterInstanceModel::SortOrderByPosition() const { return Base().line; }

void CharacterInstanceModel::LoadGearStats() const {
  if (!gearStatInfoList.empty()) return;
  const auto& growth = GrowthRow(CharacterId);
  // Built aside and moved in at the end: an empty member means not loaded, and a throw for a
  // missing gear row must not leave it half filled. A hero without gear skips the loop and keeps
  // kBareGear in all six slots.
  std::vector<StatBlock> gears(kGearSlotCount, kBareGear);
  for (int slot = 0; growth.HasGear() && slot < kGearSlotCount; ++slot) {
    const std::string gearId = growth.GearId(static_cast<ItemSlotType>(slot));
    gears[slot] = RequiredRow(Balance().GetGearStat(gearId), gearId).Stats();
  }
  gearStatInfoList = std::move(gears);
}

void CharacterInstanceModel::LoadGearModifiers(bool forceRefresh) const {
  if (!forceRefresh && !gearModifierList.empty()) return;
  // Without gear, Rank stands in for the six upgrade levels, so for such a hero a change of Rank
  // also calls for a forced reload.
  const SlotInfoModel levels = GrowthRow(CharacterId).HasGear() ? SlotInfo : SlotInfoModel::AllAt(GrowthInfo.Rank);
  std::vector<float> modifiers;
  for (const int level : levels.Levels()) modifiers.push_back(Balance().GetUpgradeInfo(level).GM);
  gearModifierList = std::move(modifiers);
}

int CharacterInstanceModel::StatByGears(StatType stat) const {
  LoadGearStats();
  LoadGearModifiers(false);
  // Cut once, after the last slot: two slots that give 1.5 each make 3, where cutting them singly
  // would make 2.
  float sum = 0;
  for (int slot = 0; slot < kGearSlotCount; ++slot) {
    sum += gearModifierList[slot] * static_cast<float>(gearStatInfoList[slot][static_cast<int>(stat)]);
  }
  return TruncateToInt(sum);
}

int CharacterInstanceModel::CurrentStat(StatType stat) const {
  const BalanceTables& tables = Balance();
  const auto base = static_cast<float>(Base().values[static_cast<int>(stat)]);
  // Single-precision products, each cut on its own. The rows are fetched level, star, rank, so that bad growth fails
  // on the first of them.
  int64_t sum = TruncateToInt(tables.GetLevelUpInfo(GrowthInfo.Level).CM * base);
  // This row gives two shares, one for the star and one that grows with SubStar. With SCM 0.25, a
  // base of 10 and SubStar 3 the second is 7.5, cut to 7.
  const StarUpInfoModel& star = tables.GetStarUpInfo(GrowthInfo.Star);
  sum += TruncateToInt(star.CM * base);
  sum += TruncateToInt(star.SCM * base * static_cast<float>(GrowthInfo.SubStar));
  sum += TruncateToInt(tables.GetUpgradeInfo(GrowthInfo.Rank).CM * base);
  return Wrap(sum + StatByGears(stat));
}

namespace {

// The buff of the temple at this place, 0 unless there are five temples. Throws std::out_of_range for a level that
// the temple table does not have.
int TempleBuff(const CharacterInstanceModel::Temples& templeData, int temple) {
  // The list has to be in the order of kTempleStats, because the place that TempleOf finds there
  // is the index used here.
  if (!templeData || templeData->TempleList.size() < kTempleCount) return 0;
  return CurrentRules().TempleBalance->BuffValueTable.at(templeData->TempleList[temple].Level);
}

// 0 to 4 for a stat that a temple raises, else kTempleCount.
int TempleOf(StatType stat) {
  // A stat that is not found gives the distance to the end, which is 5 and so equals kTempleCount.
  // MATK gives 1, CRI gives 5.
  return static_cast<int>(std::find(kTempleStats.begin(), kTempleStats.end(), stat) - kTempleStats.begin());
}

int Buffed(int value, int adventureGroupBuff, int guildBuff, int templeBuff) {
  // The buffs are added and not compounded: 10, 5 and 20 make 135 percent, which turns 200 into
  // 270. The division drops the fraction, so 7 at 110 percent stays 7. The product wraps before it
  // is divided, and swapping the two would change large results.
  const int percent = Wrap(int64_t{100} + adventureGroupBuff + guildBuff + templeBuff);
  return Wrap(int64_t{value} * percent) / 100;
}

}  // namespace

int CharacterInstanceModel::CurrentStatWithBuffs(StatType stat, int adventureGroupBuff, int guildBuff,
                                                 const Temples& templeData) const {
  // This also decides whether a stat is buffed at all. CRI returns before templeData is read, so a
  // bad temple level cannot make it throw.
  const int temple = TempleOf(stat);
  if (temple == kTempleCount) return CurrentStat(stat);
  return Buffed(CurrentStat(stat), adventureGroupBuff, guildBuff, TempleBuff(templeData, temple));
}

namespace {

// Takes three tenths of HP and HPRE together and the other eight stats in full. With HP 1000, HPRE
// 5 and 10 for each of the rest, 301.5 is cut to 301 and the power is 381.
template <class StatOf>
int Power(StatOf statOf) {
  const int64_t hp = statOf(StatType::HP);  // Before HPRE, as the other stats follow in their order.
  // The step through float is part of the result: above 16,777,216 it can round the sum before the
  // multiplication in double.
  const auto life = static_cast<float>(Wrap(hp + statOf(StatType::HPRE)));
  int64_t power = TruncateToInt(static_cast<double>(life) * 0.3);
  for (int stat = static_cast<int>(StatType::SPRE); stat < kStatCount; ++stat)
    power += statOf(static_cast<StatType>(stat));
  return Wrap(power);
}

}  // namespace

int CharacterInstanceModel::CurrentPower() const {
  return Power([&](StatType stat) { return CurrentStat(stat); });
}

int CharacterInstanceModel::GetCurrentPowerWithBuffs(int adventureGroupBuff, int guildBuff,
                                                     const Temples& templeData) const {
  // The stat row and all five temples are read before any stat, so that bad data fails on them first.
  Base();
  std::array<int, kTempleCount> temples;
  for (int temple = 0; temple < kTempleCount; ++temple) temples[temple] = TempleBuff(templeData, temple);
  // Buffs go on the single stats before they are summed, each cut on its own, so the result can
  // differ from the plain power raised by the same percent.
  return Power([&](StatType stat) {
    const int temple = TempleOf(stat);
    const int value = CurrentStat(stat);
    return temple == kTempleCount ? value : Buffed(value, adventureGroupBuff, guildBuff, temples[temple]);
  });
}

HeroPtr MakeHero(std::string characterId, GrowthInfoModel growthInfo, SlotInfoModel slotInfo,
                 SkillGrowthInfoModel skillGrowthInfo) {
  // The id is not checked here; an unknown one shows when a stat is first asked for.
  return std::make_shared<CharacterInstanceModel>(std::move(characterId), growthInfo, slotInfo, skillGrowthInfo);
}

HeroPtr MakeDefaultHero(std::string_view characterId) {
  const auto* growth = Balance().GetCharacterGrowth(characterId);
  if (!growth) return nullptr;
  // SubStar, Rank, Exp and the six gear levels are left at 0, while the skills start at 1.
  return MakeHero(std::string(characterId), {.Star = growth->SS, .Level = 1}, {}, SkillGrowthInfoModel::AllAt(1));
}

HeroPtr FindHero(const HeroList& heroes, std::string_view characterId) {
  for (const HeroPtr& hero : heroes) {
    // The entries must not be null. The result shares the hero with the list, so changes made
    // through it show there too.
    if (hero->CharacterId == characterId) return hero;
  }
  return nullptr;
}

int SubStarForPieces(int star, int pieces) {
  // The MP of the next star's row is split into four parts. With 100 a part is 25, so 60 pieces
  // give 2, and 100 or more are held at 3. An MP below 4 makes the part 0, which is caught before
  // the division.
  const int need = Balance().GetStarUpInfo(star + 1).MP / (kMaxSubStar + 1);
  return need == 0 ? 0 : std::min(pieces / need, kMaxSubStar);
}

int TotalPowerWithBuffs(const HeroList& heroes, int adventureGroupBuff, int guildBuff,
                        const std::optional<TempleListModel>& templeData) {
  // Summed in 64 bits and wrapped once at the end; an empty list gives 0. One hero with a missing
  // table row makes the whole call throw.
  int64_t total = 0;
  for (const HeroPtr& hero : heroes) total += hero->GetCurrentPowerWithBuffs(adventureGroupBuff, guildBuff, templeData);
  return Wrap(total);
}

}  // namespace lk
