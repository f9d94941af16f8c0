// The supply box, with its larger reward after a video.

#include "lobby/flow.h"
#include "screens/heroes_shop_account/shop/ui_popup_supply_box.h"

namespace lk {

BIND(OutgameController, uiPoupSupplyBox);

void OutgameController::ShowSupplyBoxButtonClicked() { uiPoupSupplyBox->Open(); }

void OutgameController::RequestSupplyBoxReward(bool isAds, bool isGold, bool isFeather) {
  const auto claimed = [this, isGold](int amount) {
    RefreshMainView();
    uiPoupSupplyBox->Close();
    SoundManager::PlayEffect("Reward");
    UIManager::Instance()->ShowAlert(
        UiText("message_daily_quest_complete_success", UiText(isGold ? "item_gold" : "item_feather"), amount));
  };
  const auto claim = [=, this] { Gateway().RequestSupplyBox(isAds, isGold, isFeather, Covered(claimed), Failed()); };
  if (!isAds) return claim();
  // Each ad that pays takes one of the day's ad tickets; without one, a video would earn nothing.
  if (Gateway().Inventory.AdTicket <= 0) return Alert("message_no_ad_today");
  ShowRewardedAd("ads_supply_box", claim);
}

}  // namespace lk
