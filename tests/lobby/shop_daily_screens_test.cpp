/*
 * Opens the lobby's shop, special offer, quest, daily reward, attendance and summon popups and
 * checks the texts, icons and panels they show. A test typically writes its numbers into the
 * cached Gateway models or queues a backend answer with AnswerNext, then opens or refreshes the
 * popup. It runs the world for a fraction of a second and looks parts up by node name or product
 * id. That order matters, because a value written after the popup has drawn is not seen until it
 * is drawn again. Table-driven tests that reopen a popup call ClosePopups between cases, so that
 * each case starts from a closed one.
 */
#include "core/balance/memory_pieces.h"
#include "core/records/catalog.h"
#include "core/ui/ui_popup_toast.h"
#include "engine/ui/controls.h"
#include "lobby/lobby_test.h"
#include "screens/heroes_shop_account/daily/ui_popup_attendance_event.h"
#include "screens/heroes_shop_account/daily/ui_popup_daily_quest.h"
#include "screens/heroes_shop_account/daily/ui_popup_daily_reward.h"
#include "screens/heroes_shop_account/shop/promotions.h"
#include "screens/heroes_shop_account/shop/ui_popup_shop.h"
#include "screens/heroes_shop_account/summons/ui_popup_gacha.h"

namespace lk {
namespace {

// The Mid account must own this hero: tests use the result of GetPurchasedCharacterInfo for it
// without a null check.
const std::string kFullHero = "character_001";

// What the shop and the daily screens draw from the cached state.
class ShopDailyScreensTest : public LobbyTest {
 protected:
  void SetUp() override { OpenLobby(Stage::Mid); }

