#include <set>

#include "base/stand_in_receipt.h"
#include "core/balance/memory_pieces.h"
#include "core/records/catalog.h"
#include "core/records/rewards.h"
#include "server/server_test.h"
#include "server/world.h"

namespace lk::server {
namespace {

class ShopTest : public ServerTest {
 protected:
  static bool Validate(const Client& buyer, const std::string& product, const std::string& transaction) {
    const std::string receipt = StandInReceipt{product, transaction}.ToJson();
    return buyer
        .Operation("validateGooglePlayPurchase",
                   {{"ReceiptJson", receipt}, {"Signature", StandInReceipt::Signature(receipt)}})
        .Has("data");
  }
  bool Buy(const std::string& product) { return Validate(me, product, std::to_string(++transactions_)); }

  std::vector<TokenShopItemModel> Offers(const char* token_id) {
    return FromJsonValue<TokenShopInfoModel>(me.Ok("tokenShopList", {{"tokenId", token_id}})["shopItemList"]).ItemList;
  }
  static Json Order(const char* token_id, const std::string& item_id, int amount = 1) {
    return {{"tokenId", token_id}, {"itemId", item_id}, {"itemAmount", amount}};
  }

 private:
  int transactions_ = 0;
};

TEST_F(ShopTest, AReceiptGrantsOnceAndOnlyWhatTheStoreSells) {
  const int gems = me.Amount(kGem);
  EXPECT_TRUE(Validate(me, "bundle_gem_01", "a"));
  EXPECT_TRUE(Validate(me, "bundle_gem_01", "a"));
  EXPECT_FALSE(Validate(me, "bundle_gem_06", "a"));
  EXPECT_FALSE(Validate(NewPlayer(), "bundle_gem_01", "a"));
  EXPECT_FALSE(Buy("bundle_gold_01"));
  const std::string receipt = StandInReceipt{"bundle_gem_01", "b"}.ToJson();
  EXPECT_FALSE(me.Operation("validateGooglePlayPurchase", {{"ReceiptJson", receipt}, {"Signature", "1"}}).Has("data"));
  world.accepts_stand_in_receipts = false;
  EXPECT_FALSE(Buy("bundle_gem_01"));
  EXPECT_EQ(me.Amount(kGem), gems + 100);
}

// The store forgets a purchase only when told that its receipt can never be good. One that cannot be granted yet is
// kept for later.
TEST_F(ShopTest, OnlyAReceiptThatCanNeverBeGoodIsRejected) {
  const auto verdict = [](const Client& buyer, const std::string& product, const std::string& transaction,
                          std::string signature = {}) {
    const std::string receipt = StandInReceipt{product, transaction}.ToJson();
    if (signature.empty()) signature = StandInReceipt::Signature(receipt);
    const Json answer =
        buyer.Operation("validateGooglePlayPurchase", {{"ReceiptJson", receipt}, {"Signature", signature}});
    if (answer.Has("data")) return std::string("granted");
    return answer.Has("reasonOfError") ? answer["reasonOfError"].AsString() : std::string("kept");
  };
  const std::string daily = "bundle_package_first_purchase";
  EXPECT_EQ(verdict(me, daily, "a"), "granted");
  EXPECT_EQ(verdict(me, daily, "a"), "granted") << "its answer was lost";
  EXPECT_EQ(verdict(me, daily, "b"), "kept") << "today's package is taken";
  EXPECT_EQ(verdict(NewPlayer(), daily, "a"), kReceiptRefused);
  EXPECT_EQ(verdict(me, "bundle_gold_01", "c"), kReceiptRefused);
  EXPECT_EQ(verdict(me, "bundle_gem_01", "d", "1"), kReceiptRefused);
  EXPECT_EQ(me.Send("validateOnestorePurchase", {{"purchasedItemId", "bundle_gem_01"}})["reasonOfError"],
            Json(kReceiptRefused));
  Wait(kSecondsPerDay);
  EXPECT_EQ(verdict(me, daily, "b"), "granted");
}

TEST_F(ShopTest, TheSecondStoreGrantsOnlyAgainstAReportedSale) {
  const int gems = me.Amount(kGem);
  const Json product{{"purchasedItemId", "bundle_gem_01"}};
  EXPECT_TRUE(me.Refused("validateOnestorePurchase", product));
  for (int delivery = 0; delivery < 2; ++delivery) {
    me.Operation("reportStoreTransaction", {{"Receipt", StandInReceipt{"bundle_gem_01", "a"}.ToJson()}});
    me.Ok("validateOnestorePurchase", product);
    EXPECT_TRUE(me.Refused("validateOnestorePurchase", product));
  }
  EXPECT_EQ(me.Amount(kGem), gems + 100);
}

TEST_F(ShopTest, PackagesKeepTheirLimits) {
  for (const auto& [kind, days] : {std::pair{"first_purchase", 1}, {"first_purchase_2", 7}, {"first_purchase_4", 30}}) {
    const std::string id = std::string("bundle_package_") + kind;
    EXPECT_TRUE(Buy(id)) << id;
    Wait((days - 1) * kSecondsPerDay);
    EXPECT_FALSE(Buy(id)) << id;
    Wait(kSecondsPerDay);
    EXPECT_TRUE(Buy(id)) << id;
  }
  EXPECT_TRUE(Buy("bundle_package_starter"));
  Wait(400 * kSecondsPerDay);
  EXPECT_FALSE(Buy("bundle_package_starter"));
}

TEST_F(ShopTest, BonusesFollowOnlyAPurchaseAndAreNeverLost) {
  const Json gem_pack{{"purchasedGemBundleId", "bundle_gem_01"}};
  const Json stone_pack{{"purchasedPackageId", "bundle_package_summon_stone_1"}};
  EXPECT_TRUE(me.Refused("requestGemBonus", gem_pack));
  EXPECT_TRUE(me.Refused("requestSummonStoneReward", stone_pack));
  Buy("bundle_gem_01");
  EXPECT_EQ(me.Ok("requestGemBonus", gem_pack)["bonusGemAmount"].AsInt(), 100);
  EXPECT_EQ(me.Ok("requestGemBonus", gem_pack)["bonusGemAmount"].AsInt(), 0);

  Client forgetful = LogIn("forgetful");
  forgetful.Ok("defaultPlayerSetting");
  Validate(forgetful, "bundle_package_summon_stone_1", "a");
  forgetful = LogIn("forgetful");
  EXPECT_EQ(forgetful.Amount(kGachaToken), 100);
  EXPECT_EQ(forgetful.Ok("requestSummonStoneReward", stone_pack)["updatedPurchasedSummonStonePackageList"].AsString(),
            R"(["Pouch of Summon Stones"])");
  EXPECT_EQ(forgetful.Amount(kGachaToken), 100);
}

TEST_F(ShopTest, TheSubscriptionPaysThirtyDaysWhetherOrNotThePlayerComes) {
  Client subscriber = LogIn("subscriber");
  subscriber.Ok("defaultPlayerSetting");
  const auto collect = [&] {
    int gems = 0;
    for (const PostModel& mail : subscriber.data.Take<PostListModel>("inbox").value_or(PostListModel{}).MailList) {
      if (mail.Message == "mail_subscription_gems") gems += mail.AttachedItem.Count;
    }
    return gems;
  };
  EXPECT_TRUE(Validate(subscriber, "bundle_package_daily_30", "a"));
  EXPECT_FALSE(Validate(subscriber, "bundle_package_daily_30", "b"));
  EXPECT_EQ(collect(), 100);
  for (const auto& [days_away, gems] : {std::pair{0, 0}, {3, 300}, {90, 2600}, {1, 0}}) {
    Wait(days_away * kSecondsPerDay);
    subscriber = LogIn("subscriber");
    EXPECT_EQ(collect(), gems);
  }
  EXPECT_TRUE(Validate(subscriber, "bundle_package_daily_30", "b"));
}

TEST_F(ShopTest, AnOfferSellsOnceUntilTheShopIsRenewed) {
  const TokenShopItemModel offer = Offers("Arena").back();
  EXPECT_TRUE(me.Refused("tokenShopPurchaseItem", Order("Arena", offer.Id)));
  me.Grant(kArenaToken, 1000);
  EXPECT_TRUE(me.Refused("tokenShopPurchaseItem", Order("Arena", offer.Id, 2)));
  const int held = me.Amount(offer.Id);
  EXPECT_EQ(me.Ok("tokenShopPurchaseItem", Order("Arena", offer.Id))["currentTokens"].AsInt(), 1000 - offer.Price);
  EXPECT_EQ(me.Amount(offer.Id), held + 1);
  EXPECT_TRUE(me.Refused("tokenShopPurchaseItem", Order("Arena", offer.Id)));

  Wait(me.Ok("tokenShopList", {{"tokenId", "Arena"}})["leftSeconds"].AsInt() - 1);
  EXPECT_TRUE(Offers("Arena").back().Used);
  Wait(1);
  EXPECT_FALSE(Offers("Arena").back().Used);

  me.Spend(kGem, me.Amount(kGem) - 30);
  me.Ok("tokenShopRefresh", {{"tokenId", "Arena"}});
  EXPECT_TRUE(me.Refused("tokenShopRefresh", {{"tokenId", "Arena"}}));
}

TEST_F(ShopTest, SummonStonesBuyNoFewerThanOneAndNoMoreThanAHeroCanUse) {
  const TokenShopItemModel offer = Offers("Gacha").front();
  const std::string& hero = offer.Id;
  if (!me.OwnsHero(hero)) {
    ASSERT_TRUE(me.GrantHero(hero));
  }
  const int useful = PiecesToLastStar(me.Hero(hero).GrowthInfo.Star) - me.Amount(Pieces(hero));
  me.Grant(kGachaToken, 100'000);
  for (const int amount : {-1, 0, useful + 1}) {
    EXPECT_TRUE(me.Refused("tokenShopPurchaseItem", Order("Gacha", hero, amount))) << amount;
  }
  me.Ok("tokenShopPurchaseItem", Order("Gacha", hero, useful));
  EXPECT_EQ(me.Amount(kGachaToken), 100'000 - offer.Price * useful);
}

TEST_F(ShopTest, TheSummonStoneShopIsRenewedInTimeOrForGemsAndNeverSellsOut) {
  const auto ids = [](const Json& answer) {
    std::set<std::string> shown;
    for (const auto& item : FromJsonValue<TokenShopInfoModel>(answer["shopItemList"]).ItemList) shown.insert(item.Id);
    return shown;
  };
  const Json first = me.Ok("gachaTokenShopList");
  const std::set<std::string> shown = ids(first);
  EXPECT_EQ(shown.size(), 12u) << "half of the heroes at a time";
  EXPECT_EQ(ids(me.Ok("tokenShopList", {{"tokenId", "Gacha"}})), shown) << "both lists are the one stock";

  me.Grant(kGachaToken, 1000);
  for (int i = 0; i < 2; ++i) me.Ok("tokenShopPurchaseItem", Order("Gacha", *shown.begin()));
  EXPECT_FALSE(Offers("Gacha").front().Used);

  Wait(first["leftSeconds"].AsInt() - 1);
  EXPECT_EQ(ids(me.Ok("gachaTokenShopList")), shown);
  Wait(1);
  const Json renewed = me.Ok("gachaTokenShopList");
  EXPECT_NE(ids(renewed), shown) << "its time has come";
  EXPECT_EQ(renewed["leftSeconds"], first["leftSeconds"]);

  me.Spend(kGem, me.Amount(kGem) - 30);
  const Json bought = me.Ok("tokenShopRefresh", {{"tokenId", "Gacha"}});
  EXPECT_NE(ids(bought), ids(renewed));
  EXPECT_EQ(me.Amount(kGem), 0);
  EXPECT_EQ(ids(me.Ok("gachaTokenShopList")), ids(bought));
  EXPECT_TRUE(me.Refused("tokenShopRefresh", {{"tokenId", "Gacha"}}));
}

}  // namespace
}  // namespace lk::server
