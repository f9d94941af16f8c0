/*
 * Checks how the gateway takes in the answers about mines and trades: lists of the wrong length,
 * floors that do not exist, rates with too many decimals, and refusals. Most tests queue a made-up
 * answer with AnswerNext, send the request, and read the cache after Outcome(). Others turn the
 * scene's clock to see which refreshes are sent, or compare the cached balances with the backend's
 * after a real trade.
 */
#include <tuple>

#include "backend/gateway_test.h"
#include "base/format.h"
#include "base/rounding.h"

namespace lk {
namespace {

using MineTradeGatewayTest = GatewayTest;

TEST_F(MineTradeGatewayTest, ARefreshTakesOnlyWhatFits) {
  LogIn(Stage::Mid);
  // The answer below says nothing of the cooldown, so this value has to survive the refresh.
  Gateway().MineCooldownLeft = 7;
  // Five floors for four mines: the last, 2, is dropped, so floor 2 gets no team. Mines 1 and 3
  // share floor 3. Only mine 1 has minutes left, so mine 3 counts as complete, which gives the
  // false and true below.
  AnswerNext("mineRefresh", {{"collectedGemsList", ""},
                             {"currentFloorList", "[3,9,3,-1,2]"},
                             {"minutesLeftList", "[5]"},
                             {"rewardRateList", "[12.349,0,1,0,1]"}});
  Gateway().RefreshMine(true, Success(), Failure());
  ASSERT_EQ(Outcome(), "ok");
  const auto& mines = Gateway().MineList;
  ASSERT_EQ(mines.size(), 4u);
  EXPECT_FLOAT_EQ(mines[0].RewardRate, 12.34f);
  EXPECT_FALSE(mines[1].IsDeployed || mines[1].IsCompleted || mines[1].IsLocked || mines[1].Floor != 0);
  EXPECT_TRUE(mines[2].IsLocked);
  EXPECT_EQ(Gateway().MineFloorList[2].CurrentMyTeamList, (std::vector{1, 3}));
  EXPECT_EQ(Gateway().MineFloorList[2].CompleteInfoList, (std::vector{false, true}));
  EXPECT_TRUE(Gateway().MineFloorList[1].CurrentMyTeamList.empty());
  // Mines 1 and 3 are the only ones on a real floor, and each uses a team of four.
  EXPECT_EQ(Gateway().MineUsedCharacterIdList.size(), 8u);
  EXPECT_EQ(Gateway().MineCooldownLeft, 7);
  EXPECT_EQ(mines[3].Floor, 0);
  EXPECT_NE(log.find("Mine 2 is on floor 9, which the mine does not have"), std::string::npos) << log;
  EXPECT_NE(log.find("Mine 4 is on floor -1"), std::string::npos);
}

TEST_F(MineTradeGatewayTest, ARateKeepsItsTwoDecimalsAndLosesTheThird) {
  LogIn(Stage::Mid);
  AnswerNext("mineRefresh", {{"rewardRateList", "[1.05,0.53,0.29,1.239]"}});
  Gateway().RefreshMine(true, Success(), Failure());
  ASSERT_EQ(Outcome(), "ok");
  // The third decimal is cut, not rounded: 1.239 becomes 1.23. Plain truncation would harm the
  // others, since 0.29 * 100 is 28.999999999999996 as a double and would end as 0.28.
  const float kCut[] = {1.05f, 0.53f, 0.29f, 1.23f};
  for (int i = 0; i < kMineCount; ++i) EXPECT_EQ(Gateway().MineList.at(i).RewardRate, kCut[i]) << i;

  // Every rate that already has two decimals, as the backend writes it, keeps them.
  int changed = 0;
  for (int hundredths = 0; hundredths < 100000; ++hundredths) {
    // Adding 100 and dropping the first digit keeps the leading zero: 705 gives 7 and 105, and so
    // "7.05".
    const std::string text = Format("{0}.{1}", hundredths / 100, Format("{0}", 100 + hundredths % 100).substr(1));
    // Parsed from text, so that the double is the one that an answer with this rate would give.
    const double rate = Json::ParseOrThrow(text).AsDouble();
    changed += CutToHundredths(rate) != rate;
  }
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(CutToHundredths(12.349), 12.34);
  EXPECT_EQ(CutToHundredths(0.999), 0.99);
}

TEST_F(MineTradeGatewayTest, UnimportantRefreshesKeepToTheScenesClock) {
  LogIn(Stage::Mid);
  using Refresh = void (ServerNetworkManager::*)(bool, Callback<>, FailureCallback);
  for (const auto& [refresh, function, operation] :
       {std::tuple<Refresh, std::string, std::string>{&ServerNetworkManager::RefreshMine, "mineRefresh", "RefreshMine"},
        {&ServerNetworkManager::RefreshTrade, "tradeRefresh", "RefreshTrade"}}) {
    // Sets the scene's clock, asks for a refresh and returns how often it has been sent so far. A
    // skipped refresh still reports success, so only the count tells the two apart.
    const auto sentAt = [&](double sceneSeconds, bool isImportant) {
      Time().scene = sceneSeconds;
      (Gateway().*refresh)(isImportant, Success(), Failure());
      EXPECT_EQ(Outcome(), "ok");
      return TimesSent(function);
    };
    EXPECT_EQ(sentAt(14, false), 0) << "a new gateway holds back its first too";
    EXPECT_NE(log.find("ServerNetworkManager." + operation + ": Skipped execution"), std::string::npos);
    // Half a second later it goes out and is stamped with 14.5. At 24.5 only 10 seconds have
    // passed, and at 30 it is 15.5, enough for the next.
    EXPECT_EQ(sentAt(14.5, false), 1);
    EXPECT_EQ(sentAt(24.5, false), 1);
    EXPECT_EQ(sentAt(30, false), 2);
    // Another scene: its clock starts again, the stamp stays.
    EXPECT_EQ(sentAt(3, false), 2);
    // Measured from the stamp at 30, since the skipped call at 3 did not move it.
    EXPECT_EQ(sentAt(45.5, false), 3);
    EXPECT_EQ(sentAt(2, true), 4);
    // The important refresh set the stamp back to 2, so 15.5 seconds have passed; against the old
    // stamp of 45.5 this one would be held back.
    EXPECT_EQ(sentAt(17.5, false), 5);
  }
}

TEST_F(MineTradeGatewayTest, TradersAreAwayUntilTheirTradeEnds) {
  LogIn(Stage::Mid);
  ServerNetworkManager& cache = Gateway();
  AnswerNext("tradeRefresh", {{"dailyLimitLeft", 2}});
  cache.RefreshTrade(true, Success(), Failure());
  ASSERT_EQ(Outcome(), "ok") << "without any slot";

  const int stock = cache.Inventory.OwnedIngredientInfo.CountOf("ingredient_02_01");
  // Slot 2 gets the dungeon team of four, and the trade below is started for that slot.
  cache.User.TradeSlot2Info = cache.User.DungeonSlotInfo;
  cache.SelectedIngredientList = {{"ingredient_02_01", 3}};
  cache.ReportTradeStart("trade_01", 2, Success(), Failure());
  ASSERT_EQ(Outcome(), "ok");
  EXPECT_EQ(cache.Inventory.OwnedIngredientInfo.CountOf("ingredient_02_01"), stock - 3);
  EXPECT_EQ(cache.TradeUsedCharacterIdList.size(), 4u);
  EXPECT_EQ(cache.DailyTradeLimitLeft, 1);

  // The success callback is empty, so an outcome of "" means that nothing failed.
  cache.ReportTradeFinish(2, true, {}, Failure());
  ASSERT_EQ(Outcome(), "");
  EXPECT_TRUE(cache.TradeUsedCharacterIdList.empty());
  // The finished trade's rewards were added to the cache from the answer, without a login, so they
  // are compared with what the backend really holds.
  OnBackend([&](server::Player& player) {
    EXPECT_EQ(cache.Inventory.Gem, player.Amount(server::kGem));
    EXPECT_EQ(cache.Inventory.Gold, player.Amount(server::kGold));
    EXPECT_EQ(cache.Inventory.TradeToken, player.Amount(server::kTradeToken));
  });
}

TEST_F(MineTradeGatewayTest, ARefusedTradeIsNamedByItsReasonOrItsOwnKey) {
  LogIn(Stage::Mid);
  // The reason given comes first, even where a key of its own is present too. Without a reason
  // that key names the refusal, and with neither it is "unknown".
  const std::pair<Json, const char*> cases[] = {
      {{{"error", true}, {"reasonOfError", "exceeded_daily_limit"}, {"trade_over_limit", "x"}}, "exceeded_daily_limit"},
      {{{"error", true}, {"trade_over_limit", "trade_over_limit"}}, "trade_over_limit"},
      {{{"error", true}}, "unknown"}};
  for (const auto& [answer, reason] : cases) {
    AnswerNext("startTrade", answer);
    Gateway().ReportTradeStart("trade_01", 1, Success(), Failure());
    EXPECT_EQ(Outcome(), reason) << answer.Dump();
  }
}

TEST_F(MineTradeGatewayTest, ACooldownResetCostsWhatTheBackendTook) {
  LogIn(Stage::Mid);
  Gateway().Arena.ResetPriceCooldown = 40;
  // The gems named in the answer are taken, 25 here. When it names none, the cached price of 40 is
  // used.
  for (const auto& [answer, cost] : {std::pair{Json{{"usedGem", 25}}, 25}, {Json::Object(), 40}}) {
    const int gems = Gateway().Inventory.Gem;
    Gateway().MineCooldownLeft = 90;
    AnswerNext("mineBattleResetCooldown", answer);
    Gateway().ResetMineBattleCooldown(Success(), Failure());
    EXPECT_EQ(Outcome(), "ok");
    EXPECT_EQ(gems - Gateway().Inventory.Gem, cost) << answer.Dump();
    EXPECT_EQ(Gateway().MineCooldownLeft, 0);
  }
}

}  // namespace
}  // namespace lk