  // Edit DailyQuestList before calling this, since the rows are built from it. The rows come back
  // in the list's order, and callers match them to their cases by index.
  std::vector<Ref<ListItemDailyQuest>> OpenQuests() {
    UIPopupDailyQuest& popup = *Lobby().uiPopupDailyQuest;
    popup.Open();
    Run(0.3f);
    return popup.Find("listParentTransform")->Children<ListItemDailyQuest>();
  }
  // A part that is missing and a part that is hidden both give false. Activity is taken over the
  // whole hierarchy, so a part under a hidden parent does not count as shown either.
  static bool Shows(const Node& cell, std::string_view part) {
    const Node* found = cell.Find(part);
    return found && found->IsActiveInHierarchy();
  }
  // At five stars the hero has no further star to spend pieces on. Only the cached inventory
  // changes, so call this before opening the popup that reads it.
  static void MakeHeroWantNoMorePieces() {
    Gateway().Inventory.GetPurchasedCharacterInfo(kFullHero)->GrowthInfo.Star = 5;
  }
};

TEST_F(ShopDailyScreensTest, APackagesSecondRewardIsCountedWithoutSeparators) {
  Lobby().ShowShopPopup(0, false);
  Run(0.5f);
  const Node* cell = Lobby().uiPopupShop->Find("bundle_package_first_purchase");
  ASSERT_TRUE(cell);
  EXPECT_EQ(TextIn(*cell, "addtionalRewardAmountText"), "20000 " + UiText("item_gold"));
}

// Gold and gems are grouped by thousands; a feather bundle's price and a gold bundle's skip tickets stand as they are.
TEST_F(ShopDailyScreensTest, BundleAndSubscriptionAmountsGroupTheirThousandsWhereTheyAreCounted) {
  CatalogModel& catalog = Gateway().Catalog;
  ASSERT_FALSE(catalog.GoldBundleList.empty() || catalog.FeatherBundleList.empty());
  ASSERT_FALSE(catalog.SubscriptionPackageList.empty());
  GoldBundleModel& gold = catalog.GoldBundleList.front();
  // One number goes into every field, so the expected texts differ only by format. 1500 is large
  // enough to tell the two apart: "1,500" where thousands are grouped, "1500" where they are not.
  gold.Price = gold.SkipTicketAmount = gold.GivingAmount = 1500;
  catalog.FeatherBundleList.front().Price = 1500;
  SubscriptionPackageModel& subscription = catalog.SubscriptionPackageList.front();
  subscription.IsAvailable = true;
  subscription.DailyGemReward = 1500;
  Gateway().Inventory.DailyThirty = 0;
  Lobby().ShowShopPopup(0, false);
  Run(0.5f);

  // The tab is the index given to OnTabButtonClicked, and the cell is the product's id, which is
  // also its node's name. The ids are read from the catalog, so the test does not depend on which
  // bundles come first.
  const struct {
    int tab;
    std::string cell, text, shown;
  } cases[] = {
      {0, subscription.Id, "dailyGemAmountText", "1,500 Gems a day"},
      {2, gold.ItemId, "priceText", "1,500"},
      {2, gold.ItemId, "goldAmountText", "1,500 " + UiText("item_gold")},
      {2, gold.ItemId, "skipTicketAmountText", "1500"},
      {3, catalog.FeatherBundleList.front().ItemId, "priceText", "1500"},
  };
  for (const auto& c : cases) {
    Lobby().uiPopupShop->OnTabButtonClicked(c.tab);
    Run(0.3f);
    const Node* cell = Lobby().uiPopupShop->Find(c.cell);
    ASSERT_TRUE(cell) << c.cell;
    const std::string shown = TextIn(*cell, c.text);
    // Only the first line is compared, so a text such as "1,500 Gems a day" may go on below it.
    // Without a line break, find returns npos and substr keeps the whole text.
    EXPECT_EQ(shown.substr(0, shown.find('\n')), c.shown) << c.cell << " " << c.text;
  }
}

// Gold is named before feathers: 500 gold with 20 feathers reads as the gold alone. Boosters,
// summon stones and a hero are never named, so a package with only those leaves the second reward
// area hidden.
TEST_F(ShopDailyScreensTest, TheSpecialOfferNamesOnlyGoldFeathersOrSkipTicketsBesideItsGems) {
  const struct {
    int gold, feathers, skips, boosters, stones;
    const char* hero;
    const char* icon;  // "" for the area as the template has it.
    std::string text;
  } cases[] = {
      {0, 0, 0, 3, 10, "character_002", "", ""},
      {500, 20, 0, 0, 0, "character_002", "Icons/gold", "500 " + UiText("item_gold")},
      {0, 20, 0, 3, 0, "", "Icons/feather", "20 " + UiText("item_feather")},
      {0, 0, 5, 0, 10, "", "Icons/skip", UiText("skip_ticket_count", 5)},
      // The offer is drawn again over its last package's reward.
      {0, 0, 0, 3, 10, "", "", ""},
  };
  // The same popup serves all the cases, which lets the last one find out whether the skip ticket
  // area of the case before it is hidden again.
  UIPopup& offer = *Lobby().uiPopupSpecialOffer;
  for (const auto& c : cases) {
    NormalPackageModel package;
    package.Id = "bundle_package_special_1";
    package.IsSpecial = package.IsAvailable = true;
    package.GemReward = 800;
    package.GoldReward = c.gold, package.FeatherReward = c.feathers, package.SkipTicketReward = c.skips;
    package.BoosterTicketReward = c.boosters, package.SummonStoneReward = c.stones, package.CharacterReward = c.hero;
    // The list is replaced whole, so the id given to OpenWithValues can only lead to this case's
    // package.
    Gateway().Catalog.NormalPackageList = {package};
    Lobby().uiPopupSpecialOffer->OpenWithValues(package.Id);
    Run(0.3f);
    ASSERT_TRUE(offer.IsOpen());
    EXPECT_FALSE(Shows(offer, "rewardCharacterIcon")) << c.text;
    // The test on the first character is true for any icon name that is not empty.
    EXPECT_EQ(Shows(offer, "secondRewardInnerBackground"), *c.icon != 0) << c.text;
    if (*c.icon) {
      Node* icon = offer.Find("rewardIcon");
      ASSERT_TRUE(icon) << c.text;
      EXPECT_EQ(icon->As<Image>()->sprite(), Sprite::Find(c.icon)) << c.text;
      EXPECT_EQ(TextIn(offer, "addtionalRewardAmountText"), c.text);
    }
    EXPECT_FALSE(Shows(offer, "purchaseInfo"));
    ClosePopups();
  }
}

TEST_F(ShopDailyScreensTest, TheShopsListsTakeTheWholeHeightOfASquarerScreen) {
  // The first entry spells out std::pair so that the list's element type can be deduced; the
  // braces after it then convert to that type.
  for (const auto& [tab, list] : {std::pair{0, "packageRect"}, {4, "tokenRect"}}) {
    float heights[2] = {};
    for (int i = 0; i < 2; ++i) {
      // The screen changes while the popup is closed, so each opening lays the list out for its
      // own shape. The canvas is 1920 units wide on both: 1920 x 9 / 16 = 1080 high, and 1920 x 3
      // / 4 = 1440.
      world.screen_size = i == 0 ? Vec2{1280, 720} : Vec2{1024, 768};
      Lobby().ShowShopPopup(tab, false);
      Run(0.5f);
      heights[i] = Lobby().uiPopupShop->Find(list)->As<Widget>()->Size().y;
      ClosePopups();
    }
    // A 4:3 canvas is 1440 units high, 360 more than the reference.
    EXPECT_NEAR(heights[1] - heights[0], 360, 0.5f) << list;
  }
}

TEST_F(ShopDailyScreensTest, TheTokenCounterKeepsItsHeightOnASquarerScreen) {
  Rect cards[2];
  for (int i = 0; i < 2; ++i) {
    world.screen_size = i == 0 ? Vec2{1280, 720} : Vec2{1280, 1024};
    Lobby().ShowShopPopup(4, false);
    Run(0.5f);
    // The card that holds the count, the time to the next stock and the refresh.
    Node* card = Lobby().uiPopupShop->Find("remainTokenShopRefreshButton")->parent();
    // ScreenRect measures in pixels, while the Size used for the list heights is in canvas units.
    // Pixels can be compared here only because the two screens are equally wide.
    cards[i] = card->As<Widget>()->ScreenRect();
    ClosePopups();
  }
  // Both screens are 1280 pixels wide, so that a unit is as many pixels on each. At 16:9 the column is a few units
  // short of the card's own height, and squeezes it by as much.
  EXPECT_NEAR(cards[1].h, cards[0].h, 4);
  EXPECT_NEAR(cards[1].y, cards[0].y, 1) << "at the top of its column, under the tabs";
}

TEST_F(ShopDailyScreensTest, OnlyTheSummonStoneShopShowsNoCountdownAndNoRefresh) {
  UIPopupShop& shop = *Lobby().uiPopupShop;
  Lobby().ShowShopPopup(4, false);
  Run(0.5f);
  ASSERT_TRUE(Shows(shop, "remainTokenShopRefreshButton"));
  EXPECT_EQ(TextIn(shop, "remainTokenShopRefreshTimeText").size(), 8u) << "hh:mm:ss";

  // Its text lies on the button, and is looked at even though hidden.
  const Text& time = *shop.Find("remainTokenShopRefreshTimeText")->As<Text>();
  shop.OnTokenTabButtonClicked(3);
  Run(0.5f);
  ASSERT_GT(Gateway().Catalog.GachaTokenShopNextRefreshTime, 0) << "it has a time, and still shows none";
  // The first pass looks right after the switch, the second after the clock has had time to
  // redraw, since a redraw could write the countdown back into the emptied text.
  for (int tick = 0; tick < 2; ++tick) {
    EXPECT_FALSE(Shows(shop, "remainTokenShopRefreshButton")) << tick;
    EXPECT_EQ(time.text(), "") << tick;
    Run(2.5f);  // The lobby's clock redraws the countdown every second.
  }

  // Going back to another sub-tab must undo the hiding, as both kinds of shop share the one button
  // and text.
  shop.OnTokenTabButtonClicked(1);
  Run(0.5f);
  EXPECT_TRUE(Shows(shop, "remainTokenShopRefreshButton"));
  EXPECT_NE(TextIn(shop, "remainTokenShopRefreshTimeText"), "");

  // A sub-tab that the shop does not have loads nothing and leaves the shop as it was.
  const int loads = TimesSent("tokenShopList") + TimesSent("gachaTokenShopList");
  // These indexes lie just below and just above the sub-tabs. Both list requests are summed, so a
  // load of either kind would change the count.
  for (const int tab : {-1, 4}) shop.OnTokenTabButtonClicked(tab);
  Run(0.5f);
  EXPECT_EQ(TimesSent("tokenShopList") + TimesSent("gachaTokenShopList"), loads);
  EXPECT_TRUE(Shows(shop, "remainTokenShopRefreshButton"));
}

TEST_F(ShopDailyScreensTest, PiecesOfNoUseAreLockedAlsoWhenSoldOut) {
  MakeHeroWantNoMorePieces();
  const std::string ingredient = "ingredient_01_01";
  TokenShopInfoModel shop;
  // The last field marks an item as sold out. The hero's pieces appear both ways, and the sold-out
  // ingredient shows that being sold out does not lock a cell by itself.
  shop.ItemList = {{kFullHero, 10, true}, {kFullHero, 10, false}, {ingredient, 10, true}};
  // Queued before the popup opens, so that the answer is in place whichever of the steps below
  // sends the request.
  AnswerNext("tokenShopList", {{"shopItemList", shop.ToJson()}, {"leftSeconds", 100}});
  Lobby().ShowShopPopup(4, false);
  Run(0.5f);
  Lobby().uiPopupShop->OnTokenTabButtonClicked(0);
  Run(0.5f);

  const auto cells = Lobby().uiPopupShop->Find("tokenList")->Children<Widget>();
  ASSERT_EQ(cells.size(), 3u);
  // In the order of ItemList. The two panels are independent: the first cell shows both at once.
  const bool lockedSoldOut[][2] = {{true, true}, {true, false}, {false, true}};
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(Shows(*cells[i], "lockPanel"), lockedSoldOut[i][0]) << i;
    EXPECT_EQ(Shows(*cells[i], "soldOutPanel"), lockedSoldOut[i][1]) << i;
  }
}

// A locked cell keeps both amount buttons enabled under its lock panel, which takes their taps.
TEST_F(ShopDailyScreensTest, SummonStonesOfferNoMorePiecesThanTheHeroCanUse) {
  InventoryModel& inventory = Gateway().Inventory;
  // Plenty of tokens, so that the hero's need and not the balance is what limits the amount.
  inventory.GachaToken = 10000;
  const int need = PiecesToLastStar(inventory.GetPurchasedCharacterInfo(kFullHero)->CharacterStar());
  TokenShopInfoModel shop;
  shop.ItemList = {{kFullHero, 10, false}};
  // With nothing missing the cell is locked. With one piece missing, one is both the least and the
  // most that can be bought, so neither button works. With two missing, the amount can go up from
  // one but not down.
  const struct {
    int missing;
    bool locked, minus, plus;
  } cases[] = {{0, true, true, true}, {1, false, false, false}, {2, false, false, true}};
  for (const auto& c : cases) {
    // Owning need minus missing pieces leaves exactly the missing number before the last star,
    // whatever star the hero has now.
    inventory.OwnedMemoryPieceInfo.MemoryPieceList = {{kFullHero, need - c.missing}};
    AnswerNext("gachaTokenShopList", {{"shopItemList", shop.ToJson()}});
    Lobby().ShowShopPopup(4, false);
    Run(0.5f);
    Lobby().uiPopupShop->OnTokenTabButtonClicked(3);
    Run(0.5f);
    const Node* cell = Lobby().uiPopupShop->Find(kFullHero);
    ASSERT_TRUE(cell);
    EXPECT_EQ(Shows(*cell, "lockPanel"), c.locked) << c.missing;
    EXPECT_EQ(cell->Find("minusButton")->As<Button>()->interactable, c.minus) << c.missing;
    EXPECT_EQ(cell->Find("plusButton")->As<Button>()->interactable, c.plus) << c.missing;
    ClosePopups();
  }
}

TEST_F(ShopDailyScreensTest, PiecesOfNoUseBecomeTicketsInTheCachedTable) {
  MakeHeroWantNoMorePieces();
  // A reference to the cached table itself. The popup rewrites the entries in place, and the
  // checks after opening read the result through it.
  auto& days = Gateway().DailyRewardTable.DailyRewardList;
  days = {{"gold", "gold", 500}, {"memoryPiece", kFullHero, 10}, {"memoryPiece", "character_002", 10}};
  Gateway().Inventory.GetPurchasedCharacterInfo("character_002")->GrowthInfo.Star = 5;
  UIPopupDailyReward& popup = *Lobby().uiPopupDailyReward;
  popup.Open();
  Run(0.3f);
  EXPECT_EQ(days[1].ItemId + " " + days[1].ItemCode + " " + std::to_string(days[1].ItemCount), "gacha gacha_ticket 1");
  // Ten pieces became one ticket for the first hero and become five here, with the same count and
  // stars, so the rate depends on the hero.
  EXPECT_EQ(days[2].ItemCount, 5);

  // By the second pass the table holds tickets in place of the pieces, so the flag must outlast
  // the conversion and cannot be worked out from the entry alone. The cells are fetched anew in
  // each pass because Refresh comes between them.
  for (int redraw = 0; redraw < 2; ++redraw) {  // The cells still tell the backend that the pieces are of no use.
    const auto cells = popup.Find("dailyRewardListParentTransform")->Children<ListItemDailyReward>();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(cells[0]->isMemoryPieceFull);
    EXPECT_TRUE(cells[1]->isMemoryPieceFull);
    EXPECT_TRUE(cells[2]->isMemoryPieceFull);
    popup.Refresh();
  }
}

// An owned hero comes as its memory pieces, by their own picture and as many as the hero's first star gives; another
// hero shows its face.
TEST_F(ShopDailyScreensTest, AnOwnedHeroOfTheAttendanceEventShowsAsItsPieces) {
  // The table gives one of each hero, and the count is replaced only for an owned one: three first
  // stars give 15, two give 5, one gives 1. The last two cases both read "1", so only the icons
  // tell pieces from a hero.
  const struct {
    const char* hero;  // Of three, two and one first stars.
    bool owned;
    const char* count;
  } cases[] = {{"character_017", true, "15"},
               {"character_009", true, "5"},
               {"character_001", true, "1"},
               {"character_048", false, "1"}};
  HeroList& owned = Gateway().Inventory.PurchasedCharacterList;
  auto& days = Gateway().AttendanceEventRewardTable.AttendanceEventRewardList;
  days.clear();
  for (const auto& c : cases) {
    days.push_back({"character", c.hero, 1});
    // Removing the hero first makes the case hold whether or not the account already had it, and
    // keeps an owned one from being listed twice.
    std::erase_if(owned, [&](const HeroPtr& hero) { return hero->CharacterId == c.hero; });
    if (c.owned) owned.push_back(MakeDefaultHero(c.hero));
  }
  Lobby().ShowAttendanceEventPopup();
  // The days are there before the popup has grown to its size.
  const auto cells = Lobby().uiPopupAttendanceEvent->Find("listParentTransform")->Children<ListItemAttendanceEvent>();
  ASSERT_EQ(cells.size(), std::size(cases));
  Run(0.5f);
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(Shows(*cells[i], "faceIcon"), !c.owned) << c.hero;
    // The pieces use the ordinary item icon, so the separate memory piece part stays hidden even
    // for an owned hero.
    EXPECT_FALSE(Shows(*cells[i], "memoryPieceInfo")) << c.hero;
    if (c.owned) {
      ASSERT_TRUE(Shows(*cells[i], "itemIcon")) << c.hero;
      EXPECT_EQ(cells[i]->Find("itemIcon")->As<Image>()->sprite(), Sprite::Find("Icons/memory_piece")) << c.hero;
    }
    EXPECT_EQ(TextIn(*cells[i], "itemCountText"), c.count) << c.hero;
  }
}

