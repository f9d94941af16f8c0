/*
 * Sends growth, shop and summon requests through the gateway to the test backend and checks the
 * cache that the gateway keeps of the player. The main check takes the cache as text after
 * accepted requests, logs in again so that the backend's data fills it, and expects the same text.
 * Grants are made on the backend, past the cache, so a login follows them. Outcome() lets the
 * answers arrive, so it comes before a request's effects are checked.
 */
#include "core/balance/hero_growth.h"

#include "base/random.h"
#include "core/balance/balance_tables.h"
#include "gateway_test.h"
#include "server/rules.h"

namespace lk {
namespace {

const std::string kHero = "character_001";

class HeroRequestsTest : public GatewayTest {
 protected:
  // The hero must be owned: the lookup's result is dereferenced without a check.
  static CharacterInstanceModel& Hero(const std::string& id = kHero) {
    return *Gateway().Inventory.GetPurchasedCharacterInfo(id);
  }

  // Asks for one level above the cached one. The request takes the gear id without its first part,
  // so a_b_c is sent as b_c; an id without an underscore goes whole, because npos + 1 wraps to 0.
  void UpgradeGear(const std::string& id, ItemSlotType slot) {
    const std::string gear = Balance().GetCharacterGrowth(id)->GearId(slot);
    Gateway().UpgradeGear(id, slot, gear.substr(gear.find('_') + 1), Hero(id).SlotInfo[slot] + 1, Success(), Failure());
  }

  // One roll picks the request by rising thresholds: below 35 gear, 35 to 54 a skill, 55 to 79 a
  // potion, 80 to 86 a star, 87 to 95 the temple, 96 and 97 the automatic skill upgrade, and the
  // rest automatic potions. Many of these may be refused, which the caller has to allow for.
  void ActAtRandom(Random& random) {
    const std::string id = Gateway().Inventory.PurchasedCharacterList.at(random.Range(0, 3))->CharacterId;
    // Some requests hand their success callback arguments and others none; this drops whatever
    // comes, so that one callback fits them all.
    const auto succeed = [done = Success()](auto...) { done(); };
    const int count = random.Pick(std::array{1, 1, 5, 10});
    const int roll = random.Range(0, 100);
    if (roll < 35) return UpgradeGear(id, ItemSlotType(random.Range(0, kGearSlotCount)));
    if (roll < 55) return Gateway().UpgradeSkill(id, random.Range(1, 4), count, Success(), Failure());
    if (roll < 80) return Gateway().UsePotion(id, ExpPotionType(random.Range(0, 2)), count, succeed, Failure());
    if (roll < 87) return Gateway().UpgradeStar(id, Success(), Failure());
    if (roll < 96) return Gateway().RequestTempleLevelUp("temple_02", succeed, Failure());
    if (roll < 98) return Gateway().AutoUpgradeSkill(id, Success(), Failure());
    Gateway().AutoUsePotion(id, succeed, Failure());
  }

