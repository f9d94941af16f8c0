#include "core/balance/memory_pieces.h"
#include "core/records/catalog.h"
#include "engine/ui/controls.h"
#include "lobby/lobby_test.h"
#include "screens/heroes_shop_account/daily/ui_popup_daily_quest.h"
#include "screens/heroes_shop_account/daily/ui_popup_daily_reward.h"
#include "screens/heroes_shop_account/shop/ui_popup_shop.h"

namespace lk {
namespace {

const std::string kFullHero = "character_001";

// What the shop and the daily screens draw from the cached state.
class ShopDailyScreensTest : public LobbyTest {
 protected:
  void SetUp() override { OpenLobby(Stage::Mid); }

  static bool Shows(const Node& cell, std::string_view part) {
    const Node* found = cell.Find(part);
    return found && found->IsActiveInHierarchy();
  }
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

TEST_F(ShopDailyScreensTest, TheShopsListsTakeTheWholeHeightOfASquarerScreen) {
  for (const auto& [tab, list] : {std::pair{0, "packageRect"}, {4, "tokenRect"}}) {
    float heights[2] = {};
    for (int i = 0; i < 2; ++i) {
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
    cards[i] = card->As<Widget>()->ScreenRect();
    ClosePopups();
  }
  // Both screens are 1280 pixels wide, so that a unit is as many pixels on each. At 16:9 the column is a few units
  // short of the card's own height, and squeezes it by as much.
  EXPECT_NEAR(cards[1].h, cards[0].h, 4);
  EXPECT_NEAR(cards[1].y, cards[0].y, 1) << "at the top of its column, under the tabs";
}

TEST_F(ShopDailyScreensTest, PiecesOfNoUseAreLockedAlsoWhenSoldOut) {
  MakeHeroWantNoMorePieces();
  const std::string ingredient = "ingredient_01_01";
  TokenShopInfoModel shop;
  shop.ItemList = {{kFullHero, 10, true}, {kFullHero, 10, false}, {ingredient, 10, true}};
  AnswerNext("tokenShopList", {{"shopItemList", shop.ToJson()}, {"leftSeconds", 100}});
  Lobby().ShowShopPopup(4, false);
  Run(0.5f);
  Lobby().uiPopupShop->OnTokenTabButtonClicked(0);
  Run(0.5f);

  const auto cells = Lobby().uiPopupShop->Find("tokenList")->Children<Widget>();
  ASSERT_EQ(cells.size(), 3u);
  const bool lockedSoldOut[][2] = {{true, true}, {true, false}, {false, true}};
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(Shows(*cells[i], "lockPanel"), lockedSoldOut[i][0]) << i;
    EXPECT_EQ(Shows(*cells[i], "soldOutPanel"), lockedSoldOut[i][1]) << i;
  }
}

TEST_F(ShopDailyScreensTest, SummonStonesOfferNoMorePiecesThanTheHeroCanUse) {
  InventoryModel& inventory = Gateway().Inventory;
  inventory.GachaToken = 10000;
  const int need = PiecesToLastStar(inventory.GetPurchasedCharacterInfo(kFullHero)->CharacterStar());
  TokenShopInfoModel shop;
  shop.ItemList = {{kFullHero, 10, false}};
  for (const int missing : {1, 2}) {
    inventory.OwnedMemoryPieceInfo.MemoryPieceList = {{kFullHero, need - missing}};
    AnswerNext("gachaTokenShopList", {{"shopItemList", shop.ToJson()}});
    Lobby().ShowShopPopup(4, false);
    Run(0.5f);
    Lobby().uiPopupShop->OnTokenTabButtonClicked(3);
    Run(0.5f);
    const Node* cell = Lobby().uiPopupShop->Find(kFullHero);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Find("plusButton")->As<Button>()->interactable, missing > 1) << missing;
    ClosePopups();
  }
}

TEST_F(ShopDailyScreensTest, PiecesOfNoUseBecomeTicketsInTheCachedTable) {
  MakeHeroWantNoMorePieces();
  auto& days = Gateway().DailyRewardTable.DailyRewardList;
  days = {{"gold", "gold", 500}, {"memoryPiece", kFullHero, 10}, {"memoryPiece", "character_002", 10}};
  Gateway().Inventory.GetPurchasedCharacterInfo("character_002")->GrowthInfo.Star = 5;
  UIPopupDailyReward& popup = *Lobby().uiPopupDailyReward;
  popup.Open();
  Run(0.3f);
  EXPECT_EQ(days[1].ItemId + " " + days[1].ItemCode + " " + std::to_string(days[1].ItemCount), "gacha gacha_ticket 1");
  EXPECT_EQ(days[2].ItemCount, 5);

  for (int redraw = 0; redraw < 2; ++redraw) {  // The cells still tell the backend that the pieces are of no use.
    const auto cells = popup.Find("dailyRewardListParentTransform")->Children<ListItemDailyReward>();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(cells[0]->isMemoryPieceFull);
    EXPECT_TRUE(cells[1]->isMemoryPieceFull);
    EXPECT_TRUE(cells[2]->isMemoryPieceFull);
    popup.Refresh();
  }
}

TEST_F(ShopDailyScreensTest, AQuestsRewardIconFollowsWhatItsIdHolds) {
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
  const DailyQuestModel model = quests.front();
  quests.clear();
  for (const auto& reward : cases) {
    quests.push_back(model);
    quests.back().Reward.ItemId = reward.rewardId;
  }
  UIPopupDailyQuest& popup = *Lobby().uiPopupDailyQuest;
  popup.Open();
  Run(0.3f);
  const auto rows = popup.Find("listParentTransform")->Children<ListItemDailyQuest>();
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

}  // namespace
}  // namespace lk
