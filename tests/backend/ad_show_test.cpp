/*
 * Checks what callers of the rewarded ads hear when two shows overlap, and which ad unit is asked
 * for on each platform. The fixture puts its own function in place of the local ad card: it counts
 * the show and stores the completion callback, so a video stays open until Watch ends it. Both
 * tests define a small layout, build a world from it whose ticks poll the services, write the ad
 * settings and only then initialise the manager.
 */
#include <gtest/gtest.h>

#include "backend/interstitial_rewarded_manager.h"
#include "backend/server_network_manager.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/layout.h"
#include "platform/local_ads.h"
#include "platform/scripted_transport.h"
#include "platform/services.h"

namespace lk {
namespace {

// The ad manager among as few managers as it needs, with a video that ends when the test says.
class AdShowTest : public testing::Test {
 protected:
  // Every request is answered with an empty object, so the settings a test needs are written into
  // the gateway by hand.
  AdShowTest() : services(std::make_unique<ScriptedTransport>([](const std::string&) { return std::string("{}"); })) {
    Device::Current() = {};
    Preferences::Open("");
    LocalAdCard::show = [this](std::function<void(bool)> done) {
      ++shows;
      finish = std::move(done);
    };
  }
  // The hook is static and captures this fixture, so it has to go before the fixture does.
  ~AdShowTest() override { LocalAdCard::show = nullptr; }

  void Run(World& world) {
    // Five ticks of 0.02 make a tenth of a second, in which polled answers and callbacks get
    // through.
    for (int frame = 0; frame < 5; ++frame) world.Tick(0.02f);
  }
  void Watch(World& world) {
    ASSERT_TRUE(finish);
    // `finish` is emptied before the callback runs, so a show started from inside the callback is
    // kept, and a second Watch without a new show stops at the assertion.
    std::exchange(finish, {})(true);
    Run(world);
  }

  Services services;
  int shows = 0;
  std::function<void(bool)> finish;
};

TEST_F(AdShowTest, AShowNobodyWaitsForStillHoldsOffTheNextAndNeedsNoMusic) {
  for (const bool hasMusic : {true, false}) {
    DefineLayout("AdManagers",
                 std::string("<node><OptionManager/><ServerNetworkManager/><InterstitialRewardedManager/>") +
                     (hasMusic ? "<SoundManager/>" : "") + "</node>");
    World world;
    world.frame_services.push_back([this] { services.Poll(); });
    world.scene().Add("AdManagers");
    // The fixture serves both passes, so the count starts again for the pass without music.
    shows = 0;
    Gateway().Setting.AndroidAdmobRewardedKey = "rewarded";
    Gateway().Setting.AdMediationRatioAndroid.assign(5, {0, 0});  // Always the network that plays the music down.
    InterstitialRewardedManager& ads = *InterstitialRewardedManager::Instance();
    ads.Init();

    std::vector<AdOutcome> refused, later;
    ads.ShowAds("free_gem", {});
    Run(world);
    // The first video is still open here, because nothing has called `finish` yet.
    ads.ShowAds("free_gem", [&](AdOutcome outcome) { refused.push_back(outcome); });
    Run(world);
    EXPECT_EQ(shows, 1) << "a second show while the first plays; music " << hasMusic;
    Watch(world);

    ads.ShowAds("free_gem", [&](AdOutcome outcome) { later.push_back(outcome); });
    Run(world);
    Watch(world);
    // One show from the first call and one from the last; the call in between added none.
    EXPECT_EQ(shows, 2) << hasMusic;
    // The caller that was turned away hears nothing at all: no failure, and not the outcome of the
    // first show either.
    EXPECT_EQ(refused, std::vector<AdOutcome>{}) << hasMusic;
    EXPECT_EQ(later, std::vector{AdOutcome::Finished}) << hasMusic;
  }
}

// Remembers which unit each load asked for, and has a video for none of them.
class UnitRecorder : public MobileAdsNetwork {
 public:
  explicit UnitRecorder(std::vector<std::string>& units) : units_(units) {}
  void Subscribe(Listener& listener) override { listener_ = &listener; }
  void Load(const std::string& unitId) override {
    units_.push_back(unitId);
    // The failure is told from inside Load, before it returns, so the manager has to cope with an
    // answer that comes at once.
    listener_->OnFailed("No fill");
  }
  bool IsLoaded() const override { return false; }
  void Show() override {}

 private:
  // Refers to the test's own list, which the test can still read after the recorder has been
  // handed to the services.
  std::vector<std::string>& units_;
  Listener* listener_ = nullptr;
};

TEST_F(AdShowTest, EachPlatformAsksForItsOwnUnitAndAnyOtherForNone) {
  const struct {
    PhonePlatform platform;
    const char* unit;
  } kCases[] = {{PhonePlatform::Android, "android unit"},
                {PhonePlatform::iOS, "ios unit"},
                {PhonePlatform::Other, "unexpected_platform"}};
  for (const auto& [platform, unit] : kCases) {
    DefineLayout("AdManagers", "<node><OptionManager/><ServerNetworkManager/><InterstitialRewardedManager/></node>");
    std::vector<std::string> units;
    // Recorder and platform are in place before the world makes its managers.
    services.mobileAds = std::make_unique<UnitRecorder>(units);
    Device::Current().platform = platform;
    World world;
    world.frame_services.push_back([this] { services.Poll(); });
    world.scene().Add("AdManagers");
    SettingModel& setting = Gateway().Setting;
    setting.AndroidAdmobRewardedKey = "android unit";
    setting.iOSAdmobRewardedKey = "ios unit";
    // Never the second network, on any platform.
    setting.AdMediationRatioAndroid.assign(5, {0, 0});
    setting.AdMediationRatioiOS.assign(5, {0, 0});
    InterstitialRewardedManager& ads = *InterstitialRewardedManager::Instance();
    ads.Init();

    std::vector<AdOutcome> outcomes;
    ads.ShowAds("free_gem", [&](AdOutcome outcome) { outcomes.push_back(outcome); });
    Run(world);
    // Exactly one load is expected, so a failed one is not repeated within these ticks and no
    // second unit is tried.
    EXPECT_EQ(units, std::vector<std::string>{unit});
    EXPECT_EQ(outcomes, std::vector{AdOutcome::Failed}) << unit;
    // `shows` counts the local card, so zero means that the failure did not fall back on it.
    EXPECT_EQ(shows, 0) << unit;
  }
}

}  // namespace
}  // namespace lk