TEST_F(ShopDailyScreensTest, AQuestsRewardIconFollowsWhatItsIdHolds) {
  // The icon is chosen by what the id contains, not by the whole id: "bonus_gold_pouch" gets the
  // gold icon. An id that matches nothing, such as "gem", falls back to the skip ticket.
  const struct {
    std::string rewardId, icon;  // No icon: the skip ticket's.
  } cases[] = {{"gold", "Icons/gold"},
               {"guild_token", "Icons/guild_token"},
               {"arena_token", "Icons/arena_token"},
               {"bonus_gold_pouch", "Icons/gold"},
               {"guild_token_or_gold", "Icons/gold"},  // Gold is tried first.
               {"skip", ""},
               {"gem", ""}};
  std::vector<DailyQuestModel>& quests = Gateway().DailyQuestList;
  ASSERT_FALSE(quests.empty());
  // This has to be a copy: a reference to the front element would dangle after the clear below.
  const DailyQuestModel model = quests.front();
  quests.clear();
  for (const auto& reward : cases) {
    quests.push_back(model);
    quests.back().Reward.ItemId = reward.rewardId;
  }
  const auto rows = OpenQuests();
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string& icon = cases[i].icon;
    EXPECT_EQ(Shows(*rows[i], "skipTicketIcon"), icon.empty()) << cases[i].rewardId;
    EXPECT_EQ(Shows(*rows[i], "goodsIcon"), !icon.empty()) << cases[i].rewardId;
    if (!icon.empty()) {
      EXPECT_EQ(rows[i]->Find("goodsIcon")->As<Image>()->sprite(), Sprite::Find(icon));
    }
  }
}

