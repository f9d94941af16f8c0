/*
 * Starts the app's managers from a small layout and checks what they do to the device, the mixer,
 * the texts and the stored preferences. The fixture clears the state that outlives a world, and
 * StartApp builds a fresh world on top of whatever is left, so calling it twice in a test plays a
 * restart of the app. Run then feeds frames at a chosen rate, which is how a test makes a battle
 * slow or lets game time pass. Much of what is checked is therefore which values survive a restart
 * and which are worked out anew.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/language_manager.h"
#include "core/managers/nick_name_maker_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/performance_manager.h"
#include "core/managers/sound_manager.h"
#include "engine/audio/mixer.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/layout.h"
#include "engine/ui/text.h"

namespace lk {
namespace {

using Language = OptionManager::LanguageModeType;
using Voice = OptionManager::VoiceModeType;

class ManagersTest : public testing::Test {
 protected:
  // The device and the preferences are shared by all tests, so they are cleared here as well as in
  // the destructor, and no test depends on the one before it.
  ManagersTest() {
    device = {};
    Preferences::Open("");
    DefineLayout("TestManagers", R"(<node><PerformanceManager/><SoundManager/><OptionManager/><LanguageManager/>
                                          <NickNameMakerManager/><BalanceInfoManager/></node>)");
  }
  ~ManagersTest() override {
    // The listeners of the tests refer to their local variables, which are gone by now, while the
    // world is destroyed only after this body. The listener has to go first, so that nothing
    // logged until then reaches them.
    SetLogListener(nullptr);
    Preferences::Open("");
    device = {};
  }

  // emplace destroys the previous world and its managers before it builds the next, so values held
  // in memory are lost and stored ones are read again. The Tick of 0 runs a frame without letting
  // any time pass.
  void StartApp() {
    world.emplace();
    world->scene().Add("TestManagers");
    world->Tick(0);
  }
  // The rate sets both the number of frames and their length: Run(10, 40) is 400 ticks of 25 ms.
  void Run(float seconds, int framesPerSecond) {
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) world->Tick(1.f / framesPerSecond);
  }

  Device& device = Device::Current();
  std::optional<World> world;
};

TEST_F(ManagersTest, DefaultsFollowTheDeviceUntilThePlayerChooses) {
  device.language = SystemLanguage::Korean;
  device.dpi = 200;
  StartApp();
  EXPECT_TRUE(Options().Language() == Language::ko && Options().VoiceMode() == Voice::ko);
  EXPECT_EQ(Options().VoiceVolume(), 1);
  EXPECT_EQ(Options().TargetDPI(), 160);
  // Setting the language that is already in use doesn't count as a choice by the player.
  Options().SetLanguage(Language::ko);
  EXPECT_FALSE(Options().IsLanguageSelected());

  Options().SetLanguage(Language::zh_cht);
  Options().SetBGMVolume(0.5f);
  Options().SetIsVibrationOn(false);
  // Set without being stored: it is expected to be off again after the restart below.
  Options().IsAutoRetry = true;
  // Closing the mixer and putting the voice at a wrong level makes sure that the levels read after
  // the restart were set by the new managers and are not left over.
  Mixer::Close();
  Mixer::SetLevel(AudioGroup::Voice, -40);
  StartApp();
  EXPECT_EQ(Preferences::GetString("option_language_type"), "zh_cht");
  // No voice is ever chosen here, yet it moves from ko to ja along with the language.
  EXPECT_TRUE(Options().Language() == Language::zh_cht && Options().VoiceMode() == Voice::ja);
  EXPECT_FALSE(Options().IsVibrationOn() || Options().IsAutoRetry);
  EXPECT_NEAR(Mixer::Level(AudioGroup::Music), -12.73f, 0.01f);
  EXPECT_NEAR(Mixer::Level(AudioGroup::Voice), -80 + 80 * std::pow(Options().VoiceVolume(), 0.25f), 0.01f)
      << "a volume never stored is heard as its slider shows it";
  EXPECT_FALSE(Options().ManifestData()->buildNumber.empty());
}

// The pairs sit on both sides of each limit: a screen of up to 200 starts at 160, one above 200
// and up to 240 starts at 200, and anything denser at 240. The preferences are opened anew each
// time, so that a density kept from the round before can't decide this one.
TEST_F(ManagersTest, TheFirstDensityFollowsTheScreensDensity) {
  for (const auto& [dpi, target] :
       {std::pair{120.f, 160.f}, {200.f, 160.f}, {201.f, 200.f}, {240.f, 200.f}, {241.f, 240.f}, {401.f, 240.f}}) {
    Preferences::Open("");
    device.dpi = dpi;
    StartApp();
    EXPECT_EQ(Options().TargetDPI(), target) << dpi;
  }
}

// The level is -80 + 80 * volume^0.25 decibels, with the volume first held between 0 and 1. For
// 0.5 the root is 0.841, which gives -12.73; 1.5 is heard as 1 and -0.5 as 0.
TEST_F(ManagersTest, VolumesAreHeardOnAFourthRootScale) {
  StartApp();
  for (const auto& [volume, decibels] : {std::pair{1.f, 0.f},
                                         {0.75f, -5.55f},
                                         {0.5f, -12.73f},
                                         {0.25f, -23.43f},
                                         {0.1f, -35.01f},
                                         {0.f, -80.f},
                                         {1.5f, 0.f},
                                         {-0.5f, -80.f}}) {
    SoundManager::Instance()->SetEffectVolume(volume);
    EXPECT_NEAR(Mixer::Level(AudioGroup::Effect), decibels, 0.01f) << volume;
  }
}

TEST_F(ManagersTest, StoredSwitchesAreOnByTheirOwnRule) {
  // Keeping the screen awake, vibration and the monitor are on at 1 only; the post effects at anything but 0.
  for (const auto& [stored, exactlyOne, notNought] : {std::tuple{0, false, false}, {1, true, true}, {2, false, true}}) {
    Preferences::Open("");
    for (const char* key : {"option_prevent_screen_turn_off", "option_is_vibration_on",
                            "option_is_performance_monitor_on", "option_is_post_effect_on"}) {
      Preferences::SetInt(key, stored);
    }
    StartApp();
    EXPECT_EQ((std::array{Options().IsPreventScreenTurnOff(), Options().IsVibrationOn(),
                          Options().IsPerformanceMonitorOn(), Options().IsPostEffectOn()}),
              (std::array{exactlyOne, exactlyOne, exactlyOne, notNought}))
        << stored;
  }
  // An absent value is not the same as a stored 0: vibration is off at 0 but on when nothing was
  // stored, and only the monitor starts switched off.
  Preferences::Open("");
  StartApp();
  EXPECT_EQ((std::array{Options().IsPreventScreenTurnOff(), Options().IsVibrationOn(),
                        Options().IsPerformanceMonitorOn(), Options().IsPostEffectOn()}),
            (std::array{true, true, false, true}))
      << "without a stored value";
}

// The size is scaled by target over screen density, then held to 1080 lines, and never enlarged.
// 240 on a screen of 480 halves 2340 x 1080. 280 on 320 would give 2590 x 1260, so the limit
// brings it down to 2220 x 1080. 320 on 240 would enlarge the picture, so it stays as it is.
TEST_F(ManagersTest, BattlesRenderAtTheChosenDensityUpTo1080Lines) {
  const struct {
    Vec2 screen;
    float dpi, target;
    Vec2 battle;
  } cases[] = {{{2340, 1080}, 480, 240, {1170, 540}},
               {{2960, 1440}, 320, 280, {2220, 1080}},
               {{1280, 720}, 240, 320, {1280, 720}}};
  for (const auto& c : cases) {
    device.screen_size = c.screen;
    device.dpi = c.dpi;
    StartApp();
    Options().SetTargetDPI(c.target);
    PerformanceManager::Instance()->AdjustDPIAndFramerate();
    EXPECT_EQ(device.RenderSize(), c.battle) << c.dpi;
    PerformanceManager::Instance()->ResetDPIAndFramerate();
    EXPECT_EQ(device.RenderSize(), c.screen) << c.dpi;
  }
}

TEST_F(ManagersTest, ASlowBattleLowersTheCapUntilThePlayerPicksARate) {
  StartApp();
  PerformanceManager& performance = *PerformanceManager::Instance();
  // The measure takes 30 seconds. This battle ends after 10, and the 25 that follow in the lobby
  // would complete it if the reset had not called it off.
  performance.AdjustDPIAndFramerate();
  Run(10, 40);
  performance.ResetDPIAndFramerate();
  Run(25, 40);
  EXPECT_FALSE(Preferences::HasKey("frame_rate_cap"));

  performance.AdjustDPIAndFramerate();
  Run(31, 59);
  EXPECT_EQ(device.target_frame_rate, 60);
  EXPECT_FALSE(Preferences::HasKey("frame_rate_cap")) << "1770 frames keep the cap where it was";

  performance.AdjustDPIAndFramerate();
  // In 30 seconds this makes 1200 frames, against 1770 above, so the cap drops to 30 and is stored
  // for later battles.
  Run(31, 40);
  EXPECT_EQ(device.target_frame_rate, 30);
  EXPECT_EQ(Preferences::GetInt("frame_rate_cap"), 30);

  // Going back to automatic leaves the setting as it was at first, but picking a rate has removed
  // the stored cap, so the next battle starts from 60 again.
  Options().SetTargetFrameRate(120);
  Options().SetTargetFrameRate(OptionManager::kAutomaticFrameRate);
  performance.AdjustDPIAndFramerate();
  EXPECT_EQ(device.target_frame_rate, 60);
  EXPECT_FALSE(Preferences::HasKey("frame_rate_cap"));
}

// The battles of a series start without the lobby between them: each measures for itself, and the lobby ends all.
TEST_F(ManagersTest, EachAutomaticBattleStartsAProbeAndTheLobbyStopsThemAll) {
  StartApp();
  int probes = 0;
  // A finished probe is known by the end of its log line, so a change of that wording would leave
  // the count at 0.
  SetLogListener([&](LogLevel, std::string_view line) { probes += line.ends_with(" seconds."); });
  PerformanceManager& performance = *PerformanceManager::Instance();
  performance.AdjustDPIAndFramerate();
  Run(10, 40);
  performance.AdjustDPIAndFramerate();
  Run(10, 40);
  performance.ResetDPIAndFramerate();
  Run(40, 40);
  EXPECT_EQ(probes, 0);
  EXPECT_FALSE(Preferences::HasKey("frame_rate_cap"));

  performance.AdjustDPIAndFramerate();
  Run(10, 40);
  performance.AdjustDPIAndFramerate();
  // The first probe is now 31 seconds old and done, while the second has run for only 21. The 10
  // seconds below complete the second one too, so starting a battle doesn't cancel the probe of
  // the one before.
  Run(21, 40);
  EXPECT_EQ(probes, 1);
  EXPECT_EQ(Preferences::GetInt("frame_rate_cap"), 30);
  Run(10, 40);
  EXPECT_EQ(probes, 2);
}

TEST_F(ManagersTest, OnlyAnAbsentCellFallsBackToEnglish) {
  StartApp();
  LanguageManager& texts = *LanguageManager::Instance();
  // The Korean and Japanese cells are there but empty, and are shown as empty. The row has no cell
  // at all for Simplified Chinese, which is the one case that takes the English text.
  texts.UseSheet(FromJsonText<LanguageDataModel>(R"({"UI": [
      {"Id": "hello", "Tag": "tag", "English": "Hi {0}", "Korean": "", "Japanese": ""}, {"Id": "hello", "English": "second"}]})"));
  for (const auto& [language, text] : {std::pair(Language::ko, ""), {Language::ja, ""}, {Language::zh_chs, "Hi 7"}}) {
    Options().SetLanguage(language);
    EXPECT_EQ(UiText("hello", 7), text);
  }
  EXPECT_EQ(texts.GetTextData(LanguageDataType::UI, "hello", true), "tag");
  // The sections are indexed, and answer as a search of their rows would: with the first row of a key (above), and
  // only to the exact key.
  EXPECT_EQ(texts.GetTextData(LanguageDataType::UI, "Hello"), "");

  int errors = 0;
  SetLogListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  // The sheet has no ENTITY section. GetTextData answers that with an empty text and no complaint,
  // while EntityText logs an error for the same key.
  EXPECT_EQ(texts.GetTextData(LanguageDataType::ENTITY, "hello"), "");
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(EntityText("hello"), "");
  EXPECT_EQ(errors, 1);

  DefineLayout("Greeting", "<node><FontSetter/><TextLocalizer/><text name='label' key='hello'/></node>");
  const Text& label = *world->scene().Add("Greeting").Find("label")->As<Text>();
  // A label's text has no arguments, so the placeholder stays as written. The language is still
  // the last one of the loop above, hence the Simplified Chinese script.
  EXPECT_EQ(label.text(), "Hi {0}");
  EXPECT_EQ(label.style().script, Script::SimplifiedChinese);
  EXPECT_EQ(errors, 1);
}

// The setter chooses the face whatever the layout gave the label.
TEST_F(ManagersTest, OnlyJapaneseAndChineseLabelsTakeTheTitleFont) {
  StartApp();
  DefineLayout("Labels", R"(<node><text name="heading"><FontSetter useSecondaryFont="true"/></text>
                                    <text name="plain" face="title"><FontSetter/></text></node>)");
  const std::pair<Language, Typeface> kCases[] = {{Language::en, Typeface::Interface},
                                                  {Language::ko, Typeface::Interface},
                                                  {Language::ja, Typeface::Title},
                                                  {Language::zh_chs, Typeface::Title},
                                                  {Language::zh_cht, Typeface::Title}};
  // The language is set before the layout is added, as the setter picks the face when its label is
  // built. "plain" asks for the title face in the layout but its setter doesn't, so it ends with
  // the interface face in every language.
  for (const auto& [language, headingFace] : kCases) {
    Options().SetLanguage(language);
    const Node& labels = world->scene().Add("Labels");
    const TextStyle& heading = labels.Find("heading")->As<Text>()->style();
    EXPECT_EQ(heading.face, headingFace) << int(language);
    EXPECT_EQ(heading.script, OptionManager::ScriptOf(language)) << int(language);
    EXPECT_EQ(labels.Find("plain")->As<Text>()->style().face, Typeface::Interface) << int(language);
  }
}

TEST_F(ManagersTest, NicknamesFitTwelveLetters) {
  StartApp();
  NickNameMakerManager& maker = *NickNameMakerManager::Instance();
  EXPECT_NE(maker.MakeNickName().find(' '), std::string::npos);
  // The limit counts letters, neither bytes nor the space: "silvér" and "badger" make 6 + 6 = 12
  // although the é takes two bytes, while "wanderer" would make 14. The ten rounds give a random
  // pick the chance to go wrong.
  maker.nickNameModel = {{"silvér"}, {"wanderer", "badger"}};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(maker.MakeNickName(), "Silvér Badger");
  // This word uses up all 12 letters, so it stands alone, without a second word or a trailing
  // space.
  maker.nickNameModel->HeadWordList = {"unbelievable"};
  EXPECT_EQ(maker.MakeNickName(), "Unbelievable");
}

TEST_F(ManagersTest, TheFrameRateLabelCountsTwiceASecondOnlyWhenAsked) {
  DefineLayout("Monitor", "<node><text name='fps'><FPSCounter/></text></node>");
  for (const bool isOn : {false, true}) {
    StartApp();
    Options().SetIsPerformanceMonitorOn(isOn);
    Node& monitor = world->scene().Add("Monitor");
    Run(2, 58);
    // With the monitor off the whole label node is removed, not just left empty.
    EXPECT_EQ(monitor.Find("fps") != nullptr, isOn);
    if (isOn) {
      EXPECT_EQ(monitor.Find("fps")->As<Text>()->text(), "58fps");
    }
  }
}

TEST_F(ManagersTest, AClipPlaysOnceInAnInstantOfGameTime) {
  StartApp();
  const AudioClip clip = AudioClip::Load("Sounds/Click");
  // The tries come at 0, 0.03 and 0.06 seconds of game time. The third is allowed, so the refused
  // second one doesn't start the wait again.
  for (const bool allowed : {true, false, true}) {
    EXPECT_EQ(SoundManager::Instance()->CountAudioClipPlay(clip), allowed);
    world->Tick(0.03f);
  }
  // Paused, no game time passes, however long the player waits.
  Time().scale = 0;
  // Only the 0.03 seconds from the loop's last tick have passed since the clip was last allowed,
  // so it is still refused after two seconds of frames.
  Run(2, 60);
  EXPECT_FALSE(SoundManager::Instance()->CountAudioClipPlay(clip));
  Time().scale = 1;
}

TEST_F(ManagersTest, ABattleSceneStartedFirstGetsTheTestSheets) {
  StartApp();
  EXPECT_EQ(Balance().LevelCount(), 0);
  // In this world the battle is the first scene, and no lobby has brought the sheets. The manager
  // then loads the test sheets, which it did not do in the plain start above.
  world.emplace();
  DefineLayout("Ingame", "<node><BalanceInfoManager/></node>");
  world->LoadScene("Ingame");
  world->Tick(0);
  EXPECT_GT(MakeDefaultHero("character_001")->CurrentPower(), 0);
  // The sheets go with the world, so the tests that follow don't find them loaded.
  world.reset();
  EXPECT_EQ(Balance().LevelCount(), 0);
}

}  // namespace
}  // namespace lk
