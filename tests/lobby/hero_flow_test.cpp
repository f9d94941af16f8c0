/*
 * Checks the hero, gear and deployment screens of a player in mid-game. A test typically writes
 * levels, stars, gear or currencies straight into the gateway's inventory, opens or refreshes a
 * screen, and compares widgets found by name with values worked out from the same balance tables
 * and texts. A change to the model is read after a refresh, a tab tap or a reopening, so the order
 * of writing, refreshing and reading matters. The hero screen belongs to the lobby and is reused,
 * so a reference to it outlives its closing.
 */
#include "core/balance/hero_growth.h"
#include "core/ui/ui_popup_toast.h"
#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "lobby_test.h"
#include "screens/heroes_shop_account/deploy/list_item_character_simple.h"
#include "screens/heroes_shop_account/deploy/ui_popup_deploy.h"
#include "screens/heroes_shop_account/heroes/gear_ids.h"
#include "screens/heroes_shop_account/heroes/gear_views.h"
#include "screens/heroes_shop_account/heroes/hero_tabs.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_info.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_list.h"
#include "screens/heroes_shop_account/heroes/ui_popup_item_upgrade_info.h"
#include "screens/modes_guild/adventure_temples/ui_popup_temple.h"

namespace lk {
namespace {

// The tests dereference the lookup of this hero unchecked, so the stage that is logged in has to
// own it.
const std::string kHero = "character_001";

class HeroFlowTest : public LobbyTest {
 protected:
  void SetUp() override { OpenLobby(Stage::Mid); }

