// The way into the lobby, and what it shows at first.

#include <climits>
#include <filesystem>

#include "backend/attribution_manager.h"
#include "backend/interstitial_rewarded_manager.h"
#include "backend/purchase_manager.h"
#include "backend/push_manager.h"
#include "base/files.h"
#include "base/format.h"
#include "base/strings.h"
#include "battle/setup/inter_scene_manager.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/language_manager.h"
#include "core/managers/nick_name_maker_manager.h"
#include "core/managers/performance_manager.h"
#include "core/managers/persist_across_scenes.h"
#include "core/ui/ui_popup_alert.h"
#include "core/ui/ui_popup_gdpr.h"
#include "core/ui/ui_popup_toast.h"
#include "engine/device/device.h"
#include "engine/ui/input_field.h"
#include "lobby/lobby_test.h"
#include "lobby/page_open_controller.h"
#include "platform/local_game_service.h"
#include "screens/common/ui_popup_dialogue.h"
#include "screens/heroes_shop_account/account/ui_popup_coupon.h"
#include "screens/heroes_shop_account/account/ui_popup_opening.h"
#include "screens/heroes_shop_account/account/ui_popup_server_selection.h"
#include "server/rules.h"

namespace lk {
namespace {

// Adds what the tests on battle results share: a way to come back to the lobby as if from a
// battle, and a look at what the main view shows.
class EntryTest : public LobbyTest {
 protected:
  // Leaves a finished battle in InterSceneManager and loads the lobby, which picks it up and
  // reports it to the server. The player must be logged in beforehand. kind points to the flag
  // that tells the lobby which sort of battle it was, and so which request to send.
  void ReturnFrom(bool BattleModel::*kind, BattleResultModel result, int ownPower = 1, int enemyPower = 1) {
    // The old data is wiped first, so flags set by an earlier call in the same test do not linger
    // and exactly one kind is marked.
    BattleModel& battle = InterSceneManager::Instance()->BattleData = {};
    battle.*kind = true;
    battle.CharacterListPowerWithoutBuffs = ownPower;
    battle.EnemyListPowerWithoutBuffs = enemyPower;
    // Set for all callers, so a test gives only the fields of the result that it is about.
    result.validCompletion = true;
    InterSceneManager::Instance()->BattleResult = result;
    LoadLobby();
  }

