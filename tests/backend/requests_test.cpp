#include "backend/gateway_test.h"
#include "backend/interstitial_rewarded_manager.h"
#include "backend/push_manager.h"
#include "backend/social_platform_manager.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/managers/option_manager.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/bind.h"
#include "platform/local_game_service.h"
#include "platform/service_settings.h"
#include "server/rules.h"

namespace lk {
namespace {

using RequestTest = GatewayTest;

TEST_F(RequestTest, EveryAnswerEndsInExactlyOneCallback) {
  LogIn();
  const struct {
    Json answer;
    const char* outcome;
    int feathers;
  } cases[] = {{{{"error", false}, {"rechargedFeather", "3"}}, "ok", 3},
               {Json::Object(), "ok", 0},
               {{{"error", "True"}, {"rechargedFeather", 3}}, "unknown", 0},
               {{{"error", 1}, {"reasonOfError", "closed"}, {"trade_over_limit", "limit"}}, "closed", 0},
               {{{"error", true}, {"trade_over_limit", "limit"}}, "unknown", 0},
               {Json(), "unknown", 0},
               {{{"rechargedFeather", "many"}}, "unknown", 0}};
  for (const auto& c : cases) {
    const int before = Gateway().Inventory.Feather;
    AnswerNext("featherRecharging", c.answer);
    Gateway().RequestChargingFeather(Success(), Failure());
    EXPECT_EQ(Outcome(), c.outcome) << c.answer.Dump();
    EXPECT_EQ(Gateway().Inventory.Feather - before, c.feathers) << c.answer.Dump();
  }
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u) << "only the value that does not convert is an error";
}

// An answer is read whole before any of it is written, so a value that does not convert fails the request and leaves
// the cache as it was, however much of the answer came before it. Without a canned answer, the backend's own answer
// has its "guildLevel" spoilt.
TEST_F(RequestTest, AnAnswerWithAValueThatDoesNotConvertChangesNothing) {
  LogIn(Stage::Late);
  ServerNetworkManager& gateway = Gateway();
  const std::string clears = R"({"ClearInfoList":[{"Id":"09_15","Star":3}]})";
  // Each case's own, so that what one case wrote cannot pass for the next one's.
  const auto trades = [](const std::string& region) { return R"([{"RegionId":")" + region + R"("}])"; };
  const std::string guilds = R"({"GuildList":[{"GuildId":"far","GuildName":"Far"}]})";
  const struct {
    const char* function;
    Json answer;
    std::function<void()> send;
  } cases[] = {
      {"dungeonEnd",
       {{"dungeonClearNormal", clears}, {"dungeonClearHard", clears}, {"rewardGold", "lots"}},
       [&] { gateway.ReportDungeonEnd(1, 1, false, true, false, 3, {}, Failure()); }},
      {"dungeonSpecialEnd",
       {{"dungeonClearSpecial", clears}, {"rewardGem", "lots"}},
       [&] { gateway.ReportDungeonSpecialEnd(1, 1, true, 3, {}, Failure()); }},
      {"arenaRefresh",
       {{"cooldownLeft", 321}, {"position", 4}, {"receivedGem", 9}, {"recentLose", "lots"}},
       [&] { gateway.RefreshArena({}, Failure()); }},
      {"arenaEnd",
       {{"rewardGem", 50}, {"myNewElo", "lots"}},
       [&] { gateway.ReportArenaEnd(true, false, {}, Failure()); }},
      {"championArenaRefresh",
       {{"currentSeason", 42}, {"lastSeasonReceivedGem", 10}, {"battleRecord", "not a list"}},
       [&] { gateway.RefreshChampionArena({}, Failure()); }},
      {"getGuildArenaRank",
       {{"guildRankList", R"([{"PlayerId":"g","DisplayName":"Far","Position":0,"StatValue":5}])"},
        {"myGuildId", "elsewhere"},
        {"myGuildScore", "lots"}},
       [&] { gateway.GetGuildArenaRankingLeaderboardList({}, Failure()); }},
      {"guildArenaRefresh",
       {{"guildName", "Elsewhere"}, {"currentSeason", 42}, {"lastWeekRewardGem", "lots"}},
       [&] { gateway.RefreshGuildArena({}, Failure()); }},
      {"guildRaidRefresh", Json(), [&] { gateway.GetGuildRaidData({}, Failure()); }},
      {"getGuildRecommendation",
       {{"myGuildId", "elsewhere"}, {"guildList", guilds}, {"applyGuildList", "lots"}},
       [&] { gateway.GetGuildRecommendation({}, Failure()); }},
      {"getGuildWithId",
       {{"guildList", guilds}, {"applyGuildList", "lots"}},
       [&] { gateway.GetGuildWithId("far", {}, Failure()); }},
      {"guildMessageRefresh",
       {{"messageRecord", R"([{"Id":"far","Message":"hello"}])"}, {"serverTimeStamp", "lots"}},
       [&] { gateway.RefreshGuildMessage({}, Failure()); }},
      {"guildRaidReceiveRewards",
       {{"lastBossRewardGold", 5}, {"lastBossRewardHalfGold", "lots"}, {"lastBossRewardQuarterToken", 5}},
       [&] { gateway.GuildRaidReceiveReward({}, Failure()); }},
      {"tradeRefresh",
       {{"tradeDataList", trades("near")}, {"dailyLimitLeft", "lots"}},
       [&] { gateway.RefreshTrade(true, {}, Failure()); }},
      {"startTrade",
       {{"tradeDataList", trades("far")}, {"updatedIngredientList", "lots"}},
       [&] { gateway.ReportTradeStart("far", 1, {}, Failure()); }},
      {"endTrade",
       {{"goldReward", 5}, {"tradeDataList", trades("away")}, {"usedGem", "lots"}},
       [&] { gateway.ReportTradeFinish(1, false, {}, Failure()); }},
  };
  for (const auto& c : cases) {
    const std::string before = gateway.StateAsJson();
    if (c.answer.IsNull()) {
      EditNextAnswer("function", [](Json& data) { data["Answer"]["guildLevel"] = "lots"; });
    } else {
      AnswerNext(c.function, c.answer);
    }
    c.send();
    EXPECT_EQ(Outcome(), "unknown") << c.function;
    EXPECT_EQ(gateway.StateAsJson(), before) << c.function;
  }
  EXPECT_EQ(std::exchange(errors, {}).size(), std::size(cases));
}

TEST_F(RequestTest, ATestRevisionIsAskedForOnlyInTheEditor) {
  LogIn();
  // As the scene set-up gives it.
  const Member* revision = ServerNetworkManager::StaticClass().Find("testingFunctionRevision");
  ASSERT_TRUE(revision);
  const std::any five = revision->parameters[0]("5");
  revision->call(Gateway(), &five);

  std::vector<std::string> asked;
  transport->observer = [&](const std::string&, const std::string& request) {
    const Json body = Json::ParseOrThrow(request)["body"];
    if (body.Has("FunctionName")) asked.push_back(body.Has("Revision") ? body["Revision"].Dump() : "live");
  };
  for (const bool inEditor : {false, true}) {
    Device::Current().in_editor = inEditor;
    Gateway().RequestChargingFeather(Success(), Failure());
    Gateway().GetDungeonHardDailyLimit(Success(), Failure());
    EXPECT_EQ(Outcome(), "ok,ok");
  }
  EXPECT_EQ(Join(asked, " "), "live live 5 5");
}

TEST_F(RequestTest, AbsentCallbacksAreSkippedAndAThrowingOneIsNoFailure) {
  LogIn();
  transport->FailNext("pushNotificationSetting", Fault::Error);
  Gateway().SetPushNotificationOff(true, {}, Action());
  Outcome();
  EXPECT_FALSE(Options().IsPushOff);
  Gateway().SetPushNotificationOff(true, nullptr, nullptr);
  Gateway().GetPlayerInfo([] { throw std::runtime_error("a screen's fault"); }, Failure());
  EXPECT_EQ(Outcome(), "");
  EXPECT_TRUE(Options().IsPushOff);
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

TEST_F(RequestTest, TheCatalogSortsItsItemsByKind) {
  LogIn();
  const CatalogModel& catalog = Gateway().Catalog;
  const server::Rules& rules = backend.GetRules();
  EXPECT_EQ(catalog.CharacterList.size(), rules.HeroIds().size());
  EXPECT_EQ(catalog.PotionList.size(), 3u);
  EXPECT_EQ(catalog.SubscriptionPackageList.at(0).SubscriptionDays, 30);
  EXPECT_FALSE(catalog.GrowthPackageList.at(0).GrowthRewardList.empty());
  EXPECT_EQ(catalog.NormalGacha10Price, rules.Item("bundle_gacha_normal_10").VirtualCurrencyPrices.at("GE"));
  const GoldBundleModel& gold = catalog.GoldBundleList.at(0);
  EXPECT_EQ(gold.GivingAmount, rules.Item(gold.ItemId).Bundle->Currencies.at("GD"));
  for (const NormalPackageModel& package : catalog.NormalPackageList) {
    const auto items = rules.Item(package.Id).Bundle.value_or(server::CatalogEntry::Contents()).Items;
    EXPECT_EQ(package.SkipTicketReward, std::count(items.begin(), items.end(), "ticket_skip")) << package.Id;
    EXPECT_EQ(package.SummonStoneReward > 0, Contains(package.Id, "summon_stone")) << package.Id;
  }
}

TEST_F(RequestTest, AFailedReloadKeepsTheInventory) {
  LogIn();
  const std::string before = Gateway().Inventory.ToJson();
  OnBackend([](server::Player& player) { player.Grant("GD", 5); });
  for (const char* half : {"getInventory", "getReadOnlyData"}) {
    transport->FailNext(half, Fault::Network);
    Gateway().GetInventory(false, Success(), Failure());
    EXPECT_EQ(Gateway().Inventory.ToJson(), before);
    EXPECT_EQ(Outcome(), "unknown");
    EXPECT_EQ(Gateway().Inventory.ToJson(), before);
  }
}

TEST_F(RequestTest, OverlappingReloadsKeepTheNewestOfEachHalf) {
  LogIn();
  const InventoryModel& inventory = Gateway().Inventory;
  const std::string hero = inventory.PurchasedCharacterList.at(0)->CharacterId;
  const int gold = inventory.Gold;
  OnBackend([&](server::Player& player) {
    player.Grant("GD", 5);
    player.data.Set("token_Arena", 77);
    player.data.Set("owned_memory_piece_list", MemoryPieceListModel{{{hero, 9999}}});
  });
  Gateway().GetInventory(true, Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_EQ(inventory.Gold, gold + 5);
  EXPECT_EQ(inventory.ArenaToken, 0);
  EXPECT_GT(inventory.MaxFeather, 0);

  // The later reload answers first, and a purchase is mirrored before the earlier one comes in.
  transport->SetReversed(true);
  Gateway().GetInventory(false, Success(), Failure());
  Gateway().GetInventory(
      true, [] { Gateway().Inventory.Gold = 1; }, Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_EQ(inventory.Gold, 1);
  EXPECT_EQ(inventory.ArenaToken, 77);
  EXPECT_EQ(inventory.PurchasedCharacterList.size(), 4u);
  EXPECT_EQ(Gateway().SubStarListText(CharacterSlotModel{"", hero, "character_none"}), "[0,3,0,0]");
}

TEST_F(RequestTest, AReloadTurnsWaitingRechargesIntoFeathers) {
  LogIn();
  OnBackend([](server::Player& player) { player.Spend("FE", player.Amount("FE")); });
  Clock::Advance(kSecondsPerHour);
  Gateway().GetInventory(false, Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_GT(Gateway().Inventory.Feather, 0);
  OnBackend([](server::Player& player) { EXPECT_EQ(Gateway().Inventory.Feather, player.Amount("FE")); });
}

// The backend pays the box's ad rate with an ad ticket; the cache follows at once, so that the free gems hide in time.
TEST_F(RequestTest, TheSupplyBoxAtTheAdRateTakesAnAdTicket) {
  LogIn(Stage::Mid);
  const int tickets = Gateway().Inventory.AdTicket;
  Gateway().RequestSupplyBox(
      true, true, false, [](int) {}, Failure());
  EXPECT_EQ(Outcome(), "");
  EXPECT_EQ(Gateway().Inventory.AdTicket, tickets - 1);
  OnBackend([&](server::Player& player) { EXPECT_EQ(player.Amount("AD"), tickets - 1); });
}

TEST_F(RequestTest, NewsComeNewestFirst) {
  LogIn();
  Gateway().GetTitleNews(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  const auto& notices = Gateway().NoticeList;
  ASSERT_GE(notices.size(), 2u);
  EXPECT_GT(notices.front().TimeSeconds, notices.back().TimeSeconds);
}

TEST_F(RequestTest, TheLogNamesEachRequestAsWrittenBesideIt) {
  LogIn();
  EXPECT_TRUE(Contains(log, "ServerNetworkManager.ApplyDefaultSettings\n"));
  EXPECT_FALSE(Contains(log, "Default Settings Result"));
  const auto reward = [ok = Success()](bool, const PostRewardListModel&) { ok(); };
  const struct {
    const char* function;
    std::function<void()> send;
    const char* line;
  } cases[] = {
      {"registerGemCashback", [&] { Gateway().RegisterGemCashback(Success(), Failure()); },
       "ServerNetworkManager.GemCashback: No json result exists"},
      {"requestAttachedItemAll", [&] { Gateway().RequestAttachedItemAll(reward, Failure()); },
       "ServerNetworkManager.requestAttachedItemAll: No json result exists"},
      {"guildCreate", [&] { Gateway().GuildCreate("Lanterns", false, Success(), Failure()); },
       "ServerNetworkManager.guildCreate: No json result exists"},
      {"upgradeSkill", [&] { Gateway().UpgradeSkill("character_001", 1, 1, Success(), Failure()); },
       "   >>>>>> Character's Skill Upgrade Result: "},
      {"mineBattleResetCooldown", [&] { Gateway().ResetMineBattleCooldown(Success(), Failure()); },
       "   >>>>>> Reset mine battle Cooldown Result: "},
  };
  for (const auto& request : cases) {
    if (std::string_view(request.line).starts_with("Server")) transport->FailNext(request.function, Fault::Empty);
    request.send();
    Outcome();
    EXPECT_TRUE(Contains(log, request.line)) << request.function;
  }
}

TEST_F(RequestTest, ThePushTokenWaitsForTheLoginAndIsRetriedOnce) {
  Run(31);
  EXPECT_EQ(TimesSent("registerPush"), 0);
  LogIn();
  transport->FailNext("registerPush", Fault::Network);
  transport->FailNext("registerPush", Fault::Network);
  Run(120);
  EXPECT_EQ(TimesSent("registerPush"), 2);

  for (int arrival = 0; arrival < 2; ++arrival) {
    PushManager::Instance()->OnTokenReceived("a new token");
    Outcome();
  }
  EXPECT_EQ(TimesSent("registerPush"), 3);
  EXPECT_EQ(Preferences::GetInt("push_registered"), 1);
  EXPECT_FALSE(Contains(log, "a new token"));
}

// The push service and the ad networks call in at their own times, which may find no gateway. Each then says so and
// goes on: the token goes nowhere, and an ad show ends at once as failed, so that the next one can start.
TEST_F(RequestTest, WithoutAGatewayAPushTokenAndAnAdShowSaySoAndGoOn) {
  world.Find("Managers")->Destroy();
  Run(0.02f);
  ASSERT_FALSE(ServerNetworkManager::Instance());
  Node& managers = world.scene().Create<Node>();
  PushManager& push = managers.Create<PushManager>();
  InterstitialRewardedManager& ads = managers.Create<InterstitialRewardedManager>();
  Run(0.02f);

  push.OnTokenReceived("a token");
  std::vector<AdOutcome> outcomes;
  for (int show = 0; show < 2; ++show) ads.ShowAds("free_gem", [&](AdOutcome outcome) { outcomes.push_back(outcome); });
  EXPECT_EQ(outcomes, std::vector(2, AdOutcome::Failed));
  for (const char* caller : {"PushManager.OnTokenReceived", "InterstitialRewardedManager.ShowAds"}) {
    EXPECT_TRUE(Contains(log, Format("{0}: There is no ServerNetworkManager", caller))) << caller;
  }
}

TEST_F(RequestTest, ALinkedProfileSignsInToTheSameAccount) {
  LogIn();
  const std::string playerId = Gateway().User.PlayerId;
  SocialPlatformManager& social = *SocialPlatformManager::Instance();
  const std::string& achievement = ServiceSettings::Current().achievementIds[2];
  social.CompleteAchievement(SocialPlatformManager::AchievemenType::SUMMON);
  EXPECT_EQ(LocalGameService::Progress(achievement), 0);

  social.LoginSocialService([&] { Gateway().LinkAccountWithCustomAuthkey(social.UserId(), Success(), Failure()); }, {});
  Run(0.1f);
  EXPECT_EQ(Outcome(), "ok");
  social.CompleteAchievement(SocialPlatformManager::AchievemenType::SUMMON);
  EXPECT_EQ(LocalGameService::Progress(achievement), 100);

  Options().SetLoginMode(OptionManager::LoginModeType::PLATFORM_DEFAULT);
  EXPECT_EQ(Relogin(), "ok");
  EXPECT_EQ(Gateway().User.PlayerId, playerId);
  EXPECT_FALSE(Contains(log, social.UserId()));
}

}  // namespace
}  // namespace lk