TEST_F(ShopDailyScreensTest, AQuestRowShowsProgressUpToItsGoalAndCountsOfMoreThanOne) {
  // Progress stops at the goal, so 7 of 5 reads "(5/5)", and the quest can be claimed from the
  // goal upwards. A reward count of 0 or 1 shows no number, and larger counts are grouped by
  // thousands.
  const struct {
    int current, goal, reward;
    const char *progress, *count;
    bool claimable;
  } cases[] = {{7, 5, 2, "(5/5)", "2", true},
               {5, 5, 1, "(5/5)", "", true},
               {0, 3, 0, "(0/3)", "", false},
               {2, 3, 10, "(2/3)", "10", false},
               {3, 3, 1500, "(3/3)", "1,500", true}};
  std::vector<DailyQuestModel>& quests = Gateway().DailyQuestList;
  ASSERT_FALSE(quests.empty());
  const DailyQuestModel model = quests.front();
  quests.clear();
  for (const auto& c : cases) {
    // The reference is good only until the next emplace_back, which may move the elements, so it
    // is used within this pass alone.
    DailyQuestModel& quest = quests.emplace_back(model);
    quest.GoalValue = c.goal;
    // Assigning a whole new value puts the members not named here back to their defaults, so no
    // progress state of the copied quest reaches the row.
    quest.QuestProgressInfo = {.CurrentValue = c.current};
    quest.Reward.ItemCount = c.reward;
  }
  const auto rows = OpenQuests();
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(TextIn(*rows[i], "questProgressValueText"), c.progress) << i;
    EXPECT_EQ(TextIn(*rows[i], "itemCountText"), c.count) << i;
    EXPECT_EQ(Shows(*rows[i], "completeButton"), c.claimable) << i;
  }
}

