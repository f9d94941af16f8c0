/*
 * Drives sign-in, sessions, player settings, names, feather recharge and code rewards through
 * client requests, then checks the answers against what the world holds. The fixture supplies the
 * signed-in client `me`, the shared world and a clock that moves when a test waits. Logging in
 * yields a client bound to one session, and a later login with the same key takes that session's
 * place. The privacy page test stands apart: it builds its own backends and hands them raw JSON.
 */
#include "base/strings.h"
#include "server/accounts.h"
#include "server/server_test.h"
#include "server/storage.h"

namespace lk::server {
namespace {

using AccountTest = ServerTest;

TEST_F(AccountTest, DefaultSettingsGiveFourHeroesOnce) {
  const Json answer = me.Ok("defaultPlayerSetting");
  EXPECT_GT(answer["nextExp"].AsInt(), 0);
  EXPECT_EQ(answer["characterSlotDungeon"].AsString(), Starters());
  EXPECT_EQ(me.Heroes().size(), 4u);
  EXPECT_EQ(me.FindItem("character_001")->CustomData.size(), 3u);
  EXPECT_GE(me.Id().size(), 11u);

  // The added experience makes the account differ from a fresh one, so a second call that reset
  // anything would change the dump.
  me.AddExp(1000);
  const std::string before = world.storage.Dump();
  me.Ok("defaultPlayerSetting");
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole storage dumps, as
  // EXPECT_EQ would.
  EXPECT_TRUE(before == world.storage.Dump());
}

TEST_F(AccountTest, OnlyTheLatestSessionOpensAnAccountAndNoKeyIsStored) {
  const Client first = LogIn("my secret key");
  const Client second = LogIn("my secret key");
  EXPECT_EQ(first.Id(), second.Id());
  EXPECT_TRUE(first.Operation("getInventory").Has("error"));
  EXPECT_TRUE(second.Operation("getInventory").Has("data"));
  EXPECT_FALSE(Contains(world.storage.Dump(), "my secret key"));

  // Player ids can be known to others, so an id offered as its own session must fail, and the
  // login below shows that an id used as a key opens a different account.
  const Client impostor(backend, world, {{"PlayerId", me.Id()}, {"Session", me.Id()}});
  EXPECT_TRUE(impostor.Operation("getInventory").Has("error"));
  EXPECT_NE(LogIn(me.Id()).Id(), me.Id());
}

TEST_F(AccountTest, ASessionEndsAfterALongTimeUnused) {
  const Client player = LogIn("sleeper");
  for (int day = 0; day < 3; ++day) {
    // Each wait stops an hour short of the limit, and the request after it starts the idle time
    // again, so three such waits in a row do not end the session.
    Wait(kSessionIdleSeconds - kSecondsPerHour);
    EXPECT_TRUE(player.Operation("getInventory").Has("data")) << day;
  }
  // Waiting exactly the limit is already too long. The account itself survives, and a new login
  // with the same key opens it.
  Wait(kSessionIdleSeconds);
  EXPECT_EQ(player.Operation("getInventory")["error"].AsString(), "not signed in");
  EXPECT_TRUE(LogIn("sleeper").Operation("getInventory").Has("data"));
}

TEST_F(AccountTest, ALinkedIdentityLeadsToTheSameProfile) {
  const Json identity{{"Kind", "custom"}, {"Key", "platform user"}};
  EXPECT_TRUE(me.Operation("link", identity).Has("data"));
  // An identity belongs to the first account that links it, so another player's attempt must fail
  // and leave the login below leading to `me`.
  EXPECT_TRUE(NewPlayer().Operation("link", identity).Has("error"));
  me.Ok("updateVirtualServer", {{"serverId", "02"}});
  me.Ok("pushNotificationSetting", {{"isPushOff", true}});
  // One request mixes a key the player may write with one the backend owns: tutorial_progress is
  // kept, while level still reads "1" after the login.
  me.Operation("updatePlayerData", {{"Data", {{"tutorial_progress", "3"}, {"level", "70"}}}});

  const Json login = me.Operation("login", identity)["data"];
  EXPECT_EQ(login["PlayerId"].AsString(), me.Id());
  EXPECT_EQ(login["Tags"].Dump(), R"(["Server02","PushOff"])");
  EXPECT_EQ(login["PlayerData"]["tutorial_progress"].AsString(), "3");
  EXPECT_EQ(login["ReadOnlyData"]["level"].AsString(), "1");
}

TEST_F(AccountTest, OnlyANewPlayerJoinsAnOpenServer) {
  EXPECT_TRUE(me.Refused("updateVirtualServer", {{"serverId", "77"}}));
  // The list is matched by position, so the false in second place closes server "02", which is a
  // known id, unlike "77".
  backend.GetRules().SetSetting("VirtualServerAvailList", Json::Array({true, false}));
  EXPECT_TRUE(me.Refused("updateVirtualServer", {{"serverId", "02"}}));

  me.SetServerId("02");
  me.SetLevel(2);
  EXPECT_TRUE(me.Refused("updateVirtualServer", {{"serverId", ""}}));
}

TEST_F(AccountTest, NamesGetATailAndMustBeReadable) {
  // Near the form of a player id, but not in it.
  for (const std::string name : {"달빛 여우", "x'); DROP TABLE--", "17EB9055861E0A8", "17EB9055861E0A8B571",
                                 "17EB9055861E0A8G", "17EB9055861E0A8B571A", "０１２３４５６７８９ＡＢＣＤＥＦ"}) {
    // A kept name comes back with four bytes added at its end, and cutting them off must give
    // exactly what was asked for. The near misses have 15, 19 or 20 characters, a G among the hex
    // digits, or full-width digits.
    const std::string held = me.Operation("setDisplayName", {{"DisplayName", name}})["data"]["DisplayName"].AsString();
    EXPECT_EQ(held.substr(0, held.size() - 4), name);
  }
  // Blank includes the ideographic space U+3000. U+202E, U+2066 and U+200F steer text direction
  // and could rearrange what is shown, while U+2028 and the bell are a line break and a control
  // character. Ids are caught in lower case and with spaces inside or around them too.
  for (const char* name : {"", "   ", "\u3000", "two\nlines", "a name that is far too long to show", "\u202Enimda",
                           "a\u2066b", "\u200Fx", "line\u2028break", "bell\a",
                           // Another player's id, alone or with a name's tail, so that nobody passes for them.
                           "17EB9055861E0A8B", "17EB9055861E0A8B5716", "17eb9055861e0a8b", " 17EB9055861E0A8B ",
                           "17EB 9055 861E 0A8B", "\u300017EB9055861E0A8B0000"}) {
    EXPECT_TRUE(me.Operation("setDisplayName", {{"DisplayName", name}}).Has("error")) << name;
  }
}

TEST_F(AccountTest, FeathersRechargeUpToTheCap) {
  const int period = *me.SecondsToRecharge("FR");
  me.Spend(kFeather, me.Amount(kFeather));
  // Three whole periods and one second pass, so three feathers are due and the fourth is period -
  // 1 seconds away. With a period of 300, that is 901 seconds waited and 299 left.
  Wait(3 * period + 1);
  EXPECT_EQ(me.Operation("getInventory")["data"]["SecondsToRecharge"]["FR"].AsInt(), period - 1);
  EXPECT_EQ(me.Ok("featherRecharging")["rechargedFeather"].AsInt(), 3);
  // Collecting again at the same moment must find nothing, or repeated requests would create
  // feathers.
  EXPECT_EQ(me.Ok("featherRecharging")["rechargedFeather"].AsInt(), 0);

  Wait(30 * kSecondsPerDay);
  me.Ok("featherRecharging");
  EXPECT_EQ(me.Amount(kFeather), me.MaxFeather());
  // A month's worth stops at the cap, and no uncollected balance may stay behind to be paid out
  // later.
  EXPECT_EQ(me.Amount("FR"), 0);
}

TEST_F(AccountTest, CodesPayOnceForEachPlayer) {
  const int gems = me.Amount(kGem);
  const int reward = me.Ok("oneTimeReward", {{"id", "tutorial_gem"}})["rewardGem"].AsInt();
  EXPECT_GT(reward, 0);
  EXPECT_EQ(me.Amount(kGem), gems + reward);
  // Changing the case of a code must not earn its reward a second time.
  EXPECT_TRUE(me.Refused("oneTimeReward", {{"id", "TUTORIAL_GEM"}}));
  EXPECT_TRUE(me.Refused("oneTimeReward", {{"id", "nonsense"}}));

  const Json coupon{{"CouponCode", "lan-tern-key"}};
  EXPECT_TRUE(me.Operation("redeemCoupon", coupon).Has("data"));
  EXPECT_TRUE(me.Operation("redeemCoupon", coupon).Has("error"));
  EXPECT_TRUE(NewPlayer().Operation("redeemCoupon", coupon).Has("data"));
  // The refused second attempt must pay nothing: the one ticket comes from the first, and another
  // player's use of the same coupon leaves this balance alone.
  EXPECT_EQ(me.Amount(kGachaTicket), 1);
}

// Asked before anyone signs in, so it needs no session.
TEST(PrivacyPageTest, AWorldNamesItsOperatorsNoticeToAnyone) {
  const auto page = [](Backend& backend) {
    return Json::ParseOrThrow(backend.Handle(R"({"operation": "getPrivacyPage"})"))["data"]["Page"].AsString();
  };
  Backend plain({.populate = false});
  EXPECT_EQ(page(plain), "");

  Backend hosted({.populate = false, .privacy_page = "https://world.example/privacy"});
  EXPECT_EQ(page(hosted), "https://world.example/privacy");
  // The login answer carries the same address, so a client that signs in has it without asking
  // separately.
  const Json login =
      Json::ParseOrThrow(hosted.Handle(R"({"operation": "login", "body": {"Kind": "device", "Key": "k"}})"));
  EXPECT_EQ(login["data"]["TitleData"]["privacyPage"].AsString(), "https://world.example/privacy");
}

}  // namespace
}  // namespace lk::server
