/*
 * Lets the player choose cargo for a trade expedition, then leads on to choosing its team. Each
 * row keeps its own selected count, while the total over the rows lives in the gateway cache and
 * is changed through the lobby. That total drives the reward text, the load text and whether rows
 * may still add more. Confirming passes the region, slot and level limit to the deployment, along
 * with an action that can restore the slot's team.
 */
#include "screens/modes_guild/mine_trade/ui_popup_ingredient.h"

#include "base/lists.h"
#include "core/balance/mine_trade_rules.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/deploy/deploy_options.h"

namespace lk {
namespace {

// The deployment edits a slot's team in place. A slot that is in use gets its team back afterwards, and a free one
// starts without the heroes who have left with the other since it was last edited.
Action PrepareTeam(int slotNumber) {
  ServerNetworkManager& cache = Gateway();
  CharacterSlotModel& team = cache.TradeTeamOf(slotNumber);
  Action restore;
  if (slotNumber <= std::ssize(cache.UserTradeInfo) && cache.UserTradeInfo.at(slotNumber - 1).IsDeployed) {
    // The capture copies the team itself, although `team` is a reference. It must happen before
    // the loop below clears places, or the copy would lack the heroes removed there.
    restore = [slotNumber, team] { Gateway().TradeTeamOf(slotNumber) = team; };
  }
  const auto& away = cache.TradeUsedCharacterIdList;
  for (std::string* place : team.Places()) {
    if (Holds(away, *place)) place->clear();
  }
  // For a free slot this is an empty action, so its edited team stays.
  return restore;
}

}  // namespace

BIND(ListItemIngredientPickUp, thumbnailImage, nameText, onwedCountText, selectedCountText, minusButton, plusButton,
     OnPlusButtonClicked, OnMinusButtonClicked, OnItemImageButton);

void ListItemIngredientPickUp::UpdateEntity(int maxCount, const std::string& id, int amount) {
  maxIngredientCount = maxCount;
  itemId = id;
  itemName = EntityText(id);
  onwedCount = amount;
  selectedCount = 0;
  thumbnailImage->SetSprite(Sprite::Find("Items/" + id));
  nameText->SetText(itemName);
  RefreshAmount();
}

void ListItemIngredientPickUp::RefreshAmount() {
  selectedCountText->SetNumber(selectedCount);
  // Shows what remains rather than what is owned: 10 owned with 3 selected reads 7.
  onwedCountText->SetNumber(onwedCount - selectedCount);
  minusButton->interactable = selectedCount > 0;
}

// Depends on the total over all rows as well as on this one, so the popup calls it for every row
// when the total is shown anew. At a load of 20 / 20 no row can add more, even one with stock
// left.
void ListItemIngredientPickUp::SetPlusButton() {
  plusButton->interactable = selectedCount < onwedCount && Gateway().TotalSelectedIngredientCount < maxIngredientCount;
}

void ListItemIngredientPickUp::OnPlusButtonClicked() {
  // Has no range check of its own and relies on SetPlusButton having disabled the button at either
  // limit.
  ++selectedCount;
  Lobby().AddIngredientForTrade(itemId, 1);
  RefreshAmount();
}

void ListItemIngredientPickUp::OnMinusButtonClicked() {
  // RefreshAmount disables the button at 0, which keeps the count from going negative.
  --selectedCount;
  Lobby().SubIngredientForTrade(itemId, 1);
  RefreshAmount();
}

void ListItemIngredientPickUp::OnItemImageButton() {
  if (!itemName.empty()) Lobby().ShowToast(OwnedItemText(itemName, onwedCount), true);
}

BIND(UIPopupIngredient, titleText, tradeTokenRewardText, ingredientCountText, noIngredientText,
     ingredientListParentTransform, listItemIngredientPrefab, OnConfirmButtonClicked);

void UIPopupIngredient::OpenWithValues(const std::string& regionId, int slot, int regionTier, int maxCount,
                                       int tokensEach, int limitLevel) {
  Base::Open();
  // The deployment wants the region as a number, so "trade_02" becomes 2.
  convertedRegionId = LastDigit(regionId);
  slotNumber = slot;
  tier = regionTier;
  maxIngredientCount = maxCount;
  ingredientPerTokenReward = tokensEach;
  selectedRegionLimitLevel = limitLevel;
  // Refresh reads the tier and the maximum, so it has to follow the assignments.
  Refresh();
}

void UIPopupIngredient::Refresh() {
  titleText->SetText(UiText("title_ingredient_pick_up", tier));
  ingredientListParentTransform->Clear();
  for (const auto& [id, count] : Gateway().Inventory.OwnedIngredientInfo.IngredientList) {
    // Goods that have run out or belong to another tier get no row.
    if (count < 1 || !IsTradeGood(id, tier)) continue;
    ingredientListParentTransform->Add(listItemIngredientPrefab).UpdateEntity(maxIngredientCount, id, count);
  }
  noIngredientText->SetActive(ingredientListParentTransform->children().empty());
  // Comes after the rows are built, because it also sets their plus buttons.
  RefreshBottomInfo();
  FocusItems();
}

void UIPopupIngredient::RefreshBottomInfo() {
  const int total = Gateway().TotalSelectedIngredientCount;
  // With 6 items loaded at 3 tokens each, this promises 18.
  tradeTokenRewardText->SetText(UiText("trade_token_reward", total * ingredientPerTokenReward));
  ingredientCountText->SetText(Format("{0} / {1}", total, maxIngredientCount));
  SetAllIngredientPlusButton();
}

void UIPopupIngredient::SetAllIngredientPlusButton() {
  for (const auto& row : ingredientListParentTransform->Children<ListItemIngredientPickUp>()) row->SetPlusButton();
}

void UIPopupIngredient::FocusItems() { ingredientListParentTransform->Above<Scroll>()->ScrollToStart(); }

void UIPopupIngredient::OnConfirmButtonClicked() {
  Lobby().ShowCharacterDeploy(convertedRegionId, slotNumber, false, false, false, false, false, false, true,
                              {.MinLevel = selectedRegionLimitLevel}, PrepareTeam(slotNumber));
}

}  // namespace lk
