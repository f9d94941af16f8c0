#pragma once

#include "core/balance/rows.h"

namespace lk {

// The game's numbers. Rows stay valid until the next load.
class BalanceTables {
 public:
  // In the order of LoadDataFromServer's arguments.
  static constexpr std::array<const char*, 6> kTitleDataKeys = {
      "balance_growth_json",    "balance_dungeon_normal_json", "balance_dungeon_special_json",
      "balance_character_json", "balance_skill_json",          "balance_dungeon_monster_json"};

  // Replaces every table, or throws JsonError and changes none.
  void LoadDataFromServer(std::string_view balanceGrowth, std::string_view balanceDungeonMain,
                          std::string_view balanceDungeonSpecial, std::string_view balanceCharacter,
                          std::string_view balanceSkill, std::string_view balanceDungeon);
  // Loads only when all six sheets are there, and tells whether they were.
  bool LoadFromTitleData(const std::map<std::string, std::string>& titleData);

  // By full id: the first row that matches, or null.
  const CharacterVisualInfoModel* GetCharacterVisual(std::string_view id) const;
  const CharacterStatInfoModel* GetCharacterStat(std::string_view id) const;
  const CharacterGrowthInfoModel* GetCharacterGrowth(std::string_view id) const;
  const SkillInfoModel* GetSkill(std::string_view id) const;
  const GearStatInfoModel* GetGearStat(std::string_view id) const;
  const GearIngredientInfoModel* GetGearIngredient(std::string_view id) const;
  const DungeonMobInfoModel* GetDungeonMobInfo(std::string_view id) const;

  // By number; these throw std::out_of_range. Upgrades and patterns count from 0, all else from 1.
  const LevelUpInfoModel& GetLevelUpInfo(int level) const;
  const StarUpInfoModel& GetStarUpInfo(int star) const;
  const UpgradeInfoModel& GetUpgradeInfo(int upgrade) const;
  const DungeonMobPatternInfoModel& GetDungeonMobPatternInfo(int patternIndex, int floor) const;
  const DungeonTicketRewardInfoModel& GetDungeonMainTicketRewardInfo(int dungeonId) const;
  const DungeonTicketRewardInfoModel& GetDungeonSpecialTicketRewardInfo(int dungeonId) const;
  const DungeonRewardPatternInfoModel& GetDungeonMainRewardPatternInfo(int floor) const;

  int LevelCount() const { return static_cast<int>(levelUpInfoList.size()); }
  int UpgradeCount() const { return static_cast<int>(upgradeInfoList.size()); }
  const std::vector<CharacterGrowthInfoModel>& CharacterGrowthRows() const { return characterGrowthInfoList; }

 private:
  std::vector<CharacterVisualInfoModel> characterVisualInfoList;
  std::vector<CharacterStatInfoModel> characterStatInfoList;
  std::vector<SkillInfoModel> skillInfoList;
  std::vector<DungeonMobInfoModel> dungeonMobInfoList;
  std::vector<std::vector<DungeonMobPatternInfoModel>> dungeonMobPatternInfoLists;
  std::vector<CharacterGrowthInfoModel> characterGrowthInfoList;
  std::vector<GearStatInfoModel> gearStatInfoList;
  std::vector<GearIngredientInfoModel> gearIngredientInfoList;
  std::vector<LevelUpInfoModel> levelUpInfoList;
  std::vector<StarUpInfoModel> starUpInfoList;
  std::vector<UpgradeInfoModel> upgradeInfoList;
  std::vector<DungeonTicketRewardInfoModel> dungeonMainTicketRewardInfoList, dungeonSpecialTicketRewardInfoList;
  std::vector<DungeonRewardPatternInfoModel> dungeonMainRewardPatternInfoList;
};

// The tables in force on this thread; in the game, those of BalanceInfoManager.
const BalanceTables& Balance();

}  // namespace lk