  // Opens by way of the lobby and waits out the opening. Repeated calls hand out the same popup
  // object, on which the first test relies.
  UIPopupCharacterInfo& OpenHero() {
    Lobby().ShowCharacterInfoPopup(kHero, false);
    Run(0.3f);
    return *Lobby().uiPopupCharacterInfo;
  }
};

TEST_F(HeroFlowTest, ARankUpThatIsCutOffDoesNotLockTheScreen) {
  UIPopupCharacterInfo& screen = OpenHero();
  screen.RefreshWithEffect(ItemSlotType::Relic);  // All six are at the hero's rank.
  // No time has passed since the show began, so this close must be refused.
  screen.Close();
  ASSERT_TRUE(screen.IsOpen());
  screen.CloseWithOutAction();
  Run(0.3f);
  // The screen is closed already; closing it once more must not lead the player to the hero list.
  screen.Close();
  EXPECT_FALSE(Lobby().uiPopupCharacterList->IsOpen());

  // After a show that was cut off the screen opens and closes normally again, and this close does
  // lead to the list.
  OpenHero().Close();
  EXPECT_FALSE(screen.IsOpen());
  EXPECT_TRUE(Lobby().uiPopupCharacterList->IsOpen());
}

// The show lies over the hero screen, whose top bar with the currencies stays in view; the lobby's other bars stay
// away.
TEST_F(HeroFlowTest, TheRankUpShowKeepsTheCurrenciesInView) {
  UIViewOutgameMain& lobby = *Lobby().uiViewOutgameMain;
  const Node& popups = *UIManager::Instance()->PopupCanvas();  // Where the top bar stands.
  lobby.OnHeroInfoButtonClicked(kHero);
  Run(0.3f);
  UIPopupCharacterInfo& screen = *Lobby().uiPopupCharacterInfo;
  screen.RefreshWithEffect(ItemSlotType::Relic);  // All six are at the hero's rank.
  Run(0.5f);
  ASSERT_TRUE(screen.Find("gachaResultSingleTransform"));
  // The two bars are sought in different trees: the top bar under the popup canvas, the bottom bar
  // under the lobby's own view.
  EXPECT_TRUE(popups.Find("topBar"));
  EXPECT_FALSE(lobby.Find("bottomBar"));
  screen.OnSkipButtonClicked();
  Run(0.5f);
  EXPECT_FALSE(screen.Find("gachaResultSingleTransform"));
  EXPECT_TRUE(popups.Find("topBar"));
  EXPECT_FALSE(lobby.Find("bottomBar"));
}

// From a thousand on, as every count of a currency.
TEST_F(HeroFlowTest, GoldPricesAreGroupedByThousands) {
  UIPopupCharacterInfo& screen = OpenHero();
  CharacterInstanceModel& hero = *Gateway().Inventory.GetPurchasedCharacterInfo(kHero);
  hero.SkillGrowthInfo[0] = 43;  // The next level of the first skill costs 1020.
  screen.OnTabButtonClicked(2);
  Run(0.3f);
  EXPECT_EQ(TextIn(screen, "RequiresGold"), "1,020");

  Lobby().ShowItemUpgradeInfoPopup(kHero, GearIdOf(hero, ItemSlotType::Relic), ItemSlotType::Relic, 4);
  Run(0.5f);
  EXPECT_EQ(TextIn(*Lobby().uiPopupItemUpgradeInfo, "upgradePriceText"), "1,060");
}

TEST_F(HeroFlowTest, EachUpgradeLightsItsOwnPicture) {
  UIPopupCharacterInfo& screen = OpenHero();
  CharacterInstanceModel& hero = *Gateway().Inventory.GetPurchasedCharacterInfo(kHero);
  const int rank = hero.CharacterRank();
  // Takes the six gears out of step, as equal ones would turn the gear upgrade into a rank-up. For
  // a hero of rank 3 the slot holds 4 and the picture expected is the one for 4.
  hero.SlotInfo.Slot1 = rank + 1;  // One gear on the way to the next rank.
  // The overload picks the picture: a gear slot, a potion, a plain number with a flag, or no
  // argument for a star. With a potion the last flag turns the level picture into the skill one.
  const struct {
    std::function<void()> upgrade;
    std::string picture;
  } cases[] = {
      {[&] { screen.RefreshWithEffect(ItemSlotType::MainWeapon); }, Format("Heroes/upgrade_rank_{0}", rank + 1)},
      {[&] { screen.RefreshWithEffect(ExpPotionType::NORMAL, true, false); }, "Heroes/upgrade_level_1"},
      {[&] { screen.RefreshWithEffect(ExpPotionType::BIG, true, true); }, "Heroes/upgrade_skill"},
      {[&] { screen.RefreshWithEffect(2, false); }, "Heroes/upgrade_skill"},
      {[&] { screen.RefreshWithEffect(); }, "Heroes/upgrade_star"}};
  for (const auto& [upgrade, picture] : cases) {
    upgrade();
    Run(0.1f);
    EXPECT_EQ(screen.Find("characterBackground")->As<Image>()->sprite(), Sprite::Find(picture)) << picture;
  }

  // The gears are level again, so a call for a gear slot now starts the rank-up show.
  hero.SlotInfo.Slot1 = rank;
  screen.RefreshWithEffect(ItemSlotType::Relic);
  // A std::function, since the search calls itself for the children and an auto lambda cannot name
  // itself inside its own body. Asking for the effect group keeps music from counting.
  const std::function<bool(const Node&)> sounds = [&](const Node& node) {
    for (const auto& behaviour : node.behaviours()) {
      const AudioSource* source = behaviour->As<AudioSource>();
      if (source && source->group == AudioGroup::Effect && source->IsPlaying()) return true;
    }
    return std::ranges::any_of(node.children(), [&](const auto& child) { return sounds(*child); });
  };
  // Asked before time runs on, while a short sound cannot have ended.
  EXPECT_TRUE(sounds(screen));
  Run(0.1f);
  EXPECT_EQ(screen.Find("backdropImage")->As<Image>()->sprite(), Sprite::Find(Format("Heroes/rank_up_{0}", rank)));
}

TEST_F(HeroFlowTest, AGearTappedOnAnotherTabBringsTheGearTabWithItsHint) {
  UIPopupCharacterInfo& screen = OpenHero();
  screen.OnTabButtonClicked(2);
  screen.OnItemCliked(ItemSlotType::Helmet);
  Run(0.3f);
  std::vector<bool> shown;
  // Find sees only what shows, so the hints are listed through their parent, which also gives the
  // hidden ones.
  for (const auto& hint : screen.Find("basicInfoList")->parent()->Children<Text>()) shown.push_back(hint->IsActive());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false}));
  EXPECT_TRUE(screen.Find("gearTab")->IsActiveInHierarchy());
}