TEST_F(ShopDailyScreensTest, TheSummonLevelBarReadsMaxAtTheTopLevel) {
  Lobby().ShowNormalGachaPopup();
  Run(0.5f);
  UIPopupGacha& popup = *Lobby().uiPopupNormalGacha;
  UserModel& user = Gateway().User;
  const std::vector<int>& required = Gateway().SummonLevelBenefitInfo.RequiredExp;
  // The highest index read below is 9, the requirement for leaving level 9.
  ASSERT_GT(required.size(), 9u);
  // RequiredExp is indexed by the current level. At level 9, five points over the requirement
  // still show in full in the text, while the bar stops at 1. Level 10 is the top and reads "Max"
  // even with no experience.
  const struct {
    int level, exp;
    std::string text;
    float bar;
  } kCases[] = {{1, 0, Format("0/{0}", required[1]), 0.f},
                {9, required[9] + 5, Format("{0}/{1}", required[9] + 5, required[9]), 1.f},
                {10, 0, "Max", 1.f}};
  for (const auto& c : kCases) {
    user.SummonLevel = c.level;
    user.SummonExp = c.exp;
    // The popup is already open, so the new level and experience appear only after this redraw.
    popup.Refresh();
    EXPECT_EQ(TextIn(popup, "expText"), c.text) << c.level;
    EXPECT_EQ(popup.Find("expSlider")->As<Slider>()->value(), c.bar) << c.level;
    EXPECT_EQ(TextIn(popup, "summonLevelText"), std::to_string(c.level));
  }
}

TEST_F(ShopDailyScreensTest, AClaimedQuestNamesItsRewardInTheToast) {
  // The two tokens take their names from the labels of their tabs. A gem has no name here, so its
  // toast is built with an empty one.
  const struct {
    const char *itemId, *name;
  } kCases[] = {{"gold", "item_gold"},
                {"skip", "item_skip"},
                {"guild_token", "button_tab_guild_token"},
                {"arena_token", "button_tab_arena_token"},
                {"gem", ""}};
  for (const auto& [itemId, name] : kCases) {
    // The same quest is claimed every time, so the name in the toast must come from the itemId in
    // the answer and not from the quest's own reward.
    AnswerNext("requestDailyQuestReward", {{"itemId", itemId}, {"count", 3}});
    Lobby().RequestDailyQuestComplete(Gateway().DailyQuestList.at(0).QuestId);
    Run(0.3f);
    EXPECT_EQ(TextIn(*Lobby().uIPopupToast, "toastText"),
              UiText("message_daily_quest_complete_success", *name ? UiText(name) : "", 3))
        << itemId;
    // Puts time between the claims, so that the next toast is not read while this one has only
    // just appeared.
    Run(3);
  }
}

}  // namespace
}  // namespace lk
