#pragma once

#include "backend/callbacks.h"
#include "engine/scene/world.h"
#include "platform/ad_networks.h"

namespace lk {

// Shows one rewarded video at a time, on one of two networks.
class InterstitialRewardedManager : public Behaviour, MobileAdsNetwork::Listener, SecondAdNetwork::Listener {
  OBJECT(InterstitialRewardedManager, Behaviour);

  static InterstitialRewardedManager* Instance() { return Single<InterstitialRewardedManager>(); }

  void Init();
  // Calls back once; never while another show is in progress, which it ignores.
  void ShowAds(const std::string& eventType, Callback<AdOutcome> onComplete);

 private:
  void InitInterstitial();
  void ShowSecondNetworkAds();
  void ShowMobileAds(const std::string& unitId);
  void Complete(AdOutcome outcome);
  void EndMobileAd(AdOutcome outcome);
  // Silences the music while a video plays, or gives it back its level.
  void SetMusic(bool isMuted);

  void OnLoaded() override;
  void OnFailed(const std::string& message) override;
  void OnClosed() override;
  void OnRewarded(const std::string& rewardType) override;
  void OnSecondNetworkReady(const std::string& placementId) override;
  void OnSecondNetworkError(const std::string& message) override;
  void OnSecondNetworkStart(const std::string& placementId) override;
  void OnSecondNetworkFinish(const std::string& placementId, AdOutcome result) override;

  MobileAdsNetwork* interstitialRewarded = nullptr;
  Callback<AdOutcome> onAdvertisementComplete;
  bool isInited = false, isShowing = false;
};

}  // namespace lk