TEST_F(HeroFlowTest, OnlyAHeroOfOneStarHasItsSubStarsMoved) {
  UIPopupCharacterInfo& screen = OpenHero();
  CharacterInstanceModel& hero = *Gateway().Inventory.GetPurchasedCharacterInfo(kHero);
  screen.OnTabButtonClicked(3);
  Run(0.3f);
  const auto centres = [&] {
    std::vector<float> found;
    for (const auto& subStar : screen.Find("subStarList")->parent()->Children<Widget>()) {
      found.push_back(subStar->shift().x + subStar->Size().x / 2);
    }
    return found;
  };
  // Taken before the star is changed, as the measure for a hero who is not at one star.
  const std::vector<float> laidOut = centres();
  ASSERT_EQ(laidOut.size(), 3u);
  const std::vector<float> oneStar = {105, 210, 315};
  // One star comes first, so that two stars must also undo the move.
  for (const int star : {1, 2}) {
    hero.GrowthInfo.Star = star;
    screen.Refresh();
    EXPECT_EQ(centres(), star == 1 ? oneStar : laidOut) << star;
  }
}

// The experience bar and the potion buttons, for a hero at the account's top level and for one above the account.
TEST_F(HeroFlowTest, ThePotionButtonsFollowTheRoomUpToTheLevelAboveTheAccounts) {
  UIPopupCharacterInfo& screen = OpenHero();
  CharacterInstanceModel& hero = *Gateway().Inventory.GetPurchasedCharacterInfo(kHero);
  const int top = Gateway().User.Level = Gateway().Setting.MaxLevel;
  InventoryModel& inventory = Gateway().Inventory;
  // Ten of each potion cover the largest button, so what disables one is the lack of room and not
  // of stock.
  inventory.SmallExpPotion = inventory.NormalExpPotion = inventory.BigExpPotion = 10;
  ASSERT_EQ(Gateway().Catalog.ExpOfPotion(ExpPotionType::SMALL), 60);
  const int needed = Balance().GetLevelUpInfo(top + 1).C;
  using Buttons = std::vector<bool>;  // ×1, ×5 and ×10 of the small, normal and big potions
  // The first hero has 300 points left up to one short of the next level: five small potions of 60
  // fit exactly, ten would need 600. At one point short nothing fits, and a hero above the account
  // gets no button either, though its level has hardly begun.
  const struct {
    int level, exp;
    Buttons buttons;
    bool isAuto;
  } kCases[] = {{top, needed - 1 - 5 * 60, {true, true, false, true, false, false, true, false, false}, true},
                {top, needed - 1, Buttons(9, false), false},
                {top + 1, 7, Buttons(9, false), false}};
  screen.OnTabButtonClicked(1);
  Run(0.3f);
  for (const auto& c : kCases) {
    hero.GrowthInfo.Level = c.level;
    hero.GrowthInfo.Exp = c.exp;
    screen.Refresh();
    Buttons buttons;
    // Three rows of three buttons are read row by row, which is the order of the nine expected
    // flags.
    for (const auto& row : screen.Find("potionInfoList")->parent()->Children<UIPotionInfo>()) {
      for (const char* name : {"useButton", "use5Button", "use10Button"}) {
        buttons.push_back(row->Find(name)->As<Button>()->interactable);
      }
    }
    EXPECT_EQ(buttons, c.buttons) << c.level << " " << c.exp;
    EXPECT_EQ(screen.Find("autoPotionUseButton")->As<Button>()->interactable, c.isAuto) << c.level << " " << c.exp;
    // The bar counts towards the next level, so for the last hero the table must reach two levels
    // past the account's top.
    EXPECT_EQ(TextIn(screen, "expValueText"), Format("{0}/{1}", c.exp, Balance().GetLevelUpInfo(c.level + 1).C));
  }
}

