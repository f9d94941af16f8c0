/*
 * Plays a rewarded video for a caller and tells it how the show ended. ShowAds claims the single
 * show, draws a number and hands over to one of the two networks, which answer later through the
 * listener methods. Each path that ends a show goes through Complete, which clears isShowing and
 * runs the stored callback. Init has to run first: until then the mobile network is null, and a
 * show sent to it fails at once.
 */
#include "backend/interstitial_rewarded_manager.h"

#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "core/managers/option_manager.h"
#include "core/managers/sound_manager.h"
#include "engine/device/device.h"
#include "engine/scene/bind.h"
#include "platform/service_settings.h"
#include "platform/services.h"

namespace lk {
namespace {

void ReportOpened(const std::string& networkLabel) {
  Services::Current().attribution->SendEvent("af_ads_open", {{"af_content_id", networkLabel}});
}

// Only the two phone platforms have units of their own; any other asks for one that no network has.
std::string RewardedUnitId(PhonePlatform platform, const SettingModel& setting) {
  switch (platform) {
    case PhonePlatform::Android: return setting.AndroidAdmobRewardedKey;
    case PhonePlatform::iOS: return setting.iOSAdmobRewardedKey;
    case PhonePlatform::Other: break;
  }
  return "unexpected_platform";
}

}  // namespace

BIND(InterstitialRewardedManager);

void InterstitialRewardedManager::Init() {
  // A second call returns here, so the listener is not subscribed twice.
  if (std::exchange(isInited, true)) return;
  InitInterstitial();
  Services::Current().secondAds->Initialize(*this, ServiceSettings::Current().secondAdGameId);
}

void InterstitialRewardedManager::InitInterstitial() {
  Log("InterstitialRewardedManager.InitIntestitial");
  if (Device::Current().in_editor) return;  // The engine's tools carry no mobile-ads network.
  interstitialRewarded = Services::Current().mobileAds.get();
  interstitialRewarded->Subscribe(*this);
}

void InterstitialRewardedManager::ShowAds(const std::string& eventType, Callback<AdOutcome> onComplete) {
  // A show is in progress until it completes, whether or not anyone waits for its outcome.
  if (isShowing) {
    Log("InterstitialRewardedManager: Already trying to show ads!");
    return;
  }
  // The flag and the callback are set before a network is asked, because Complete may run within
  // this same call, as it does when the settings are unavailable.
  isShowing = true;
  onAdvertisementComplete = std::move(onComplete);
  Services::Current().analytics->SendEvent("ads_rewarded", {{"type", eventType}});
  const int roll = GlobalRandom().Range(0, 100);
  if (Device::Current().in_editor) return ShowSecondNetworkAds();
  Log(Format("InterstitialRewardedManager.ShowAds: {0}", roll));

  // Without the gateway there are no ratios or units to show with, and the caller still hears once.
  const ServerNetworkManager* gateway = GatewayFor("InterstitialRewardedManager.ShowAds");
  if (!gateway) return Complete(AdOutcome::Failed);
  const SettingModel& setting = gateway->Setting;
  const auto& ranges = Device::Current().IsIos() ? setting.AdMediationRatioiOS : setting.AdMediationRatioAndroid;
  const auto language = static_cast<size_t>(Options().Language());
  // The language number is the index of a row holding a start and a width. A missing or short row
  // ends the show as failed instead of being read out of bounds.
  if (language >= ranges.size() || ranges[language].size() < 2) return Complete(AdOutcome::Failed);
  const int start = ranges[language][0], width = ranges[language][1];
  // With start 40 and width 30, rolls 40 to 69 go to the second network and the others to mobile
  // ads. If the second network is not ready, its share goes to mobile ads as well.
  const bool second = roll >= start && roll - start < width && Services::Current().secondAds->IsReady();
  second ? ShowSecondNetworkAds() : ShowMobileAds(RewardedUnitId(Device::Current().platform, setting));
}

void InterstitialRewardedManager::Complete(AdOutcome outcome) {
  // The first outcome wins. When a video is rewarded and then closed, the close finds the flag
  // already cleared and the caller keeps Finished.
  if (!std::exchange(isShowing, false)) return;
  // The callback is taken out of the member before it runs, so it may call ShowAds again without
  // its new callback being lost.
  if (auto pending = std::exchange(onAdvertisementComplete, {})) pending(outcome);
}

void InterstitialRewardedManager::ShowSecondNetworkAds() {
  Log("InterstitialRewardedManager.ShowSecondNetworkAds");
  Services::Current().secondAds->Show(ServiceSettings::Current().secondAdPlacementId);
  ReportOpened(ServiceSettings::Current().secondAdLabel);
}

void InterstitialRewardedManager::OnSecondNetworkReady(const std::string& placementId) {
  Log("InterstitialRewardedManager.OnSecondNetworkReady: " + placementId);
}

void InterstitialRewardedManager::OnSecondNetworkStart(const std::string& placementId) {
  Log("InterstitialRewardedManager.OnSecondNetworkStart: " + placementId);
}

void InterstitialRewardedManager::OnSecondNetworkError(const std::string& message) {
  Log("InterstitialRewardedManager.OnSecondNetworkError: " + message);
  Complete(AdOutcome::Failed);
}

void InterstitialRewardedManager::OnSecondNetworkFinish(const std::string&, AdOutcome result) {
  // Indexed by the number of the outcome, so the order must match AdOutcome.
  constexpr const char* kNames[] = {"Failed", "Skipped", "Finished"};
  Log(Format("InterstitialRewardedManager.OnSecondNetworkFinish: {0}", kNames[static_cast<int>(result)]));
  Complete(result);
}

void InterstitialRewardedManager::ShowMobileAds(const std::string& unitId) {
  Log("InterstitialRewardedManager.ShowMobileAds");
  if (!interstitialRewarded) return Complete(AdOutcome::Failed);
  // This only starts the load; the video is shown from OnLoaded.
  interstitialRewarded->Load(unitId);
}

void InterstitialRewardedManager::OnLoaded() {
  if (!interstitialRewarded->IsLoaded()) {
    Log("InterstitialRewardedManager.OnLoaded: No ads available");
    // Goes to Complete directly, not through EndMobileAd, because the music has not been muted
    // yet.
    return Complete(AdOutcome::Failed);
  }
  Log("InterstitialRewardedManager.OnLoaded: Now show ads!");
  SetMusic(true);
  interstitialRewarded->Show();
  ReportOpened(ServiceSettings::Current().mobileAdsLabel);
}

void InterstitialRewardedManager::OnRewarded(const std::string& rewardType) {
  Log("InterstitialRewardedManager.OnRewarded: " + rewardType);
  EndMobileAd(AdOutcome::Finished);
}

// A close while the show is still in progress means that no reward came, so it counts as failed.
// After a reward, only the music is set again here.
void InterstitialRewardedManager::OnClosed() {
  Log("InterstitialRewardedManager.OnClosed");
  EndMobileAd(AdOutcome::Failed);
}

void InterstitialRewardedManager::OnFailed(const std::string& message) {
  Log("InterstitialRewardedManager.OnFailed: " + message);
  EndMobileAd(AdOutcome::Failed);
}

// The music returns before the callback runs. In the other order, a show begun by the callback
// could have its own muting undone.
void InterstitialRewardedManager::EndMobileAd(AdOutcome outcome) {
  SetMusic(false);
  Complete(outcome);
}

void InterstitialRewardedManager::SetMusic(bool isMuted) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return LogWarning("InterstitialRewardedManager: no SoundManager, so the music stays as it is");
  // The level is read from the options at this moment, so no earlier volume needs to be
  // remembered.
  isMuted ? sound->MuteBGM() : sound->SetBGMVolume(Options().BGMVolume());
}

}  // namespace lk