  static bool Shows(std::string_view name) { return Lobby().uiViewOutgameMain->Find(name) != nullptr; }
};

// The same action fails at two points. With an inactive game service the sign-in itself fails;
// once the service is activated the sign-in works and the failing link request decides the
// message. Either way the screen must be uncovered again and the login mode must stay as it was.
TEST_F(EntryTest, ALinkTellsAFailedSignInFromAFailedLink) {
  OpenLobby(Stage::Mid);
  const OptionManager::LoginModeType mode = Options().LoginMode();
  const struct {
    bool signsIn;
    const char* message;
  } cases[] = {{false, "message_social_login_fail"}, {true, "message_link_fail"}};
  for (const auto& [signsIn, message] : cases) {
    services.game = std::make_unique<LocalGameService>();  // Not active: it cannot sign in.
    if (signsIn) services.game->Activate();
    transport->FailNext("link", Fault::Error);
    Lobby().BindAuthToExistingGuestAccount();
    Run(1);
    EXPECT_FALSE(IsCovered()) << message;
    const UIPopupAlert* alert = FindObject<UIPopupAlert>();
    ASSERT_TRUE(alert) << message;
    EXPECT_EQ(TextIn(*alert, "contentText"), UiText(message));
    EXPECT_EQ(Options().LoginMode(), mode);
    // The alert of this round must be gone, or FindObject could return it in the next one.
    ClosePopups();
  }
}

TEST_F(EntryTest, HastyTapsOnTheOpeningLogInOnce) {
  // Consent and login mode are stored before the lobby loads, so that it starts at the opening
  // instead of asking for them.
  Preferences::SetInt("is_agree_gdpr", 1);
  Options().SetLoginMode(OptionManager::LoginModeType::GUEST);
  LoadLobby();
  ASSERT_TRUE(Lobby().uiPopupOpening->IsOpen());
  // The five taps come without a frame between them, before any answer to the first login can
  // arrive. The guard against a second request must therefore take hold at the first tap.
  for (int tap = 0; tap < 5; ++tap) Lobby().uiPopupOpening->OnNextButtonClicked();
  Run(1);
  EXPECT_EQ(TimesSent("login"), 1);
  EXPECT_TRUE(Lobby().uiPopupServerSelection->IsOpen());
}

TEST_F(EntryTest, DamagedPreferencesAreToldOfAloneAndTheConsentFollows) {
  const std::string file = testing::TempDir() + "entry-preferences.json";
  // JSON cut off in the middle of a key, as an interrupted write could leave it.
  ASSERT_TRUE(WriteFileAtomically(file, "{\"is_agree"));
  Preferences::Open(file);
  LoadLobby();
  // Held as a Ref because the alert is destroyed further down: the Ref then tests false, where a
  // plain pointer would dangle.
  const Ref<UIPopupAlert> notice = FindObject<UIPopupAlert>();
  ASSERT_TRUE(notice);
  EXPECT_EQ(TextIn(*notice, "contentText"), UiText("message_preferences_reset"));
  EXPECT_FALSE(Lobby().uiPopupGDPR->IsActive()) << "nothing else shows around the notice";
  // Closing the notice is what lets the start go on to the consent popup, which must not have been
  // active before.
  Lobby().CloseTopPopup();
  Run(1);
  EXPECT_FALSE(notice);
  EXPECT_TRUE(Lobby().uiPopupGDPR->IsOpen());
  // Preferences are shared by the whole process, so they are turned away from this test's file
  // before the cleanup.
  Preferences::Open("");
  std::filesystem::remove(file + ".damaged");
}

// From the scene's start on, before any login as after it; no count goes below 0.
TEST_F(EntryTest, EverySecondTheTimersCountDown) {
  LoadLobby();
  ASSERT_FALSE(Gateway().HasPlayer());
  ServerNetworkManager& cache = Gateway();
  cache.Arena.CooldownLeft = 10;
  cache.Catalog.GuildTokenShopNextRefreshTime = 1.5;
  cache.Guild.GuildRaidData.BossRaidLeftTime = 1;
  cache.MineCooldownLeft = 20;
  cache.User.IsRefundOfferOn = true;
  cache.User.RefundOfferLeftTime = 2;
  Preferences::SetInt("refund_offer_finish_time", 1);
  // The controller's own count of seconds is the measure, because three seconds of frames need not
  // cross exactly three of its whole seconds.
  const int start = OutgameController::WholeSeconds();
  Run(3);
  const int elapsed = OutgameController::WholeSeconds() - start;
  // With fewer than two seconds counted, the refund offer would not have run out and the checks
  // below would mean nothing.
  ASSERT_GE(elapsed, 2);
  EXPECT_EQ(cache.Arena.CooldownLeft, 10 - elapsed);
  EXPECT_EQ(cache.MineCooldownLeft, 20 - elapsed);
  EXPECT_EQ(cache.Catalog.GuildTokenShopNextRefreshTime, 0);
  EXPECT_EQ(cache.Guild.GuildRaidData.BossRaidLeftTime, 0);
  EXPECT_FALSE(cache.User.IsRefundOfferOn);
  EXPECT_EQ(cache.User.RefundOfferLeftTime, 0);
  EXPECT_FALSE(Preferences::HasKey("refund_offer_finish_time"));
}

TEST_F(EntryTest, TheServerListOffersWhatIsDescribedAndSpeaksThePlayersLanguage) {
  using enum VirtualServerType;
  using enum OptionManager::LanguageModeType;
  LogIn();
  LoadLobby();
  SettingModel& setting = Gateway().Setting;
  // Five servers are announced, but the types cover four and the availability three, so servers 4
  // and 5 are not fully described and must not appear in any language.
  setting.VirtualServerCount = 5;
  setting.VirtualServerTypeList = {GLOBAL, KOREAN, CHINESE, GLOBAL};
  setting.VirtualServerNewList = {true, true, true, true, true};
  setting.VirtualServerAvailList = {true, true, false};

  UIPopupServerSelection& list = *Lobby().uiPopupServerSelection;
  // The words of a row come in the order new, closed, number. Korean gets the global server and
  // its own, Chinese only its own, which is closed and therefore not marked as new, and Japanese
  // falls back to the global one. Server 1 shows no mark although its flag is set.
  for (const auto& [language, offered] : {std::pair{en, "1"}, {ja, "1"}, {ko, "1 new 2"}, {zh_cht, "closed 3"}}) {
    Options().SetLanguage(language);
    list.Refresh();
    std::vector<std::string> words;
    for (const auto& row : list.Find("serverListParent")->children()) {
      if (row->Find("newIcon")) words.push_back("new");
      if (row->Find("notAvailCover")) words.push_back("closed");
      words.push_back(TextIn(*row, "numberText"));
    }
    EXPECT_EQ(Join(words, " "), offered);
  }
}

TEST_F(EntryTest, ADialogueThatIsCutShortLeavesNothingForTheNext) {
  OpenLobby(Stage::Mid);
  Lobby().ShowTutorial(1);
  Run(0.3f);
  // Back closes the tutorial while it still has something to show; the next dialogue must start at
  // its own first line.
  Input::Current().KeyDown(Key::Back);
  Run(0.3f);
  EXPECT_FALSE(Lobby().uIPopupDialogue->IsOpen());

  Lobby().ShowDialogue("guild_raid_01");
  EXPECT_EQ(TextIn(*Lobby().uIPopupDialogue, "dialogueText"),
            RequiredText(LanguageDataType::NARRATIVE, "guild_raid_01_01"));
  ClosePopups();
  // This dialogue was already shown once, so asking for it again opens nothing.
  Lobby().ShowDialogue("guild_raid_01");
  EXPECT_FALSE(Lobby().uIPopupDialogue->IsOpen());
}

// Lines are looked up by number from 01 upwards. A missing number ends the talk as an empty text
// does, so 05 is not reached when 04 is absent, and a talk without 01 never opens.
TEST_F(EntryTest, AConversationEndsAtItsFirstLineWithoutText) {
  OpenLobby(Stage::Mid);
  using Rows = std::vector<std::pair<std::string, std::string>>;
  const std::pair<Rows, std::vector<std::string>> cases[] = {
      {{{"01", "One"}, {"02", "Two"}, {"03", "Three"}, {"05", "Five"}}, {"One", "Two", "Three"}},
      {{{"01", "One"}, {"02", ""}, {"03", "Three"}}, {"One"}},
      {{{"02", "Two"}}, {}},
  };
  const std::string sheetText = ReadResource("Text Sheets/text_language.json").value_or("");
  UIPopupDialogue& dialogue = *Lobby().uIPopupDialogue;
  for (const auto& [rows, expected] : cases) {
    // Parsed anew for each case, so that rows added for the case before are gone, while the game's
    // other texts stay available.
    auto sheet = FromJsonText<LanguageDataModel>(sheetText);
    for (const auto& [number, text] : rows) {
      sheet.Narrative.push_back({.Id = "talk_test_" + number, .Tag = "character_001", .English = text});
    }
    LanguageManager::Instance()->UseSheet(std::move(sheet));
    dialogue.ShowDialogue("talk_test");
    std::vector<std::string> shown;
    // At most five taps: a conversation that fails to end makes the test fail instead of running
    // forever.
    for (int tap = 0; tap < 5 && dialogue.IsOpen(); ++tap, dialogue.OnShowNextButtonClicked(), Run(0.3f)) {
      shown.push_back(TextIn(dialogue, "dialogueText"));
    }
    EXPECT_EQ(shown, expected) << rows.size() << " rows";
    EXPECT_FALSE(dialogue.IsOpen());
  }
}

// An id without a matching hero must not stop the refresh. The banner keeps its text, and the
// preview list, whose slots are emptied here, has to disappear, which proves that the drawing went
// on past the banner.
TEST_F(EntryTest, AnUnknownPickUpHeroLeavesTheBannerAndTheRestIsDrawn) {
  OpenLobby(Stage::Mid);
  const std::string banner = TextIn(*Lobby().uiViewOutgameMain, "pickUpGachaText");
  Gateway().Setting.PickUpGachaCharacterId = "character_999";
  Gateway().User.DungeonSlotInfo = {};
  Lobby().RefreshMainView();
  EXPECT_EQ(TextIn(*Lobby().uiViewOutgameMain, "pickUpGachaText"), banner);
  EXPECT_FALSE(Shows("characterPreviewList"));
}

TEST_F(EntryTest, BadgesMarkWhatWaits) {
  OpenLobby(Stage::Mid);
  ServerNetworkManager& cache = Gateway();
  // The view reads the cache only when it is refreshed, so each change to the cache needs this
  // call before its badge is looked for.
  const auto marked = [](std::string_view dot) {
    Lobby().RefreshMainView();
    return Shows(dot);
  };

  cache.Post.MailList.resize(3);
  // One of the three mails ran out a second ago, so the badge counts 2.
  cache.Post.MailList[1].ExpiredTime = Clock::EpochSeconds() - 1;
  EXPECT_TRUE(marked("alertForInbox"));
  EXPECT_EQ(TextIn(*Lobby().uiViewOutgameMain, "inBoxMailCountText"), "2");

  cache.User.Level = 12;
  EXPECT_FALSE(marked("growthSupportRedDot"));
  // At level 12 the reward 02_05 has been taken and 02_10 still waits, so the dot stays until that
  // one is received too. Before the purchase nothing is owed, whatever the level.
  cache.Inventory.PurchasedGrowthPackageList = {"bundle_package_growth_2"};
  cache.ReceivedGrowthSupportSecondRewardList = {"growth_support_02_05"};
  EXPECT_TRUE(marked("growthSupportRedDot"));
  cache.ReceivedGrowthSupportSecondRewardList.push_back("growth_support_02_10");
  EXPECT_FALSE(marked("growthSupportRedDot"));

  // Reaching NextExp exactly is enough for the mark. The same experience at level 4 shows none, so
  // the level has to allow it as well.
  cache.AdventureGroup.Exp = cache.AdventureGroup.NextExp;
  EXPECT_TRUE(marked("adventureGroupRedDot"));
  cache.User.Level = 4;
  EXPECT_FALSE(marked("adventureGroupRedDot"));
}

TEST_F(EntryTest, TheHelpMailSaysWhoWritesAndIsEscaped) {
  OpenLobby(Stage::Mid);
  // The id holds a plus, a space and an ampersand, each of which would change the meaning of the
  // address if it went in unescaped.
  Gateway().User.PlayerId = "a+b &c";
  PageOpenController::Instance()->OpenHelp();
  const std::string& url = Device::Current().last_url;
  EXPECT_TRUE(url.starts_with("mailto:support@lanternkeeps.example?subject=")) << url;
  EXPECT_TRUE(Contains(url, "%0A%0A%0A%0A________%0A%0AApp%20%3A%20LANTERNxKEEPS%20" + Device::AppVersion() +
                                "%0AID%20%3A%20a%2Bb%20%26c%0ADevice%20Model%20%3A%20"))
      << url;
  // The one ampersand left separates subject from body; a raw one from the player's id would start
  // a third field and cut the body short.
  EXPECT_EQ(Split(url, '&').size(), 2u);
  EXPECT_EQ(url.find_first_of(" +\n"), std::string::npos);
}

// Asked before the player has signed in, as the consent asks.
TEST_F(EntryTest, ThePrivacyButtonOpensTheWorldsOwnNoticeElseTheGamesInThePlayersLanguage) {
  LoadLobby();
  // Sets the world's page, presses the button and returns the address that was opened. last_url is
  // cleared first, so an address from an earlier call cannot pass for a new one. The result is a
  // copy, which keeps shipped valid through the calls that follow.
  const auto opened = [&](const std::string& page, bool fails = false) {
    backend.GetRules().SetTitle("privacyPage", page);
    if (fails) transport->FailNext("getPrivacyPage", Fault::Network);
    Device::Current().last_url.clear();
    PageOpenController::Instance()->OpenPrivacy();
    Run(1);
    return Device::Current().last_url;
  };
  const std::string shipped = opened("");
  ASSERT_TRUE(shipped.starts_with("file:///") && shipped.ends_with("/pages/privacy_en.html")) << shipped;
  const auto file = FindResource("pages/privacy_en.html");
  ASSERT_TRUE(file);
  EXPECT_EQ(shipped, "file://" + PercentEncode(std::filesystem::canonical(*file).string(), "/~"));
  EXPECT_TRUE(Contains(*ReadFile(*file), "How to delete it"));

  EXPECT_EQ(opened("https://world.example/privacy"), "https://world.example/privacy");
  // An address that would open another page than it shows, or that a player could not read as it is.
  for (const std::string& unsafe :
       {std::string("file:///etc/passwd"), std::string("javascript:alert(1)"),
        std::string("https://good.example@evil.example/"), std::string("https://world.example/\u202Efdp.exe"),
        std::string("https://world.example/\x01"), "https://world.example/" + std::string(2 << 20, 'a')}) {
    EXPECT_EQ(opened(unsafe), shipped) << unsafe.substr(0, 60);
  }
  // The world has a page of its own, but the request for it fails, so the shipped one must open
  // rather than nothing.
  EXPECT_EQ(opened("https://world.example/privacy", true), shipped);

  OptionManager::Instance()->SaveLanguage(OptionManager::LanguageModeType::ko);
  EXPECT_TRUE(opened("").ends_with("/pages/privacy_ko.html"));
  EXPECT_EQ(TimesSent("login"), 0);
}

// A scene whose managers lack some: the lobby names each one missing and still greets the player and fades in.
TEST_F(EntryTest, ALobbyWithoutSomeManagersNamesThemAndOpens) {
  // The old managers must be gone before new ones are made, hence the short run after Destroy.
  world.Find("Managers")->Destroy();
  Run(0.1f);
  Node& managers = world.scene().Create<Node>("Managers");
  // The managers not created here are the four looked for in the log below; whoever adds one here
  // has to take it out of that list.
  managers.Create<PersistAcrossScenes>();
  managers.Create<OptionManager>();
  managers.Create<PerformanceManager>();
  managers.Create<LanguageManager>();
  managers.Create<SoundManager>();
  managers.Create<NickNameMakerManager>();
  managers.Create<BalanceInfoManager>();
  managers.Create<ServerNetworkManager>();
  managers.Create<PushManager>();
  managers.Create<AttributionManager>();
  managers.Create<PurchaseManager>();
  managers.Create<InterstitialRewardedManager>();
  OpenLobby(Stage::Mid);
  for (const char* missing : {"SocialPlatformManager", "SceneChangeManager", "InterSceneManager", "TutorialManager"}) {
    EXPECT_TRUE(Contains(log, Format("There is no {0} in the scene", missing))) << missing;
  }
  EXPECT_TRUE(Lobby().uiViewOutgameMain->IsActiveInHierarchy());
  EXPECT_FALSE(UIManager::Instance()->IsCanvasShowing(kFadeCanvas));
}

// Three conditions must hold together: a win, own power of no more than 10000, and an enemy of
// more than twice that. 20001 against 10000 is suspicious, exactly 20000 is not, and a team of
// 10001 never is.
TEST_F(EntryTest, OnlyAWeakTeamsWinOverTwiceItsPowerIsSuspicious) {
  LogIn(Stage::Mid);
  const struct {
    bool won;
    int own, enemy;
    bool suspicious;
  } cases[] = {
      {true, 10000, 20001, true}, {true, 10000, 20000, false}, {true, 10001, 90000, false}, {false, 1, 9, false}};
  for (int reports = 0; const auto& battle : cases) {
    ReturnFrom(&BattleModel::IsArena, {.didWin = battle.won}, battle.own, battle.enemy);
    // The count runs on over the cases, so it must rise by one with each return.
    ASSERT_EQ(TimesSent("arenaEnd"), ++reports);
    EXPECT_EQ(ArgumentsOf("arenaEnd")["isSuspiciousIfWin"].AsBool(), battle.suspicious) << reports;
  }
}

TEST_F(EntryTest, DamageIsClampedAndABattleIsReportedOnce) {
  LogIn(Stage::Late);
  // Damage is kept in 64 bits but sent as an int: 3,000,000,000 would not fit and becomes INT_MAX,
  // and a negative sum becomes 0.
  for (const auto& [dealt, reported] : {std::pair<int64_t, int>{3'000'000'000, INT_MAX}, {-5, 0}, {777, 777}}) {
    ReturnFrom(&BattleModel::IsGuildRaid, {.propDamage = dealt});
    EXPECT_EQ(ArgumentsOf("guildRaidEnd")["damage"].AsInt(), reported);
  }
  // A further load without a new battle; the result was used up by the load before, so the count
  // stays at 3.
  LoadLobby();
  EXPECT_EQ(TimesSent("guildRaidEnd"), 3);
}

// Stars are survivors less one, but a win is worth at least one: 4 survivors give 3 stars, and
// both 2 and 1 give 1.
TEST_F(EntryTest, AFloorEarnsAStarForEachSurvivorButOne) {
  LogIn(Stage::Mid);
  for (const auto& [survivors, stars] : {std::pair{4, 3}, {3, 2}, {2, 1}, {1, 1}}) {
    ReturnFrom(&BattleModel::IsHard, {.didWin = true, .survivedHeros = survivors});
    EXPECT_EQ(ArgumentsOf("dungeonEnd")["star"].AsInt(), stars);
  }
}

// The battle carries the same flag both times; the day of the return decides where it is reported.
// Before the start day it counts as a guild arena, from that day on as a guild battle.
// guildArenaEnd staying at 1 shows that the second result went to one place only.
TEST_F(EntryTest, AGuildContestIsReportedAsThatOfTheDayOnWhichItEnds) {
  LogIn(Stage::Late);
  Gateway().Setting.guildBattleStartDayTimestamp = Clock::DayNumber() + 1;
  ReturnFrom(&BattleModel::IsGuildArena, {});
  EXPECT_EQ(TimesSent("guildBattleEnd"), 0);
  Clock::Advance(kSecondsPerDay);
  ReturnFrom(&BattleModel::IsGuildArena, {});
  EXPECT_EQ(TimesSent("guildArenaEnd"), 1);
  EXPECT_EQ(TimesSent("guildBattleEnd"), 1);
}

// Ten characters without a dash are split 3-4-3, which makes 12 with the dashes and so a long
// code. Codes of 12 go to redeemCoupon, those of 11 or fewer to oneTimeReward, and two characters
// are too few to send at all, though the player still gets the failure message.
TEST_F(EntryTest, ACouponOfTenPlainCharactersIsDashedAndLongCodesGoToTheCouponService) {
  OpenLobby(Stage::Mid);
  const struct {
    const char *typed, *sent, *to;
  } kCases[] = {{"ABCDEFGHIJ", "ABC-DEFG-HIJ", "redeemCoupon"},
                {"ABCD-FGHIJ", "ABCD-FGHIJ", "oneTimeReward"},
                {"ABCDEFGHIJK", "ABCDEFGHIJK", "oneTimeReward"},
                {"ABCDEFGHIJKL", "ABCDEFGHIJKL", "redeemCoupon"},
                {"abc", "abc", "oneTimeReward"},
                {"AB", "AB", ""}};
  for (const auto& [typed, sent, to] : kCases) {
    // Counts run on through the whole test, so each case looks at the difference, which must be
    // exactly 1 for the request named and 0 for the other.
    const int gifts = TimesSent("oneTimeReward"), coupons = TimesSent("redeemCoupon");
    Lobby().ShowCouponPopup();
    Run(0.3f);
    UIPopupCoupon& popup = *Lobby().uiPopupCoupon;
    InputField& field = *popup.Find("textField")->As<InputField>();
    field.SetText(typed);
    popup.OnAcceptButton();
    Run(1);
    EXPECT_EQ(field.text(), sent) << typed;
    // The string_view compares the text; two const char pointers would be compared by address.
    EXPECT_EQ(TimesSent("oneTimeReward") - gifts, std::string_view(to) == "oneTimeReward") << typed;
    EXPECT_EQ(TimesSent("redeemCoupon") - coupons, std::string_view(to) == "redeemCoupon") << typed;
    if (std::string_view(to) == "oneTimeReward") {
      EXPECT_EQ(ArgumentsOf("oneTimeReward")["id"].AsString(), sent);
    }
    const UIPopupAlert* alert = FindObject<UIPopupAlert>();
    ASSERT_TRUE(alert) << typed;
    EXPECT_EQ(TextIn(*alert, "contentText"), UiText("message_coupon_failed")) << typed;
    ClosePopups();
  }
}

TEST_F(EntryTest, TheFeatherToastTellsTheTimeToTheNextFeather) {
  OpenLobby(Stage::Mid);
  // Summon levels start at 1 and the list at 0, hence the minus one; at() throws on a level
  // outside the list instead of reading past it.
  const int speed = Gateway().SummonLevelBenefitInfo.FeatherChargeSpeed.at(Gateway().User.SummonLevel - 1);
  for (const auto& [left, clock] : {std::pair{3725, "01:02:05"}, {45, "00:00:45"}, {36000, "10:00:00"}}) {
    // Despite its name the field holds the moment at which the feather is due, in epoch seconds,
    // not the time left. The toast shows the difference from now: 3725 seconds ahead reads as
    // 01:02:05.
    Gateway().Inventory.FeatherRecharingLeftTime = Clock::EpochSeconds() + left;
    Lobby().uiViewOutgameMain->OnFeatherInfoButtonClicked();
    Run(0.1f);
    EXPECT_EQ(TextIn(*Lobby().uIPopupToast, "toastText"), UiText("message_info_feather_charging", clock, speed));
    Run(3);
  }
  const int reloads = TimesSent("getInventory");
  // Due at this very second, so there is no time left to tell and the tap asks the server for the
  // inventory.
  Gateway().Inventory.FeatherRecharingLeftTime = Clock::EpochSeconds();
  Lobby().uiViewOutgameMain->OnFeatherInfoButtonClicked();
  Run(1);
  EXPECT_GT(TimesSent("getInventory"), reloads) << "a feather that is due reloads the inventory";
}

}  // namespace
}  // namespace lk