// At the top star the sub-stars still show, all of them empty, beside the note that no star is left.
TEST_F(HeroFlowTest, AHeroOfFiveStarsKeepsItsEmptySubStars) {
  UIPopupCharacterInfo& screen = OpenHero();
  CharacterInstanceModel& hero = *Gateway().Inventory.GetPurchasedCharacterInfo(kHero);
  hero.GrowthInfo.Star = kMaxStar;
  hero.GrowthInfo.SubStar = 0;
  screen.OnTabButtonClicked(3);
  Run(0.3f);
  const Node* first = screen.Find("subStarList");  // Finds only what shows.
  ASSERT_TRUE(first);
  const auto subStars = first->parent()->Children<Image>();
  ASSERT_EQ(subStars.size(), 3u);
  for (const auto& subStar : subStars) {
    EXPECT_TRUE(subStar->IsActiveInHierarchy());
    EXPECT_EQ(subStar->sprite(), Sprite::Find("UI/star_empty"));
  }
  EXPECT_EQ(TextIn(*Lobby().uIPopupToast, "toastText"), UiText("message_info_limit_star_upgrade"));
  EXPECT_FALSE(screen.Find("starUpgradeButton")->As<Button>()->interactable);
}

TEST_F(HeroFlowTest, TheStarTabSaysWhatTheHeldPiecesAlreadyGiveAndWhatIsMissing) {
  UIPopupCharacterInfo& screen = OpenHero();
  CharacterInstanceModel& hero = *Gateway().Inventory.GetPurchasedCharacterInfo(kHero);
  hero.GrowthInfo.Star = 2;
  const StarUpInfoModel& price = Balance().GetStarUpInfo(3);
  // With a quarter of at least two, 2 * quarter + 1 stays below the third quarter. For a price of
  // 8 that is 5 pieces where the third quarter needs 6; with a quarter of one it would be 3 of 3
  // and already earn the third sub-star.
  ASSERT_GE(price.MP, 8);
  const int quarter = price.MP / 4;
  // For a price of 8 pieces: 5 count as 4, the last full quarter; 1 gives nothing; 8 with the gold
  // allow the star; 8 with one gold too few name the gold instead.
  const struct {
    int pieces, subStar, gold;
    std::string line;
  } kCases[] = {{2 * quarter + 1, 2, price.GP, UiText("desc_sub_star_upgrade", 2 * quarter, 20)},
                {quarter - 1, 0, price.GP, UiText("desc_memory_piece_not_enough")},
                {price.MP, 3, price.GP, UiText("desc_star_upgrade_avail")},
                {price.MP, 3, price.GP - 1, UiText("message_not_enough_gold")}};
  screen.OnTabButtonClicked(3);
  Run(0.3f);
  for (const auto& c : kCases) {
    Gateway().Inventory.OwnedMemoryPieceInfo = {{{kHero, c.pieces}}};
    hero.GrowthInfo.SubStar = c.subStar;
    Gateway().Inventory.Gold = c.gold;
    screen.Refresh();
    EXPECT_EQ(TextIn(screen, "starUpInfoText"), c.line) << c.pieces << " " << c.gold;
    EXPECT_EQ(TextIn(screen, "memoryPieceInfo"), Format("{0}/{1}", c.pieces, price.MP));
  }
}

