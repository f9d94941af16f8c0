/*
 * Lists the growth rewards, one row for every fifth level up to the configured maximum, and claims
 * them. Refresh rebuilds all rows from the gateway's present data, and each row shows its two
 * packages as locked, claimable or taken. A tap on a claim button requests the reward, or leads to
 * the shop when the package is not owned.
 */
#include "screens/heroes_shop_account/shop/ui_popup_growth_support.h"

#include "lobby/flow.h"
#include "screens/heroes_shop_account/shop/growth_support_ids.h"
#include "screens/heroes_shop_account/shop/package_rules.h"

namespace lk {
namespace {

constexpr int kLevelsPerReward = 5;
constexpr std::string_view kBigPotions = "bundle_exp_potion_03";

}  // namespace

BIND(ListItemGrowthSupportReward, requireLevelText, gemAmountText, potionAmountText, wingAmountText, goldAmountText,
     summonStoneAmountText, lockButtonList, gainButtonList, gainedButtonList, OnGrowthReward1GainButtonClicked,
     OnGrowthReward2GainButtonClicked);

void ListItemGrowthSupportReward::UpdateEntity(int level) {
  requireLevel = level;
  requireLevelText->SetText(UiText("growth_support_player_lv", level));
  ShowAmounts();
  const bool locked = Gateway().User.Level < level;
  for (const int column : {0, 1}) {
    // Columns count from 0, packages from 1. Just one of the three buttons is active in a column:
    // for a player at level 12, row 15 is locked, and row 10 shows either gain or gained.
    const bool taken = IsGrowthRewardTaken(column + 1, level);
    lockButtonList.at(column)->SetActive(locked);
    gainButtonList.at(column)->SetActive(!locked && !taken);
    gainedButtonList.at(column)->SetActive(!locked && taken);
  }
}

void ListItemGrowthSupportReward::ShowAmounts() {
  const CatalogModel& catalog = Gateway().Catalog;
  const auto* first = FindById(catalog.GrowthPackageList, GrowthPackageId(1));
  const auto* second = FindById(catalog.GrowthPackageList, GrowthPackageId(2));
  // The amounts come from both packages, so if the catalog lacks either one, no text of the row is
  // changed.
  if (!first || !second) return;
  const auto show = [](Text& text, const GrowthPackageModel& package, std::string_view itemId) {
    if (const auto* reward = FindByItemId(package.GrowthRewardList, itemId)) text.SetText(AmountText(reward->Amount));
  };
  show(*gemAmountText, *first, "gem");
  show(*wingAmountText, *second, "feather");
  show(*goldAmountText, *second, "gold");
  show(*summonStoneAmountText, *second, "token_Gacha");
  const auto* potions = FindByItemId(catalog.ExpPotionBundleList, kBigPotions);
  // Shows how many potions the bundle gives, not how many bundles the reward holds, and only if
  // the second package includes that bundle.
  if (potions && FindByItemId(second->GrowthRewardList, kBigPotions))
    potionAmountText->SetText(AmountText(potions->GivingAmount));
}

void ListItemGrowthSupportReward::Gain(int packageNumber) {
  // The gain button also shows for a package that is not owned, so ownership has to be tested
  // here.
  if (OwnsGrowthPackage(GrowthPackageId(packageNumber))) {
    return Lobby().RequestGrowthSupportPackageReward(packageNumber, requireLevel);
  }
  Lobby().uiPopupGrowthSupport->Close();
  Lobby().uiViewOutgameMain->OnShopButtonClicked(0, true);
}

BIND(UIPopupGrowthSupport, growthSupportRewardListParentTransform, listItemGrowthSupportRewardPrefab, notOwnedList);

void UIPopupGrowthSupport::Open() {
  Base::Open();
  Refresh();
}

void UIPopupGrowthSupport::Refresh() {
  for (const int column : {0, 1}) notOwnedList.at(column)->SetActive(!OwnsGrowthPackage(GrowthPackageId(column + 1)));
  Widget& rows = *growthSupportRewardListParentTransform;
  rows.Clear();
  // With a maximum of 12 the rows are 5 and 10, since 15 would pass it.
  for (int level = kLevelsPerReward; level <= Gateway().Setting.MaxGrowthSupportLevel; level += kLevelsPerReward) {
    rows.Add(listItemGrowthSupportRewardPrefab).UpdateEntity(level);
  }
  rows.Above<Scroll>()->ScrollToStart();
}

}  // namespace lk
