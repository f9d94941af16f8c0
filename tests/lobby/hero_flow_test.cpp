#include "lobby_test.h"
#include "screens/heroes_shop_account/heroes/gear_views.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_info.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_list.h"
#include "screens/modes_guild/adventure_temples/ui_popup_temple.h"

namespace lk {
namespace {

const std::string kHero = "character_001";

class HeroFlowTest : public LobbyTest {
 protected:
  void SetUp() override { OpenLobby(Stage::Mid); }

  UIPopupCharacterInfo& OpenHero() {
    Lobby().ShowCharacterInfoPopup(kHero, false);
    Run(0.3f);
    return *Lobby().uiPopupCharacterInfo;
  }
};

TEST_F(HeroFlowTest, ARankUpThatIsCutOffDoesNotLockTheScreen) {
  UIPopupCharacterInfo& screen = OpenHero();
  screen.RefreshWithEffect(ItemSlotType::Relic);  // All six are at the hero's rank.
  screen.Close();
  ASSERT_TRUE(screen.IsOpen());
  screen.CloseWithOutAction();
  Run(0.3f);
  screen.Close();
  EXPECT_FALSE(Lobby().uiPopupCharacterList->IsOpen());

  OpenHero().Close();
  EXPECT_FALSE(screen.IsOpen());
  EXPECT_TRUE(Lobby().uiPopupCharacterList->IsOpen());
}

TEST_F(HeroFlowTest, AGearKeepsNoStatOfTheOneShownBefore) {
  const auto rows = OpenHero().Find("StatName")->parent()->parent()->Children<UIEquipmentStatInfo>();
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_NE(rows[0]->StatValue->text(), "");
  LoadItemStatInfo(rows, "gear_without_stats", 1);
  for (const auto& row : rows) EXPECT_EQ(row->StatName->text() + row->StatValue->text(), "");
}

TEST_F(HeroFlowTest, ATempleAtTheTopNeedsNoFurtherChance) {
  TempleBalanceModel& balance = Gateway().TempleBalanceInfo;
  balance.ProbabilityTable.resize(balance.TempleMaxLevel + 1);
  balance.ProbabilityBonusTable.resize(balance.TempleMaxLevel + 1);
  for (TempleModel& temple : Gateway().TempleData->TempleList) temple.Level = balance.TempleMaxLevel;
  Lobby().ShowTemplePopup();
  EXPECT_TRUE(Lobby().uiPopupTemple->Find("maxUpgradeButton"));
  EXPECT_FALSE(Lobby().uiPopupTemple->Find("upgradeButton"));
}

TEST_F(HeroFlowTest, ThePickUpHeroIsNotAskedForWithTooFewPoints) {
  Gateway().Inventory.GachaPoint = Gateway().PickupCharacterExchagePrice - 1;
  Lobby().ClaimPickupCharacter({});
  Run(0.3f);
  EXPECT_EQ(TimesSent("gainCharacter"), 0);
  ASSERT_TRUE(Lobby().TopPopup());
  EXPECT_EQ(Lobby().TopPopup()->Find("contentText")->As<Text>()->text(), UiText("message_not_enough_gacha_point"));
}

}  // namespace
}  // namespace lk