TEST_F(HeroFlowTest, AStoredSortOfNoKindKeepsTheCatalogsOrder) {
  std::vector<std::string> catalogOrder;
  for (const HeroPtr& hero : Gateway().Catalog.CharacterList) {
    if (Gateway().Inventory.GetPurchasedCharacterInfo(hero->CharacterId)) catalogOrder.push_back(hero->CharacterId);
  }
  const auto listed = [] {
    std::vector<std::string> ids;
    for (const auto& cell : FindObject<UIPopupDeploy>()->Find("ownedCharacterListParentTransform")->children()) {
      ids.push_back(cell->As<ListItemCharacterSimple>()->CharacterId());
    }
    return ids;
  };
  // Neither 7 nor -1 names a sort, while 0 sorts by level. The stored number must survive the
  // opening even when it has no meaning.
  for (const int stored : {7, -1, 0}) {
    Preferences::SetInt("arrange_type", stored);
    Lobby().ShowCharacterDeploy(1, 1, false, false, false, false, false, false, false, {}, {});
    Run(0.3f);
    EXPECT_EQ(Preferences::GetInt("arrange_type"), stored);
    std::vector<std::string> expected = catalogOrder;
    if (stored == 0) {
      // Stable and descending: heroes of equal level keep their catalog order.
      std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        const InventoryModel& heroes = Gateway().Inventory;
        return heroes.GetPurchasedCharacterInfo(a)->CharacterLevel() >
               heroes.GetPurchasedCharacterInfo(b)->CharacterLevel();
      });
    }
    EXPECT_EQ(listed(), expected) << stored;
    FindObject<UIPopupDeploy>()->Close();
    Run(0.3f);
  }
}

TEST_F(HeroFlowTest, ABusyHeroLeavesOnlyTheTeamOfItsOwnMode) {
  UserModel& user = Gateway().User;
  const std::string busy = user.DungeonSlotInfo.Slot1;
  // Busy in the mines and in the raid but not in the tower, so the last row of the table keeps the
  // hero.
  Gateway().MineUsedCharacterIdList = {busy};
  Gateway().Guild.GuildRaidData.UsedCharacterIdList = {busy};
  user.MineSlot2Info = user.GuildRaidSlotInfo = user.TowerSlotInfo = user.DungeonSlotInfo;
  const struct {
    bool isTower, isMine, isRaid;
    // A reference, so the team is read after the deployment has changed the model; a copy would
    // show the state before.
    const CharacterSlotModel& team;
    bool keeps;
  } cases[] = {{false, true, false, user.MineSlot2Info, false},
               {false, false, true, user.GuildRaidSlotInfo, false},
               {true, false, false, user.TowerSlotInfo, true}};
  for (const auto& [isTower, isMine, isRaid, team, keeps] : cases) {
    // With the mine flag the first number counts from zero, so 1 opens the second mine's team.
    Lobby().ShowCharacterDeploy(1, 0, isTower, isMine, isRaid, false, false, false, false, {}, {});
    Run(0.3f);
    EXPECT_EQ(team.IsCharacterInSlots(busy), keeps);
    FindObject<UIPopupDeploy>()->Close();
    Run(0.3f);
  }
}

TEST_F(HeroFlowTest, AGearKeepsNoStatOfTheOneShownBefore) {
  const auto rows = OpenHero().Find("StatName")->parent()->parent()->Children<UIEquipmentStatInfo>();
  ASSERT_EQ(rows.size(), 2u);
  // Each after the sword, which has two stats; the axe has one.
  const std::pair<const char*, std::string> kCases[] = {{"gear_axe", UiText("stat_patk")}, {"gear_without_stats", ""}};
  for (const auto& [gear, firstStat] : kCases) {
    LoadItemStatInfo(rows, "gear_sword", 1);
    // Proves that the second row was filled; otherwise finding it empty afterwards would say
    // nothing.
    ASSERT_NE(rows[1]->StatValue->text(), "");
    LoadItemStatInfo(rows, gear, 1);
    EXPECT_EQ(rows[0]->StatName->text(), firstStat) << gear;
    EXPECT_EQ(rows[1]->StatName->text() + rows[1]->StatValue->text(), "") << gear;
  }
}

