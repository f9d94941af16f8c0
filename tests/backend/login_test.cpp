/*
 * Logs in against the test backend and checks what the login chain puts into the cache, how it
 * ends when a step fails, and what the cache still holds after bad data. The tests change the
 * backend's settings or player, or queue an edit or a fault for a coming answer, then log in again
 * and read the gateway. Such preparation has to come before the login that should meet it.
 * Outcome() joins the callbacks' results with commas, so a single word also proves that only one
 * callback ran.
 */
#include "backend/attribution_manager.h"
#include "backend/gateway_test.h"
#include "backend/interstitial_rewarded_manager.h"
#include "backend/purchase_manager.h"
#include "backend/push_manager.h"
#include "backend/social_platform_manager.h"
#include "base/strings.h"
#include "battle/setup/inter_scene_manager.h"
#include "core/balance/balance_tables.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/language_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/scene_change_manager.h"
#include "core/managers/sound_manager.h"
#include "engine/device/device.h"
#include "server/rules.h"

namespace lk {
namespace {

using LoginTest = GatewayTest;

TEST_F(LoginTest, FirstLoginSetsThePlayerUpAndFillsTheCache) {
  // The device name is an odd one so that the log can be searched for it below: the login must not
  // write it there.
  LogIn({}, "a secret device");
  const ServerNetworkManager& gateway = Gateway();
  EXPECT_EQ(gateway.User.DungeonSlotInfo.ToCharacterInstanceModelList().size(), 4u);
  EXPECT_GT(gateway.User.DungeonSlotInfo.GetTotalPower(), 0);
  EXPECT_GT(gateway.User.NextExp, 0);
  EXPECT_GT(gateway.Inventory.MaxFeather, 0);
  EXPECT_EQ(gateway.DungeonRewardList.size(), 182u);
  EXPECT_EQ(gateway.MineFloorList.at(4).MaxAllowedTeamNumber, gateway.Setting.MineSize.at(4));
  EXPECT_EQ(gateway.TempleData->TempleList.size(), 5u);
  EXPECT_FALSE(gateway.Post.MailList.empty()) << "the welcome mail comes with the defaults";
  // The text of the last phase stays, which shows that the inventory is read at the end of the
  // chain.
  EXPECT_EQ(gateway.loginChainPhaseText, "Retrieving Inventory Data");
  EXPECT_EQ(Json::ParseOrThrow(gateway.StateAsJson())["Inventory"]["Gold"].AsInt(), gateway.Inventory.Gold);
  EXPECT_FALSE(Contains(log, "a secret device"));

  // Logging in while logged in succeeds at once and sends nothing, so the count stays at 1.
  Gateway().Login(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_EQ(TimesSent("login"), 1);

  EXPECT_EQ(Relogin(), "ok");
  // The defaults are set for a new player only. The list sizes below must equal those of the first
  // login, or a second read would be adding to the lists instead of replacing them.
  EXPECT_EQ(TimesSent("defaultPlayerSetting"), 1);
  EXPECT_EQ(gateway.DungeonRewardList.size(), 182u);
  EXPECT_EQ(gateway.Inventory.PurchasedCharacterList.size(), 4u);
}

TEST_F(LoginTest, TitleDataWithoutSettingsKeepsTheSettingsItHad) {
  EditNextAnswer("login", [](Json& data) { data["TitleData"].Erase("setting_json"); });
  // No login has run yet in this test, so the key is set by hand, and the settings are still those
  // the gateway was made with.
  Gateway().AuthKey = "test device";
  ASSERT_EQ(Relogin(), "ok");
  EXPECT_EQ(ToJsonText(Gateway().Setting), ToJsonText(SettingModel{}));
  ASSERT_EQ(Relogin(), "ok");
  const SettingModel served = Gateway().Setting;
  EditNextAnswer("login", [](Json& data) { data["TitleData"].Erase("setting_json"); });
  ASSERT_EQ(Relogin(), "ok");
  EXPECT_EQ(ToJsonText(Gateway().Setting), ToJsonText(served));
  // Without this difference, the comparison above could not tell settings that were kept from
  // settings that were reset.
  EXPECT_NE(ToJsonText(served), ToJsonText(SettingModel{}));
}

// Runs five sets of failing steps with three kinds of fault, 15 logins in all, on one gateway.
// Each has to report one failure and leave it logged out, and the next login has to start cleanly
// from there.
TEST_F(LoginTest, AnyFailedStepEndsTheChainOnceAndLoggedOut) {
  Gateway().AuthKey = "device";
  // The last set fails two requests of the same login, which must still end in one "network" and
  // not in "network,network".
  const std::vector<const char*> failing[] = {
      {"login"}, {"defaultPlayerSetting"}, {"getCatalog"}, {"getReadOnlyData"}, {"getInventory", "getReadOnlyData"}};
  for (const auto& steps : failing) {
    for (const Fault fault : {Fault::Error, Fault::Empty, Fault::Network}) {
      for (const char* step : steps) transport->FailNext(step, fault);
      Gateway().Login(Success(), Failure());
      EXPECT_EQ(Outcome(), "network") << steps[0];
      EXPECT_FALSE(Gateway().IsLoggedIn()) << steps[0];
    }
  }
  // Succeeds only if no queued fault is left over and the failed logins left nothing behind that
  // blocks a new one.
  Gateway().Login(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
}

TEST_F(LoginTest, TheGateComparesVersionsByNumberAndPutsMaintenanceFirst) {
  LogIn();
  const std::string version = Device::AppVersion();
  // The minimum is compared part by part. The app's own version passes, a minimum that is no
  // version locks nobody out, and the own version with ".0" added counts as higher, because it has
  // one part more.
  const std::pair<std::string, const char*> cases[] = {{version, "ok"},
                                                       {"0.99.5", "ok"},
                                                       {"nonsense", "ok"},
                                                       {version + ".0", "below_min_version"},
                                                       {"99.0", "below_min_version"}};
  for (const auto& [minimum, outcome] : cases) {
    backend.GetRules().SetSetting("MinAndroidVersion", minimum);
    EXPECT_EQ(Relogin(), outcome) << minimum;
  }
  EXPECT_FALSE(Gateway().IsLoggedIn());

  Device::Current().platform = PhonePlatform::iOS;
  // The setting's key has to be spelled as it is here. MinAndroidVersion still stands at 99.0 from
  // the last case, so the login below also shows that iOS does not go by it.
  backend.GetRules().SetSetting("ReviewingiOSVersoin", version);
  EXPECT_FALSE(Gateway().IsInReview);
  EXPECT_EQ(Relogin(), "ok");
  EXPECT_TRUE(Gateway().IsInReview);

  // Both reasons to refuse now hold at once, and maintenance is the one that has to be reported.
  backend.GetRules().SetSetting("MiniOSVersion", "99.0");
  backend.GetRules().SetSetting("IsMaintenance", true);
  EXPECT_EQ(Relogin(), "in_maintenance");
}

TEST_F(LoginTest, ReadsBackWhatThePlayerStored) {
  LogIn();
  Gateway().JoinVirtualServer("02", Success(), Failure());
  Gateway().SetPlayerName("勇者", Success(), Failure());
  Gateway().SetPushNotificationOff(true, Success(), Failure());
  Gateway().SetProfileLanguage("zh-Hans", Success(), Failure());
  Gateway().UpdateTutorialProgress(5);
  // Four results for five calls: the tutorial progress is sent without callbacks.
  ASSERT_EQ(Outcome(), "ok,ok,ok,ok");
  OnBackend([](server::Player& player) {
    player.data.Set("attendance_day_count", 4);
    player.data.Set("character_slot_arena_guild", CharacterSlotModel{"character_001"});
    // Progress for a quest id that is not in the list must be passed over, while quest_002 lands
    // on the second entry.
    player.data.Set("daily_quest_progress", DailyQuestProgressModelList{{{"quest_002", 3}, {"unknown", 9}}});
    // The day is the timestamp in whole days. It has to be the present day for the stored progress
    // to count.
    player.notes.Set("daily_quest_day", kStart / 86400);
    player.data.Set("last_supply_box_timestamp", kStart - 100);
  });
  // Both values are spoiled locally, so that only the login can bring the stored ones back.
  Options().IsPushOff = false;
  Gateway().TutorialProgress = 0;

  ASSERT_EQ(Relogin(), "ok");
  const UserModel& user = Gateway().User;
  EXPECT_EQ(user.ServerId, "02");
  EXPECT_EQ(user.NickNameWithoutTail(), "勇者");
  EXPECT_TRUE(Options().IsPushOff);
  EXPECT_EQ(Gateway().TutorialProgress, 5);
  // One more than the 4 stored: this login counts as a further day of attendance.
  EXPECT_EQ(user.AttendanceEventDayCount, 5);
  EXPECT_EQ(user.ArenaGuildSlotInfo.Slot1, "character_001");
  EXPECT_EQ(Gateway().DailyQuestList.at(1).QuestProgressInfo.CurrentValue, 3);
  // The last box was taken 100 seconds before kStart, so 100 seconds of the period have passed.
  EXPECT_EQ(Gateway().SupplyBoxLeftSecond(), Gateway().Setting.SupplyBoxPeriod - 100);

  // This setting is a day number in spite of its name, so it takes kStart / 86400 and not seconds.
  Gateway().Setting.guildBattleStartDayTimestamp = kStart / 86400;
  Gateway().GetPlayerInfo(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_EQ(user.ArenaGuildSlotInfo.Slot1, "") << "from the guild battle's first day, that team is not kept";
}

// Gives the first account progress and a package, checks that the cache shows them, and then logs
// in as a second one, where leftovers of the first would show.
TEST_F(LoginTest, AnotherAccountInheritsNothing) {
  LogIn({}, "first");
  OnBackend([](server::Player& player) {
    player.data.Set("tower_floor_progress", 12);
    player.data.Set("purchased_gem_bunlde_list", std::vector<std::string>{"bundle_gem_01"});
    player.GrantItem("bundle_package_first_purchase_2");
  });
  ASSERT_EQ(Relogin(), "ok");
  ASSERT_EQ(Gateway().LastClearTowerFloor, 12);
  ASSERT_GT(Gateway().LeftAvailableWeeklyPackageTimeSeconds(), 0);

  LogIn({}, "second");
  EXPECT_EQ(Gateway().LastClearTowerFloor, 0);
  EXPECT_TRUE(Gateway().PurchasedGemPackageList.empty());
  // A time below zero means that no package is running.
  EXPECT_LT(Gateway().LeftAvailableWeeklyPackageTimeSeconds(), 0);
  // The price does not belong to an account, so it has to be there after the change as well.
  EXPECT_GT(Gateway().Arena.ResetPriceCooldown, 0);
}

// A hero that the balance does not know stops the read where it stands: what came before it is kept, nothing after
// it is read, and the store is not told of the products.
TEST_F(LoginTest, ACatalogHeroWithoutAGrowthRowEndsTheReadWithWhatCameBefore) {
  Gateway().AuthKey = "device";
  ASSERT_EQ(Relogin(), "ok");
  // Counted before the broken read. More than one bundle is needed, or stopping after the first
  // could not be told from reading them all.
  const size_t bundles = Gateway().Catalog.FeatherBundleList.size();
  ASSERT_GT(bundles, 1u);
  EditNextAnswer("getCatalog", [](Json& data) {
    std::vector<Json>& items = data["Catalog"].Items();
    const auto first = std::ranges::find_if(
        items, [](const Json& item) { return Contains(item["ItemId"].AsString(), "bundle_feather_"); });
    // Placed right behind the first feather bundle, so that exactly one bundle comes before the
    // hero that stops the read.
    items.insert(first + 1, Json{{"ItemId", "character_999"}});
  });
  EXPECT_EQ(Relogin(), "network");
  EXPECT_EQ(Gateway().Catalog.FeatherBundleList.size(), 1u);
  ASSERT_EQ(errors.size(), 1u);
  // Taking the errors also empties the list.
  EXPECT_TRUE(Contains(std::exchange(errors, {}).front(), "character_999 has no growth row"));
  EXPECT_EQ(TimesSent("getInventory"), 1) << "no inventory reload follows";
}

// One bad row must not lock a player out: an owned hero that the balance does not know, with its growth or without,
// is left out in one warning that names it, and the rest of the inventory is read.
TEST_F(LoginTest, AnOwnedHeroWithoutAGrowthRowIsLeftOutAndTheLoginGoesOn) {
  LogIn(Stage::Mid);
  // A reference to the cache, so it shows the new inventory after the login, while the two values
  // below are copies from before it.
  const InventoryModel& inventory = Gateway().Inventory;
  const size_t heroes = inventory.PurchasedCharacterList.size();
  const int gold = inventory.Gold;
  ASSERT_GT(heroes, 1u);
  EditNextAnswer("getInventory", [](Json& data) {
    std::vector<Json>& items = data["Inventory"].Items();
    const CharacterInstanceModel hero("character_998", GrowthInfoModel{.Star = 1, .Level = 9});
    const Json grown{{"ItemId", hero.CharacterId}, {"CustomData", ToJsonValue(hero.ToCustomData())}};
    // Put in front of the player's own items, so a read that stopped at the bad heroes would lose
    // the real ones and the gold would not matter.
    items.insert(items.begin(), {Json{{"ItemId", "character_999"}}, grown});
  });
  EXPECT_EQ(Relogin(), "ok");
  EXPECT_EQ(inventory.PurchasedCharacterList.size(), heroes);
  EXPECT_EQ(inventory.Gold, gold);
  for (const char* id : {"character_998", "character_999"}) {
    const auto warned = [&](const std::string& line) { return Contains(line, id) && Contains(line, "left out"); };
    // The whole log is counted, so a second warning about the same hero fails as well.
    EXPECT_EQ(std::ranges::count_if(Split(log, '\n'), warned), 1) << id;
  }
}

// Without its manager the store sells nothing, and the login goes on.
TEST_F(LoginTest, ACatalogWithoutAStoreIsStillRead) {
  // Every manager but the store's is found before the managers are switched off, and is kept.
  ASSERT_TRUE(ServerNetworkManager::Instance() && OptionManager::Instance() && Ref(BalanceInfoManager::Instance()));
  ASSERT_TRUE(LanguageManager::Instance() && SoundManager::Instance() && PushManager::Instance());
  ASSERT_TRUE(SocialPlatformManager::Instance() && AttributionManager::Instance() && InterSceneManager::Instance());
  ASSERT_TRUE(InterstitialRewardedManager::Instance() && SceneChangeManager::Instance());
  // PurchaseManager must not be asked for before this line: it would be found and kept, and the
  // store would still be there.
  World::Current().Find("Managers")->SetActive(false);
  ASSERT_FALSE(PurchaseManager::Instance());

  Gateway().AuthKey = "device";
  EXPECT_EQ(Relogin(), "ok");
  EXPECT_FALSE(Gateway().Catalog.FeatherBundleList.empty());
  EXPECT_TRUE(Contains(log, "There is no PurchaseManager"));
}

// Broken balance data fails the login with a single error. The player's data and the tables of the
// earlier login have to stay usable, so a failed conversion must not replace them.
TEST_F(LoginTest, DataThatDoesNotConvertFailsTheLogin) {
  LogIn();
  backend.GetRules().SetTitle("balance_skill_json", "{broken");
  EXPECT_EQ(Relogin(), "network");
  EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
  EXPECT_GT(Gateway().User.Level, 0);
  EXPECT_TRUE(Balance().GetCharacterStat("character_001")) << "the old tables stay";
}

}  // namespace
}  // namespace lk
