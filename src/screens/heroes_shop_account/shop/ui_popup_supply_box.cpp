/*
 * Shows a gold row and a feather row, each with a plain reward and one for an ad, and requests the
 * one that is tapped. Refresh rebuilds both rows from the settings.
 */
#include "screens/heroes_shop_account/shop/ui_popup_supply_box.h"

#include "lobby/flow.h"

namespace lk {

BIND(ListItemSupplyBoxReward, amountText, adsAmountText, itemIcon, adItemIcon, iconSpriteList, OnRewardButtonClicked,
     OnAdsRewardButtonClicked);

void ListItemSupplyBoxReward::UpdateEntity(int rewardAmount, int adsRewardAmount, bool gold) {
  isGold = gold;
  // The flag serves as the index: `!isGold` is 0 for gold, the first sprite, and 1 for feathers.
  for (Image* icon : {itemIcon, adItemIcon}) icon->SetSprite(iconSpriteList.at(!isGold));
  amountText->SetNumber(rewardAmount);
  adsAmountText->SetNumber(adsRewardAmount);
}

// The two flags are always opposite, so a request names exactly one of gold and feathers.
void ListItemSupplyBoxReward::OnRewardButtonClicked() { Lobby().RequestSupplyBoxReward(false, isGold, !isGold); }

void ListItemSupplyBoxReward::OnAdsRewardButtonClicked() { Lobby().RequestSupplyBoxReward(true, isGold, !isGold); }

BIND(UIPopupSupplyBox, supplyBoxRewardListParentTransform, listItemSupplyBoxRewardPrefab, descriptionText);

void UIPopupSupplyBox::Open() {
  Base::Open();
  Refresh();
}

void UIPopupSupplyBox::Refresh() {
  const SettingModel& setting = Gateway().Setting;
  Widget& rows = *supplyBoxRewardListParentTransform;
  rows.Clear();
  rows.Add(listItemSupplyBoxRewardPrefab)
      .UpdateEntity(setting.SupplyBoxGoldRewardAmount, setting.SupplyBoxGoldAdsRewardAmount, true);
  rows.Add(listItemSupplyBoxRewardPrefab)
      .UpdateEntity(setting.SupplyBoxFeatherRewardAmount, setting.SupplyBoxFeatherAdsRewardAmount, false);
  // The period is divided down to hours: 14400 seconds give 4.
  descriptionText->SetText(UiText("desc_supply_box", setting.SupplyBoxPeriod / kSecondsPerHour));
}

}  // namespace lk