// A gear may go one step past the hero's rank; the next step waits for the other five, whatever the player holds.
TEST_F(HeroFlowTest, TheUpgradeSheetCountsEachIngredientAndWaitsForTheRank) {
  const CharacterInstanceModel& hero = *Gateway().Inventory.GetPurchasedCharacterInfo(kHero);
  const std::string gear = GearIdOf(hero, ItemSlotType::Relic);
  const int rank = hero.CharacterRank();
  InventoryModel& inventory = Gateway().Inventory;
  inventory.Gold = 100'000'000;
  for (const int next : {rank + 1, rank + 2}) {
    const auto price = PriceOfGear(gear, next);
    ASSERT_TRUE(price) << next;
    // Added on top of what is owned, so the count may exceed the need; the sheet is expected to
    // show the full holding uncapped.
    for (const IngredientModel& needed : price->Ingredients) inventory.OwnedIngredientInfo.Add(needed.Id, needed.Count);

    Lobby().ShowItemUpgradeInfoPopup(kHero, gear, ItemSlotType::Relic, next);
    Run(0.5f);
    UIPopupItemUpgradeInfo& sheet = *Lobby().uiPopupItemUpgradeInfo;
    std::vector<std::string> counts, expected;
    for (const auto& cell : sheet.Find("ingredientListParentTransform")->Children<ListItemIngredient>()) {
      counts.push_back(TextIn(*cell, "itemCountInfoText"));
    }
    for (const IngredientModel& needed : price->Ingredients) {
      expected.push_back(Format("{0}/{1}", inventory.OwnedIngredientInfo.CountOf(needed.Id), needed.Count));
    }
    EXPECT_EQ(counts, expected) << next;
    const bool waits = next > rank + 1;
    EXPECT_EQ(sheet.Find("upgradeButton")->As<Button>()->interactable, !waits) << next;
    // The toast may be open with another message, so its text is compared as well, and it is read
    // only when open.
    EXPECT_EQ(Lobby().uIPopupToast->IsOpen() &&
                  TextIn(*Lobby().uIPopupToast, "toastText") == UiText("message_info_next_item_upgrade", rank + 1),
              waits)
        << next;
    ClosePopups();
  }

  // One piece short of the first ingredient.
  const IngredientModel first = PriceOfGear(gear, rank + 1)->Ingredients.at(0);
  // Adds the difference, negative when too many are held: for a need of 5 with 12 owned it adds -8
  // and leaves 4.
  inventory.OwnedIngredientInfo.Add(first.Id, first.Count - 1 - inventory.OwnedIngredientInfo.CountOf(first.Id));
  Lobby().ShowItemUpgradeInfoPopup(kHero, gear, ItemSlotType::Relic, rank + 1);
  Run(0.5f);
  UIPopupItemUpgradeInfo& sheet = *Lobby().uiPopupItemUpgradeInfo;
  const auto cells = sheet.Find("ingredientListParentTransform")->Children<ListItemIngredient>();
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(TextIn(*cells[0], "itemCountInfoText"), Format("{0}/{1}", first.Count - 1, first.Count));
  EXPECT_FALSE(sheet.Find("upgradeButton")->As<Button>()->interactable);
}

TEST_F(HeroFlowTest, ATempleAtTheTopNeedsNoFurtherChance) {
  TempleBalanceModel& balance = Gateway().TempleBalanceInfo;
  // Sized to end at the top level, so the tables hold no entry for a level beyond it that the
  // popup could show.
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
  // The points are checked before asking, so the refusal costs no request.
  EXPECT_EQ(TimesSent("gainCharacter"), 0);
  ASSERT_TRUE(Lobby().TopPopup());
  EXPECT_EQ(Lobby().TopPopup()->Find("contentText")->As<Text>()->text(), UiText("message_not_enough_gacha_point"));
}

}  // namespace
}  // namespace lk