  // With each hero's power, which shows stale gear multipliers.
  static std::string Holdings() {
    // Comparing whole texts also catches a change in the order of the heroes, not only in their
    // values.
    std::string text = Gateway().Inventory.ToJson() + Gateway().TempleData->ToJson();
    for (const HeroPtr& hero : Gateway().Inventory.PurchasedCharacterList) text += std::to_string(hero->CurrentPower());
    return text;
  }
};

TEST_F(HeroRequestsTest, AfterRandomUpgradesTheCacheEqualsAFreshLogin) {
  LogIn(Stage::Mid);
  OnBackend([](server::Player& player) {
    player.SetLevel(45);
    player.Grant(server::kGold, 1'000'000);
    player.Grant("ingredient_01_01", 200);
    player.Grant(server::Pieces(kHero), 400);
  });
  ASSERT_EQ(Relogin(), "ok");
  const int rank = Hero().CharacterRank();

  // The fixed seed repeats the same steps on each run, so the step number in a failure message is
  // enough to find it again.
  Random random(7);
  int accepted = 0;
  for (int step = 0; step < 300; ++step) {
    ActAtRandom(random);
    // A refused request is not compared; the count of accepted ones below keeps the test from
    // passing on refusals alone.
    if (Outcome() != "ok") continue;
    ++accepted;
    // Must be taken before the login, which refills the cache.
    const std::string mirrored = Holdings();
    ASSERT_EQ(Relogin(), "ok");
    ASSERT_EQ(mirrored, Holdings()) << "step " << step;
  }
  EXPECT_GT(accepted, 100);
  EXPECT_GT(Hero().CharacterRank(), rank);
  EXPECT_EQ(Hero().CharacterStar(), kMaxStar);
}

TEST_F(HeroRequestsTest, AMirrorThatLacksItsStackReloadsInstead) {
  LogIn(Stage::Mid);
  const int reloads = TimesSent("getInventory");
  UpgradeGear(kHero, ItemSlotType::Relic);
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_EQ(TimesSent("getInventory"), reloads);

  // Empties only the cached ingredients; the backend still has them and accepts the upgrade. With
  // no stack to subtract from, the gateway has to fetch the inventory, which brings the count back
  // above 0.
  Gateway().Inventory.OwnedIngredientInfo = {};
  UpgradeGear(kHero, ItemSlotType::Helmet);
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_GT(Gateway().Inventory.OwnedIngredientInfo.CountOf("ingredient_01_01"), 0);
  EXPECT_EQ(Hero().SlotHelmetUpgrade(), Hero().CharacterRank() + 1);
}

TEST_F(HeroRequestsTest, PotionsForAHeroAtTheTopLevelAreReloadedNotMirrored) {
  LogIn(Stage::Mid);
  // Lowers the cap on the backend to 20 while the client's level table goes on beyond it, as
  // asserted below. The table alone would let the hero gain experience, so the gateway has to go
  // by the answer.
  backend.GetRules().SetSetting("MaxLevel", 20);
  OnBackend([](server::Player& player) {
    player.SetLevel(45);
    player.Grant("exp_potion_small", 5);
    CharacterInstanceModel hero = player.Hero(kHero);
    hero.GrowthInfo.Level = 20;
    hero.GrowthInfo.Exp = 0;
    player.SaveHero(hero);
  });
  ASSERT_EQ(Relogin(), "ok");
  ASSERT_GT(Balance().LevelCount(), 20);
  const int potions = Gateway().Inventory.SmallExpPotion;
  const int reloads = TimesSent("getInventory");

  // Empty until the callback runs, and an empty optional does not equal false, so a callback that
  // never comes fails the check too.
  std::optional<bool> gotExp;
  Gateway().UsePotion(
      kHero, ExpPotionType::SMALL, 1, [&](bool didGetExp) { gotExp = didGetExp; }, Failure());
  Outcome();
  EXPECT_EQ(gotExp, false);
  EXPECT_EQ(TimesSent("getInventory"), reloads + 1);
  EXPECT_EQ(Hero().CharacterExp(), 0);
  EXPECT_EQ(Gateway().Inventory.SmallExpPotion, potions);
}

// The token shops' answers are mirrored as the backend grants: pieces by the amount with the sub-stars that they make,
// the balance that the answer names, and the gems of a paid renewal.
TEST_F(HeroRequestsTest, AfterTokenShopPurchasesTheCacheEqualsAFreshLogin) {
  LogIn(Stage::Mid);
  const std::vector<std::string> shops{"Arena", "Guild", "Trade", "Gacha"};
  // Asks the backend for each shop's offers and returns them as one text, so it also refreshes the
  // cached shops.
  const auto stock = [&] {
    std::string text;
    for (const std::string& shop : shops) {
      Gateway().GetTokenShopItemList(shop, Success(), Failure());
      EXPECT_EQ(Outcome(), "ok") << shop;
      text += Gateway().FindTokenShop(shop)->Info.ToJson();
    }
    return text;
  };
  // Fills the shops first; the next line needs the gacha shop to have an offer.
  stock();
  const std::string stones = Gateway().Catalog.GachaTokenShopInfo.ItemList.at(0).Id;
  OnBackend([&](server::Player& player) {
    for (const std::string_view token :
         {server::kArenaToken, server::kGachaToken, server::kGuildToken, server::kTradeToken}) {
      player.Grant(token, 100'000);
    }
    player.Grant(server::kGem, 1000);
    // The hero must be owned for the bought pieces to show in its sub-stars.
    if (!player.OwnsHero(stones)) {
      ASSERT_TRUE(player.GrantHero(stones));
    }
  });
  ASSERT_EQ(Relogin(), "ok");
  stock();
  const CharacterInstanceModel& owned = Hero(stones);
  ASSERT_LT(owned.CharacterStar(), kMaxStar);
  // Copied now, because the purchases change the cached hero.
  const int subStar = owned.GrowthInfo.SubStar;

  int bought = 0;
  for (const std::string& shop : shops) {
    // A copy, so that the loop does not run over a list that a purchase may change.
    const std::vector<TokenShopItemModel> offers = Gateway().FindTokenShop(shop)->Info.ItemList;
    for (const TokenShopItemModel& offer : offers) {
      // Half of the next star's MP raises the sub-stars without asking for a whole star: with an
      // MP of 80, 40 pieces are bought. Other gacha offers are bought by 3, the other shops' by 1.
      const int amount = shop != "Gacha"      ? 1
                         : offer.Id == stones ? Balance().GetStarUpInfo(owned.CharacterStar() + 1).MP / 2
                                              : 3;
      Gateway().PurchaseTokenShopItem(shop, offer.Id, amount, Success(), Failure());
      bought += Outcome() == "ok";
    }
  }
  Gateway().RefreshTokenShopItemList("Arena", Success(), Failure());
  ASSERT_EQ(Outcome(), "ok");
  EXPECT_GT(bought, 10);
  EXPECT_GT(Hero(stones).GrowthInfo.SubStar, subStar);

  std::string mirrored = Holdings();
  // Reads the shops from the cache without asking for them, while stock() below fetches them anew
  // after the login.
  for (const std::string& shop : shops) mirrored += Gateway().FindTokenShop(shop)->Info.ToJson();
  ASSERT_EQ(Relogin(), "ok");
  EXPECT_EQ(mirrored, Holdings() + stock());
}

TEST_F(HeroRequestsTest, ASummonShowsAHeroAsNewBeforeShowingTheirTokens) {
  LogIn(Stage::Mid);
  const GachaResultListModel drawn{{{"a", 0}, {"b", 20}, {"c", 5}, {"c", 5}, {"b", 0}, {"d", 0}}};
  for (int round = 0; round < 8; ++round) {
    AnswerNext("gacha", {{"result", drawn.ToJson()}});
    GachaResultListModel shown;
    Gateway().Gacha(
        "bundle_gacha_normal_10", [&](const auto& results, bool) { shown = results; }, Failure());
    Outcome();
    ASSERT_EQ(shown.GachaResultList.size(), 6u);
    // Index 4 is b with 0. The same b was drawn with 20 at index 1, so the order drawn would show
    // the tokens before the new hero.
    EXPECT_EQ(shown.GachaResultList[0].ToJson(), drawn.GachaResultList[4].ToJson());
  }

  // This answer has a level but no result: the summon fails, yet the level that came with it is
  // kept.
  AnswerNext("gacha", {{"gachaLevel", 7}});
  Gateway().Gacha("bundle_gacha_normal_01", {}, Failure());
  EXPECT_EQ(Outcome(), "unknown");
  EXPECT_EQ(Gateway().User.SummonLevel, 7);
}

}  // namespace
}  // namespace lk
