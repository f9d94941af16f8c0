/*
 * Fills the shop's cells from catalog records and sends their purchase taps to the lobby.
 * ShowProduct stores the product id, which the purchase handlers later pass on, so a cell has to
 * be filled before it can sell. Package cells add badges and worth, and the normal package also
 * shows a second reward and its purchase limit. Cells may be filled again with another product, so
 * what the new one lacks has to be hidden and not just left unset.
 */
#include "screens/heroes_shop_account/shop/shop_cells.h"

#include "base/strings.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/shop/package_rules.h"

namespace lk {
namespace {

// Turns tickets into the boosts shown: 3 tickets read as 30.
constexpr int kBoostsPerBoosterTicket = 10;
// Gold, feathers, skip tickets, summon tickets, booster tickets and summon stones; the special offer names only the
// first three.
constexpr size_t kRewardKinds = 6, kSpecialOfferRewardKinds = 3;

}  // namespace

BIND(ShopCell, purchaseButton, packageBackground, thumbnailImage, itemNameText, priceText);

void ShopCell::ShowProduct(const std::string& id, const std::string& price) {
  name = productId = id;
  // Without a picture of that name the thumbnail stays as it is.
  if (const Sprite picture = Sprite::Find("Currency/" + id)) thumbnailImage->SetSprite(picture);
  itemNameText->SetText(EntityText(id));
  priceText->SetText(price);
  // An empty price takes the button away altogether, which differs from a button that is visible
  // but cannot be pressed.
  purchaseButton->SetActive(!price.empty());
}

BIND(PackageCell, newBadge, hotBadge, packageValueText, gemAmountText);

void PackageCell::ShowWorth(bool isNew, bool isHot, const std::string& packageValue, int gemReward) {
  // Hot outranks new, so a package that is both carries only the hot badge.
  newBadge->SetActive(isNew && !isHot);
  hotBadge->SetActive(isHot);
  packageValueText->SetText(UiText("desc_package_value", packageValue));
  gemAmountText->SetText(UiText("desc_subscription_package_gem", gemReward));
}

BIND(ListItemNormalPackage, gemIcon, rewardIcon, rewardCharacterIcon, purchaseInfo, secondRewardInnerBackground,
     addtionalRewardAmountText, purchaseInfoText, gemIconList, rewardIconList, backgroundSpriteList,
     purchaseInfoTextColorList, secondRewardInnerColorList, OnPurchaseButton);

void ListItemNormalPackage::UpdateEntity(const NormalPackageModel& package, const std::string& price,
                                         bool isAvailable) {
  ShowFace(package, price);
  // A hero takes the single second reward area, so item rewards of the same package are not shown
  // there.
  if (package.CharacterReward.empty()) {
    ShowItemReward(package, kRewardKinds);
  } else {
    ShowSecondRewardArea(true);
    rewardCharacterIcon->SetSrc("Faces/face_" + package.CharacterReward);
    addtionalRewardAmountText->SetText(NameOf(package.CharacterReward));
  }
  ShowLimit(package);
  // The button is only disabled, so the price remains readable on a package that cannot be bought.
  purchaseButton->interactable = isAvailable;
}

void ListItemNormalPackage::ShowAsSpecialOffer(const NormalPackageModel& package) {
  ShowFace(package, "");
  // Only gold, feathers and skip tickets are considered; a package with just summon stones shows
  // no second reward here.
  ShowItemReward(package, kSpecialOfferRewardKinds);
  // ShowLimit is not called on this path, so the limit line is switched off by hand in case an
  // earlier package left it on.
  purchaseInfo->SetActive(false);
}

void ListItemNormalPackage::ShowFace(const NormalPackageModel& package, const std::string& price) {
  ShowPackage(package, price);
  // Whole ids are compared, so the monthly package, whose id begins with the daily one, still gets
  // background 3. The test reads productId, so the product has to be set first.
  const int background = productId == kDailyPackage           ? 0
                         : productId == kWeeklyPackage        ? 1
                         : productId == kWeeklyBoosterPackage ? 2
                                                              : 3;
  packageBackground->SetSprite(backgroundSpriteList.at(background));
}

// Shows the first reward in the list that has an amount, not the sum or the largest. With no gold,
// 50 feathers and 3 skip tickets, the 50 feathers appear.
void ListItemNormalPackage::ShowItemReward(const NormalPackageModel& package, size_t kinds) {
  // In the order of rewardIconList. The amounts are written as they are, without separators.
  const std::pair<int, std::string> rewards[kRewardKinds] = {
      {package.GoldReward, "{0} " + UiText("item_gold")},
      {package.FeatherReward, "{0} " + UiText("item_feather")},
      {package.SkipTicketReward, UiText("skip_ticket_count")},
      {package.GachaTicketReward, UiText("skip_ticket_count")},
      {package.BoosterTicketReward * kBoostsPerBoosterTicket, UiText("skip_ticket_count")},
      {package.SummonStoneReward, "{0}\n" + UiText("button_tab_summon_stone")}};
  // The smaller of the two bounds keeps the index inside the array, whatever the caller passes.
  for (size_t i = 0; i < std::min(kinds, kRewardKinds); ++i) {
    if (rewards[i].first < 1) continue;
    ShowSecondRewardArea(false);
    // The index is that of the reward kind, so the icon list has to change along with the array
    // above.
    rewardIcon->SetSprite(rewardIconList.at(i));
    // Returning here is what limits the cell to one reward and skips the hiding below.
    return addtionalRewardAmountText->SetText(Format(rewards[i].second, rewards[i].first));
  }
  // Without such a reward the area is as the template has it, hidden, also where the cell last showed another package.
  secondRewardInnerBackground->SetActive(false);
}

void ListItemNormalPackage::ShowSecondRewardArea(bool isHero) {
  secondRewardInnerBackground->SetActive(true);
  // The flag serves as index: entry 0 is the colour for items, entry 1 for heroes.
  secondRewardInnerBackground->bgColor = secondRewardInnerColorList.at(isHero);
  // Both icons are set each time, as the cell may have shown the other kind before.
  rewardCharacterIcon->SetActive(isHero);
  rewardIcon->SetActive(!isHero);
}

void ListItemNormalPackage::ShowLimit(const NormalPackageModel& package) {
  const auto show = [this](int icon, bool open, const std::string& text) {
    gemIcon->SetSprite(gemIconList.at(icon));
    // Entry 0 is the colour while the package can be bought, entry 1 once it cannot.
    purchaseInfoText->color = purchaseInfoTextColorList.at(!open);
    purchaseInfoText->SetText(text);
  };
  const std::string& id = package.Id;
  const bool open = CanBuy(package);
  // Switched on first, since an earlier package may have hidden it; the last branch hides it
  // again.
  purchaseInfo->SetActive(true);
  if (id == kDailyPackage) {
    // The token stands below 0 after a purchase whose answer went astray, until the next inventory reload.
    const int left = std::max(Gateway().Inventory.FirstPackagePurchaseToken, 0);
    show(0, open, UiText("daily_limited_package_info", 1, 1, left, 1));
  } else if (id == "bundle_package_first_purchase_2" || id == "bundle_package_first_purchase_3") {
    // The flag becomes the number left: 1 of 1 while open, 0 of 1 after the purchase.
    show(1, open, UiText("weekly_limited_package_info", int{open}, 1));
  } else if (id == "bundle_package_first_purchase_4") {
    show(2, open, UiText("monthly_limited_package_info", int{open}, 1));
  } else if (id == "bundle_package_summon_stone_1" || id == "bundle_package_summon_stone_2") {
    // The last digit of the id picks the icon, "_1" entry 1 and "_2" entry 2. False is passed
    // regardless of CanBuy, so this text keeps the second colour.
    show(id.back() - '0', false, UiText("account_limited_package_info"));
  } else {
    // Packages without a limit line end here, the monthly hero package among them.
    purchaseInfo->SetActive(false);
  }
}

void ListItemNormalPackage::OnPurchaseButton() { Lobby().PurchaseNormalPackage(productId); }

BIND(ListItemSubscriptionPackage, dailyGemAmountText, OnPurchaseButton);

void ListItemSubscriptionPackage::UpdateEntity(const SubscriptionPackageModel& package, const std::string& price) {
  ShowPackage(package, price);
  // Gives the gems per day and the number of days separately, not their product.
  dailyGemAmountText->SetText(
      UiText("desc_subscription_package_daily_gem", package.DailyGemReward, package.SubscriptionDays));
}

void ListItemSubscriptionPackage::OnPurchaseButton() { Lobby().PurchaseSubscriptionPackage(productId); }

BIND(ListItemGrowthPackage, OnPurchaseButtonClicked, OnInfoButtonClicked);

void ListItemGrowthPackage::OnPurchaseButtonClicked() { Lobby().PurchaseGrowthPackage(productId); }

void ListItemGrowthPackage::OnInfoButtonClicked() {
  // The product id is part of the text key: bundle_package_growth_1 asks for
  // "message_bundle_package_growth_1_info".
  Lobby().ShowGenericInfo(UiText(Format("message_{0}_info", productId)));
}

BIND(ListItemGem, gemBonusTag, gemBonusInfoText, gemAmountText, OnPurchaseButton);

void ListItemGem::UpdateEntity(const GemPackageModel& package, bool isGemBonus) {
  ShowProduct(package.ItemId, package.RealMoneyPrice);
  gemAmountText->SetText(AmountOf(package.GivingAmount, "item_gem"));
  // Only the tag follows the flag; the bonus text below is filled in either case.
  gemBonusTag->SetActive(isGemBonus);
  gemBonusInfoText->SetText(UiText("gem_bonus_info", AmountText(package.GivingAmount)));
}

void ListItemGem::OnPurchaseButton() { Lobby().PurchaseGemPackage(productId); }

BIND(ListItemGold, goldAmountText, skipTicketAmountText, OnPurchaseButton);

void ListItemGold::UpdateEntity(const GoldBundleModel& bundle) {
  // The price is an in-game amount and is formatted as one, while gems show the catalog's
  // ready-made real-money text.
  ShowProduct(bundle.ItemId, AmountText(bundle.Price));
  goldAmountText->SetText(AmountOf(bundle.GivingAmount, "item_gold"));
  skipTicketAmountText->SetNumber(bundle.SkipTicketAmount);
}

void ListItemGold::OnPurchaseButton() { Lobby().PurchaseGoldBundle(productId); }

BIND(ListItemFeather, featherAmountText, OnPurchaseButton);

void ListItemFeather::UpdateEntity(const GoodsBundleModel& bundle) {
  ShowProduct(bundle.ItemId, ToString(bundle.Price));
  featherAmountText->SetText(Format("x {0}", bundle.GivingAmount));
}

void ListItemFeather::OnPurchaseButton() { Lobby().PurchaseFeatherBundle(productId); }

BIND(ListItemExpPotionBundle, expPotionIcon, expPotionIconList, potionAmountText, OnPurchaseButton);

void ListItemExpPotionBundle::UpdateEntity(const GoodsBundleModel& bundle) {
  ShowProduct(bundle.ItemId, ToString(bundle.Price));
  potionAmountText->SetText(Format("x {0}", bundle.GivingAmount));
  for (size_t i = 0; i < expPotionIconList.size(); ++i) {
    // Icon 0 belongs to "bundle_exp_potion_01", so the list must follow the numbers in the ids. An
    // id without a match leaves the icon unchanged.
    if (productId == Format("bundle_exp_potion_{0:D2}", i + 1)) expPotionIcon->SetSprite(expPotionIconList[i]);
  }
}

// Sends the id stored by the last UpdateEntity, so a refilled cell sells what it now shows.
void ListItemExpPotionBundle::OnPurchaseButton() { Lobby().PurchaseExpPotionBundle(productId); }

}  // namespace lk
