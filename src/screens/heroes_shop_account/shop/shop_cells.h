#pragma once

#include "core/records/catalog.h"
#include "engine/ui/controls.h"

namespace lk {

// What every card of the shop has: a picture, a name and a price.
class ShopCell : public Widget {
  OBJECT(ShopCell, Widget);

 protected:
  // Without a price the card is only for show, and has no button.
  void ShowProduct(const std::string& id, const std::string& price);

  std::string productId;
  Ref<Button> purchaseButton;
  Ref<Image> packageBackground;

 private:
  Ref<Image> thumbnailImage;
  Ref<Text> itemNameText, priceText;
};

class PackageCell : public ShopCell {
  OBJECT(PackageCell, ShopCell);

 protected:
  template <class Package>
  void ShowPackage(const Package& package, const std::string& price) {
    ShowProduct(package.Id, price);
    ShowWorth(package.IsNew, package.IsHot, package.PackageValue, package.GemReward);
  }

 private:
  void ShowWorth(bool isNew, bool isHot, const std::string& packageValue, int gemReward);

  Ref<Node> newBadge, hotBadge;
  Ref<Text> packageValueText, gemAmountText;
};

class ListItemNormalPackage : public PackageCell {
  OBJECT(ListItemNormalPackage, PackageCell);

  void UpdateEntity(const NormalPackageModel& package, const std::string& price, bool isAvailable);
  // For show beside the special offer's own price: no button, no purchase limit, and only gold, feathers or skip
  // tickets as the extra reward.
  void ShowAsSpecialOffer(const NormalPackageModel& package);
  void OnPurchaseButton();

 private:
  void ShowFace(const NormalPackageModel& package, const std::string& price);
  // The first of the first `kinds` item rewards that the package holds.
  void ShowItemReward(const NormalPackageModel& package, size_t kinds);
  void ShowSecondRewardArea(bool isHero);
  void ShowLimit(const NormalPackageModel& package);

  Ref<Image> gemIcon, rewardIcon, rewardCharacterIcon;
  Ref<Widget> purchaseInfo, secondRewardInnerBackground;
  Ref<Text> addtionalRewardAmountText, purchaseInfoText;
  std::vector<Sprite> gemIconList, rewardIconList, backgroundSpriteList;
  std::vector<Color> purchaseInfoTextColorList;   // Can be bought, cannot.
  std::vector<Color> secondRewardInnerColorList;  // An item, a hero.
};

class ListItemSubscriptionPackage : public PackageCell {
  OBJECT(ListItemSubscriptionPackage, PackageCell);

  void UpdateEntity(const SubscriptionPackageModel& package, const std::string& price);
  void OnPurchaseButton();

 private:
  Ref<Text> dailyGemAmountText;
};

class ListItemGrowthPackage : public PackageCell {
  OBJECT(ListItemGrowthPackage, PackageCell);

  void UpdateEntity(const GrowthPackageModel& package) { ShowPackage(package, package.RealMoneyPrice); }
  void OnPurchaseButtonClicked();
  void OnInfoButtonClicked();
};

class ListItemGem : public ShopCell {
  OBJECT(ListItemGem, ShopCell);

  void UpdateEntity(const GemPackageModel& package, bool isGemBonus);
  void OnPurchaseButton();

 private:
  Ref<Node> gemBonusTag;
  Ref<Text> gemBonusInfoText, gemAmountText;
};

class ListItemGold : public ShopCell {
  OBJECT(ListItemGold, ShopCell);

  void UpdateEntity(const GoldBundleModel& bundle);
  void OnPurchaseButton();

 private:
  Ref<Text> goldAmountText, skipTicketAmountText;
};

class ListItemFeather : public ShopCell {
  OBJECT(ListItemFeather, ShopCell);

  void UpdateEntity(const GoodsBundleModel& bundle);
  void OnPurchaseButton();

 private:
  Ref<Text> featherAmountText;
};

class ListItemExpPotionBundle : public ShopCell {
  OBJECT(ListItemExpPotionBundle, ShopCell);

  void UpdateEntity(const GoodsBundleModel& bundle);
  void OnPurchaseButton();

 private:
  Ref<Image> expPotionIcon;
  std::vector<Sprite> expPotionIconList;
  Ref<Text> potionAmountText;
};

}  // namespace lk
