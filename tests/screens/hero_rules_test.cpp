#include "screens/heroes_shop_account/heroes/gear_ids.h"
#include "screens/heroes_shop_account/heroes/hero_list_rules.h"
#include "screens/heroes_shop_account/heroes/skill_description.h"

#include "backend/gateway_test.h"
#include "base/strings.h"
#include "core/balance/balance_tables.h"

namespace lk {
namespace {

using HeroRulesTest = GatewayTest;

TEST(GearLevels, FallIntoTiersWithAMarkForEachStep) {
  const std::tuple<int, const char*, const char*> kCases[] = {{0, "g_01", ""},  {1, "g_02", ""},    {2, "g_02", "+1"},
                                                              {3, "g_03", ""},  {5, "g_03", "+2"},  {9, "g_04", "+3"},
                                                              {10, "g_05", ""}, {14, "g_05", "+4"}, {15, "g_05", ""}};
  for (const auto& [level, id, mark] : kCases) {
    EXPECT_EQ(GetConvertedId("g", level), id);
    EXPECT_EQ(GetEquipmentUpgradeValueInfo(level), mark) << level;
  }
}

TEST_F(HeroRulesTest, DotsGoOutAtEachLimit) {
  LogIn(Stage::Late);
  CharacterInstanceModel& hero = *Gateway().Inventory.PurchasedCharacterList.at(0);
  EXPECT_TRUE(IsAvailableUpgradeEquipment(hero, ItemSlotType::Relic));
  ++hero.SlotInfo.Slot6;
  EXPECT_FALSE(IsAvailableUpgradeEquipment(hero, ItemSlotType::Relic));

  hero.GrowthInfo.Level = Gateway().User.Level;
  hero.GrowthInfo.Exp = Balance().GetLevelUpInfo(hero.CharacterLevel() + 1).C - 2;
  EXPECT_TRUE(IsAvailableUpgradeLevel(hero));
  ++hero.GrowthInfo.Exp;
  EXPECT_FALSE(IsAvailableUpgradeLevel(hero));
  hero.GrowthInfo.Level = Gateway().User.Level = Gateway().Setting.MaxLevel = Balance().LevelCount();
  hero.GrowthInfo.Exp = 0;
  EXPECT_FALSE(IsAvailableUpgradeLevel(hero));

  EXPECT_TRUE(IsAvailableUpgradeStar(hero));
  EXPECT_TRUE(IsAvailableUpgradeSkill(hero));
  Gateway().Inventory.Gold = 0;
  EXPECT_FALSE(IsAvailableUpgrade(hero));
}

TEST_F(HeroRulesTest, AHiddenHeroIsListedOnlyWhenOwned) {
  LogIn(Stage::Mid);
  Gateway().HiddenCharacter.HiddenCharacterList = {"character_001", "character_048"};
  EXPECT_TRUE(FindHero(ListedHeroes(), "character_001"));
  EXPECT_FALSE(FindHero(ListedHeroes(), "character_048"));
}

TEST_F(HeroRulesTest, EverySkillHasADescriptionWithAllItsValues) {
  LogIn(Stage::Late);
  for (const HeroPtr& hero : Gateway().Inventory.PurchasedCharacterList) {
    for (int number = 1; number <= kSkillCount; ++number) {
      const std::string text = SkillDescription(*hero, number);
      EXPECT_FALSE(text.empty() || Contains(text, "{")) << hero->CharacterId << ": " << text;
    }
  }
}

}  // namespace
}  // namespace lk
