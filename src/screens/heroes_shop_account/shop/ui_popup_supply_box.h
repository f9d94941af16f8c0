#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

// Gold or feathers: the plain amount, and the larger one for an ad.
class ListItemSupplyBoxReward : public Widget {
  OBJECT(ListItemSupplyBoxReward, Widget);

  void UpdateEntity(int rewardAmount, int adsRewardAmount, bool gold);
  void OnRewardButtonClicked();
  void OnAdsRewardButtonClicked();

 private:
  bool isGold = false;
  Ref<class Text> amountText, adsAmountText;
  Ref<Image> itemIcon, adItemIcon;
  std::vector<Sprite> iconSpriteList;  // Gold, feathers.
};

class UIPopupSupplyBox : public UIPopup {
  OBJECT(UIPopupSupplyBox, UIPopup);

  void Open() override;
  void Refresh() override;

 private:
  Ref<Widget> supplyBoxRewardListParentTransform;
  Template<ListItemSupplyBoxReward> listItemSupplyBoxRewardPrefab;
  Ref<Text> descriptionText;
};

}  // namespace lk
