/*
 * Declares the cargo popup of a trade expedition and its rows. A row knows its own counts, and the
 * popup refreshes the plus buttons of all rows together, since they share one load limit.
 */
#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Button;
class Text;

// An owned ingredient, with how many of it go on the expedition.
class ListItemIngredientPickUp : public Widget {
  OBJECT(ListItemIngredientPickUp, Widget);

  void UpdateEntity(int maxCount, const std::string& id, int amount);
  void SetPlusButton();
  void OnPlusButtonClicked();
  void OnMinusButtonClicked();
  void OnItemImageButton();

 private:
  // Redraws the counts and the minus button, leaving the plus button to SetPlusButton.
  void RefreshAmount();

  Ref<Image> thumbnailImage;
  Ref<Text> nameText, onwedCountText, selectedCountText;
  Ref<Button> minusButton, plusButton;
  std::string itemId, itemName;
  // maxIngredientCount limits the whole load rather than this row, and onwedCount does not shrink
  // as items are selected.
  int maxIngredientCount = 0, onwedCount = 0, selectedCount = 0;
};

// Where the player loads an expedition's cargo, before choosing its team.
class UIPopupIngredient : public UIPopup {
  OBJECT(UIPopupIngredient, UIPopup);

  // A plain opening would have no region, slot or limits to work with, so it just warns;
  // OpenWithValues is the way in.
  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const std::string& regionId, int slot, int regionTier, int maxCount, int tokensEach,
                      int limitLevel);
  void Refresh() override;
  void RefreshBottomInfo();
  void SetAllIngredientPlusButton();
  void FocusItems();
  void OnConfirmButtonClicked();

 private:
  Ref<Text> titleText, tradeTokenRewardText, ingredientCountText;
  Ref<Node> noIngredientText;
  Ref<Widget> ingredientListParentTransform;
  Template<ListItemIngredientPickUp> listItemIngredientPrefab;
  // Set by OpenWithValues and kept, so that a later Refresh can redraw the same expedition.
  int convertedRegionId = 0, slotNumber = 0, tier = 0;
  int maxIngredientCount = 0, ingredientPerTokenReward = 0, selectedRegionLimitLevel = 0;
};

}  // namespace lk
