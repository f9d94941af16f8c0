/*
 * Turns six JSON sheets into typed tables of rows and answers lookups on them. Loading parses the
 * sheets first and only then moves their rows into the members. The getters by id scan a table
 * through FindRow and give null for no match, while those by number index it through RowAt and
 * throw. Balance asks the current rules for the tables on each call.
 */
#include "core/balance/balance_tables.h"

#include "base/format.h"
#include "core/balance/rules_context.h"

namespace lk {
namespace {

// `prefix` is the part of an id that the rows leave out.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string Row::*key, std::string_view id,
                   std::string_view prefix = "") {
  // The id must carry the prefix: with "character_", "character_002" finds the row whose key is
  // "002", while a bare "002" gives null.
  if (!id.starts_with(prefix)) return nullptr;
  id.remove_prefix(prefix.size());
  for (const Row& row : rows) {
    if (row.*key == id) return &row;
  }
  return nullptr;
}

// `first` is the number that the first row answers to. With 5 rows counted from 1, number 5 reads
// index 4 and 6 throws; counted from 0, number 4 is the last.
template <class Row>
const Row& RowAt(const std::vector<Row>& rows, const char* what, int number, int first = 1) {
  if (number < first || static_cast<size_t>(number - first) >= rows.size()) {
    throw std::out_of_range(Format("The balance tables have no {0} {1}", what, number));
  }
  return rows[number - first];
}

}  // namespace

const BalanceTables& Balance() { return *CurrentRules().Tables; }

void BalanceTables::LoadDataFromServer(std::string_view balanceGrowth, std::string_view balanceDungeonMain,
                                       std::string_view balanceDungeonSpecial, std::string_view balanceCharacter,
                                       std::string_view balanceSkill, std::string_view balanceDungeon) {
  const auto read = FromJsonText<BalanceInfoModel>;
  // All six parse into locals before a member changes, so a sheet that fails to parse leaves the
  // tables in force whole.
  BalanceInfoModel growth = read(balanceGrowth), normal = read(balanceDungeonMain),
                   special = read(balanceDungeonSpecial), character = read(balanceCharacter),
                   skill = read(balanceSkill), monster = read(balanceDungeon);
  characterGrowthInfoList = std::move(growth.CharacterGrowthInfo);
  gearStatInfoList = std::move(growth.GearStatInfo);
  gearIngredientInfoList = std::move(growth.GearIngredientInfo);
  levelUpInfoList = std::move(growth.LevelUpInfo);
  starUpInfoList = std::move(growth.StarUpInfo);
  upgradeInfoList = std::move(growth.UpgradeInfo);
  // Both dungeon sheets carry DungeonTicketRewardInfo, so only the order of the arguments tells
  // their rows apart.
  dungeonMainTicketRewardInfoList = std::move(normal.DungeonTicketRewardInfo);
  dungeonMainRewardPatternInfoList = std::move(normal.DungeonRewardPatternInfo);
  dungeonSpecialTicketRewardInfoList = std::move(special.DungeonTicketRewardInfo);
  characterVisualInfoList = std::move(character.CharacterVisualInfo);
  characterStatInfoList = std::move(character.CharacterStatInfo);
  skillInfoList = std::move(skill.SkillInfo);
  dungeonMobInfoList = std::move(monster.DungeonMobInfo);
  // The one pattern loaded becomes index 0 and replaces the lists of the load before; any other
  // patternIndex throws.
  dungeonMobPatternInfoLists.assign(1, monster.MobPattern1);
}

bool BalanceTables::LoadFromTitleData(const std::map<std::string, std::string>& titleData) {
  // Views into the map's strings, collected in key order because they are passed by position
  // below.
  std::vector<std::string_view> sheets;
  for (const char* key : kTitleDataKeys) {
    const auto found = titleData.find(key);
    // Leaves before anything is loaded, so the tables in force stay.
    if (found == titleData.end()) return false;
    sheets.push_back(found->second);
  }
  LoadDataFromServer(sheets[0], sheets[1], sheets[2], sheets[3], sheets[4], sheets[5]);
  return true;
}

const CharacterVisualInfoModel* BalanceTables::GetCharacterVisual(std::string_view id) const {
  return FindRow(characterVisualInfoList, &CharacterVisualInfoModel::CharacterId, id);
}

const CharacterStatInfoModel* BalanceTables::GetCharacterStat(std::string_view id) const {
  return FindRow(characterStatInfoList, &CharacterStatInfoModel::CharacterId, id);
}

const CharacterGrowthInfoModel* BalanceTables::GetCharacterGrowth(std::string_view id) const {
  return FindRow(characterGrowthInfoList, &CharacterGrowthInfoModel::Id, id, "character_");
}

const SkillInfoModel* BalanceTables::GetSkill(std::string_view id) const {
  return FindRow(skillInfoList, &SkillInfoModel::SkillId, id);
}

const GearStatInfoModel* BalanceTables::GetGearStat(std::string_view id) const {
  return FindRow(gearStatInfoList, &GearStatInfoModel::Id, id, "gear_");
}

const GearIngredientInfoModel* BalanceTables::GetGearIngredient(std::string_view id) const {
  return FindRow(gearIngredientInfoList, &GearIngredientInfoModel::Id, id, "gear_");
}

const DungeonMobInfoModel* BalanceTables::GetDungeonMobInfo(std::string_view id) const {
  return FindRow(dungeonMobInfoList, &DungeonMobInfoModel::DungeonId, id);
}

const LevelUpInfoModel& BalanceTables::GetLevelUpInfo(int level) const {
  return RowAt(levelUpInfoList, "level", level);
}

const StarUpInfoModel& BalanceTables::GetStarUpInfo(int star) const { return RowAt(starUpInfoList, "star", star); }

const UpgradeInfoModel& BalanceTables::GetUpgradeInfo(int upgrade) const {
  return RowAt(upgradeInfoList, "upgrade", upgrade, 0);
}

const DungeonMobPatternInfoModel& BalanceTables::GetDungeonMobPatternInfo(int patternIndex, int floor) const {
  // Asking for (0, 7) takes the first pattern and then its seventh row; the exception's text tells
  // which of the two was out of range.
  return RowAt(RowAt(dungeonMobPatternInfoLists, "monster pattern", patternIndex, 0), "monsters for floor", floor);
}

const DungeonTicketRewardInfoModel& BalanceTables::GetDungeonMainTicketRewardInfo(int dungeonId) const {
  // The dungeon's number is the row's position, so the order of the sheet counts: no id in the row
  // is compared.
  return RowAt(dungeonMainTicketRewardInfoList, "dungeon", dungeonId);
}

const DungeonTicketRewardInfoModel& BalanceTables::GetDungeonSpecialTicketRewardInfo(int dungeonId) const {
  return RowAt(dungeonSpecialTicketRewardInfoList, "special dungeon", dungeonId);
}

const DungeonRewardPatternInfoModel& BalanceTables::GetDungeonMainRewardPatternInfo(int floor) const {
  return RowAt(dungeonMainRewardPatternInfoList, "rewards for floor", floor);
}

}  // namespace lk
