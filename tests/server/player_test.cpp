/*
 * Tests players and boards mostly through the Player and Board handles, without a request, so a
 * refusal arrives as a thrown Refusal and not as an error answer. Purchases are the exception and
 * go through Client::Operation. The first tests use an empty world with one new player and the
 * simulated clock; the last two need a populated world, for its rivals and for accounts prepared
 * to a later stage.
 */
#include "server/server_test.h"
#include "server/storage.h"

namespace lk::server {
namespace {

using PlayerTest = ServerTest;

TEST_F(PlayerTest, EveryKindOfGoodsIsCountedAndBounded) {
  const std::string kinds[] = {
      "gold", "GP", "skip", "guild_token", "exp_potion_big", "ingredient_02_03", Pieces("character_009")};
  for (const std::string& goods : kinds) {
    SCOPED_TRACE(goods);
    // Emptied first, so 2 + 3 - 4 leaves 1 whatever a new player is given. The refused amounts
    // must not change that: 2 is more than there is, and spending -1 would add one.
    me.Spend(goods, me.Amount(goods));
    me.Grant(goods, 2);
    me.Grant(goods, 3);
    me.Spend(goods, 4);
    EXPECT_THROW(me.Spend(goods, 2), Refusal);
    EXPECT_THROW(me.Spend(goods, -1), Refusal);
    EXPECT_EQ(me.Amount(goods), 1);
    // On top of the 1 in hand this would overflow 64 bits, so the amount has to be bounded without
    // forming the plain sum.
    me.Grant(goods, INT64_MAX);
    EXPECT_EQ(me.Amount(goods), kMaxAmount);
  }
  EXPECT_THROW(me.Grant("RM", 1), Refusal);
}

TEST_F(PlayerTest, APurchaseNeedsTheRightPriceAndTheMoney) {
  const auto buy = [&](const char* item, const char* currency, int price) {
    return me.Operation("purchaseItem", {{"ItemId", item}, {"VirtualCurrency", currency}, {"Price", price}})
        .Has("data");
  };
  const auto price_of = [&](const char* item) { return world.rules.Item(item).VirtualCurrencyPrices.begin()->second; };
  const int price = price_of("bundle_gold_01");
  const int gold = me.Amount(kGold);
  // Leaves exactly one price, so that the second purchase fails for want of gems. Without a
  // request id that one is a new request, not a repeat.
  me.Spend(kGem, me.Amount(kGem) - price);

  EXPECT_FALSE(buy("bundle_gold_01", "GE", price - 1));
  EXPECT_FALSE(buy("bundle_gold_01", "GD", price));
  EXPECT_FALSE(buy("bundle_gem_01", "RM", price_of("bundle_gem_01")));
  EXPECT_TRUE(buy("bundle_gold_01", "GE", price));
  EXPECT_FALSE(buy("bundle_gold_01", "GE", price));
  EXPECT_EQ(me.Amount(kGem), 0);
  EXPECT_EQ(me.Amount(kGold), gold + world.rules.Item("bundle_gold_01").Bundle->Currencies.at("GD"));
  EXPECT_FALSE(me.FindItem("bundle_gold_01"));
}

TEST_F(PlayerTest, APackageStaysUntilItExpires) {
  const Item package = me.GrantItem("bundle_package_first_purchase_2");
  // The package is still there one second before its expiration and gone at that very second.
  Wait(package.Expiration - world.Now() - 1);
  EXPECT_TRUE(me.FindItem(package.ItemId));
  Wait(1);
  EXPECT_FALSE(me.FindItem(package.ItemId));
  EXPECT_GT(me.Amount(kGachaTicket), 0);
}

TEST_F(PlayerTest, DaysTurnAtMidnightAndOnlyForwards) {
  me.UseToday("tries", 2, 2);
  me.Spend("DR", 1);
  Wait(12 * kSecondsPerHour - 1);
  EXPECT_THROW(me.UseToday("tries", 2), Refusal);
  EXPECT_EQ(me.Amount("DR"), 0);

  Wait(1);
  me.UseToday("tries", 2, 2);
  me.Spend("DR", 1);
  // Turning the clock back a day neither renews the uses nor refills "DR", and returning to the
  // day already seen does not either.
  Wait(-kSecondsPerDay);
  EXPECT_EQ(me.LeftToday("tries", 2), 0);
  Wait(kSecondsPerDay);
  EXPECT_EQ(me.Amount("DR"), 0);

  // The week began on Monday, two days ago.
  EXPECT_EQ(world.WeekStart(world.Week()), world.Now() - 2 * kSecondsPerDay);
}

TEST_F(PlayerTest, ExperienceCarriesOverLevelsAndStopsAtTheTop) {
  const int cap = me.MaxFeather(), feathers = me.Amount(kFeather);
  me.AddExp(me.data.Get<int>("next_exp") + 1);
  EXPECT_EQ(me.Level(), 2);
  EXPECT_EQ(me.data.Get<int>("exp"), 1);
  EXPECT_GT(me.MaxFeather(), cap);
  EXPECT_GT(me.Amount(kFeather), feathers);
  // Together with the 1 point already held this exceeds a signed 32-bit integer, yet the level
  // must still stop at the top.
  me.AddExp(INT32_MAX);
  EXPECT_EQ(me.Level(), world.rules.Setting().MaxLevel);
  EXPECT_TRUE(me.data.Get<bool>("is_max_level"));
}

TEST_F(PlayerTest, ATeamHoldsDifferentOwnedHeroes) {
  const auto read = [&](const Team& team, const TeamRules& rules = {}) {
    const Json arguments{{"currentCharacterSlotInfo", Slots(team)}};
    return ReadTeam(Call(world, me, arguments), rules);
  };
  const std::string a = "character_001", b = "character_002", c = "character_003", d = "character_004";
  EXPECT_EQ(read({d, c, b, a}), (Team{d, c, b, a}));
  EXPECT_EQ(read({"", a}, {.allow_gaps = true}), (Team{"", a, "", ""}));
  // A gap where none is allowed, the first hero again, and two ids that are not among the player's
  // heroes.
  for (const std::string last : {"", "character_001", "character_020", "ticket_skip"}) {
    EXPECT_THROW(read({a, b, c, last}), Refusal) << last;
  }
  EXPECT_THROW(read({""}, {.allow_gaps = true}), Refusal);
  EXPECT_THROW(read({a, b, c, d}, {.min_level = 2}), Refusal);

  me.Grant(Pieces(b), 1000);
  EXPECT_EQ(DescribeTeam(me, {a, b, c, d})["subStars"].AsString(), "[0,3,0,0]");
}

TEST_F(PlayerTest, ABoardWindowAlwaysHoldsThePlayer) {
  Board board = world.GetBoard("test");
  for (int i = 1; i <= 9; ++i) board.Set("other " + std::to_string(i), i * 10);
  const auto window = [&](int count) {
    std::string text;
    for (const auto& entry : board.Around(me.Id(), count)) {
      text += std::to_string(entry.Position) + (entry.PlayerId == me.Id() ? "*" : "=") +
              std::to_string(entry.StatValue) + " ";
    }
    return text;
  };
  // Positions count from 0, and a player with no score stands at 0 behind the nine others. A
  // window is cut off at the board's end, not shifted: of 5 places only the two above and the
  // player's own are left.
  EXPECT_EQ(window(1), "9*0 ");
  EXPECT_EQ(window(5), "7=20 8=10 9*0 ");
  board.Set(me.Id(), 55);
  EXPECT_EQ(window(3), "3=60 4*55 5=50 ");
  board.Set(me.Id(), 90);
  EXPECT_EQ(window(4), "0*90 1=90 ");
  EXPECT_EQ(board.Top(1)[0].DisplayName, me.Name());
}

TEST_F(WorldTest, ANewcomerMeetsBeginnersOnEveryServer) {
  for (const std::string& server_id : world.rules.ServerIds()) {
    Board board = world.GetBoard("arena_default", server_id);
    EXPECT_EQ(board.Size(), 100);
    EXPECT_EQ(world.GetPlayer(board.Top(1)[0].PlayerId).Level(), world.rules.Setting().MaxLevel);
    board.Set(me.Id(), 1500);
    for (const BoardEntry& entry : board.Around(me.Id(), 50)) {
      const Player rival = world.GetPlayer(entry.PlayerId);
      EXPECT_LE(rival.Level(), 18);
      // The window holds me as well, who is no rival and need not have a defence team.
      EXPECT_TRUE(!rival.IsRival() || IsFull(LoadTeam(rival, "character_slot_arena_defence")));
    }
  }
  for (const BoardEntry& entry : world.GetBoard("arena_champion").Top()) {
    const Player rival = world.GetPlayer(entry.PlayerId);
    EXPECT_NO_THROW(DescribeTeam(rival, LoadTeam(rival, "character_slot_champion_arena_defence", kChampionTeamSize)));
  }
}

TEST_F(WorldTest, ALateAccountHasEveryHero) {
  const Client late = PreparedPlayer(Stage::Late);
  EXPECT_EQ(late.Heroes().size(), world.rules.HeroIds().size());
  EXPECT_GT(late.TotalPower(), PreparedPlayer(Stage::Mid).TotalPower());
}

}  // namespace
}  // namespace lk::server
