// Growth support, the supply box and the free gems for an ad.

#include "backend/interstitial_rewarded_manager.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/shop/package_rules.h"
#include "screens/heroes_shop_account/shop/ui_popup_growth_support.h"
#include "screens/heroes_shop_account/shop/ui_popup_supply_box.h"

namespace lk {

BIND(OutgameController, uiPopupGrowthSupport, uiPoupSupplyBox);

void OutgameController::ShowGrowthSupportPopup() { uiPopupGrowthSupport->Open(); }

void OutgameController::RequestGrowthSupportPackageReward(int packageNumber, int targetLevel) {
  // Only packages 1 and 2 exist here; any other number ends without a request or a message.
  if (packageNumber != 1 && packageNumber != 2) return;
  const std::string id = GrowthRewardId(packageNumber, targetLevel);
  const Callback<> claimed = Covered([this, targetLevel] {
    RefreshMainView();
    uiPopupGrowthSupport->Refresh();
    SoundManager::PlayEffect("Reward");
    UIManager::Instance()->ShowAlert(UiText("message_growth_support_reward_success", targetLevel));
  });
  // Each package has its own request, but they share the callback, which redraws the main view and
  // the popup before the alert.
  packageNumber == 1 ? Gateway().RequestGrowthSupportFristReward(id, claimed, Failed())
                     : Gateway().RequestGrowthSupportSecondReward(id, claimed, Failed());
}

void OutgameController::ShowSupplyBoxButtonClicked() { uiPoupSupplyBox->Open(); }

// Claims the box either directly or after a video. isGold also chooses the item name in the
// message: gold when set, feathers otherwise.
void OutgameController::RequestSupplyBoxReward(bool isAds, bool isGold, bool isFeather) {
  const auto claimed = [this, isGold](int amount) {
    RefreshMainView();
    uiPoupSupplyBox->Close();
    SoundManager::PlayEffect("Reward");
    UIManager::Instance()->ShowAlert(
        UiText("message_daily_quest_complete_success", UiText(isGold ? "item_gold" : "item_feather"), amount));
  };
  // Kept as one action so that both ways send the same request; with an ad it becomes the video's
  // onEarned and is sent only if the video finishes.
  const auto claim = [=, this] { Gateway().RequestSupplyBox(isAds, isGold, isFeather, Covered(claimed), Failed()); };
  if (!isAds) return claim();
  // Each ad that pays takes one of the day's ad tickets; without one, a video would earn nothing.
  if (Gateway().Inventory.AdTicket <= 0) return Alert("message_no_ad_today");
  ShowRewardedAd("ads_supply_box", claim);
}

// Reports an unfinished or unavailable video with an alert and leaves onEarned uncalled, so
// nothing is claimed for it.
void OutgameController::ShowRewardedAd(const std::string& eventType, Action onEarned) {
  const auto ended = [this, onEarned](AdOutcome outcome) {
    outcome == AdOutcome::Finished ? onEarned() : Alert("message_no_ad_avail");
  };
  InterstitialRewardedManager::Instance()->Init();
  InterstitialRewardedManager::Instance()->ShowAds(eventType, Covered(ended));
}

void OutgameController::ShowFreeCoinAds() {
  SkipNextRelogin();
  // The gems are requested from the server only after the video has finished, not when it starts.
  ShowRewardedAd("free_gem", [this] { ReceiveFreeCoin(); });
}

void OutgameController::ReceiveFreeCoin() {
  Gateway().ReceiveFreeGem(Covered([this] { OnReceiveFreeCoin(); }), Failed(""));
}

void OutgameController::OnReceiveFreeCoin() {
  SoundManager::PlayEffect("Reward");
  // The amount shown comes from the catalog and not from the reply; the real inventory is fetched
  // afterwards, from the alert's callback.
  UIManager::Instance()->ShowAlert(
      UiText("message_thank_you_with_rewards", Gateway().Catalog.FreeGemRewardAmount),
      [this] { Gateway().GetInventory(true, Covered([this] { RefreshMainView(); }), Failed("")); });
}

}  // namespace lk
