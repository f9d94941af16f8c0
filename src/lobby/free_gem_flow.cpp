// The free gems for a video, and the playing of rewarded videos, which the supply box shares.

#include "backend/interstitial_rewarded_manager.h"
#include "lobby/flow.h"

namespace lk {

// onEarned runs only for a video that ended as Finished; every other outcome gives the alert and
// no reward. Init comes before ShowAds on each call.
void OutgameController::ShowRewardedAd(const std::string& eventType, Action onEarned) {
  const auto ended = [this, onEarned](AdOutcome outcome) {
    outcome == AdOutcome::Finished ? onEarned() : Alert("message_no_ad_avail");
  };
  InterstitialRewardedManager::Instance()->Init();
  InterstitialRewardedManager::Instance()->ShowAds(eventType, Covered(ended));
}

void OutgameController::ShowFreeCoinAds() {
  // Set before the video starts, so it is already in place while the ad is shown.
  SkipNextRelogin();
  ShowRewardedAd("free_gem", [this] { ReceiveFreeCoin(); });
}

void OutgameController::ReceiveFreeCoin() {
  Gateway().ReceiveFreeGem(Covered([this] { OnReceiveFreeCoin(); }), Failed(""));
}

void OutgameController::OnReceiveFreeCoin() {
  SoundManager::PlayEffect("Reward");
  // The inventory is fetched from the alert's callback, and the main view is redrawn only once
  // that reply is in.
  UIManager::Instance()->ShowAlert(
      UiText("message_thank_you_with_rewards", Gateway().Catalog.FreeGemRewardAmount),
      [this] { Gateway().GetInventory(true, Covered([this] { RefreshMainView(); }), Failed("")); });
}

}  // namespace lk
