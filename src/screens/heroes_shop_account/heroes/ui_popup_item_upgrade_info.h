/*
 * Holds one gear and the level it is to reach, together with the controls that show the price. The
 * values come in through OpenWithValues and stay for later refreshes and for the upgrade button.
 */
#pragma once

#include "core/records/enums.h"
#include "core/ui/ui_popup.h"

namespace lk {

class Button;
class ListItemIngredient;
class Text;
class UIEquipmentInfo;

// What the next level of a gear costs.
class UIPopupItemUpgradeInfo : public UIPopup {
  OBJECT(UIPopupItemUpgradeInfo, UIPopup);

  // There is no gear to price without values, so a plain open only warns.
  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const std::string& characterId, const std::string& selectedItemId, ItemSlotType itemSlotType,
                      int nextItemLevel);
  void Refresh() override;
  void OnUpgradeButtonClicked();

 private:
  Ref<UIEquipmentInfo> targetEquipmentInfo;
  Ref<Text> itemNameText, upgradePriceText;
  Ref<Widget> ingredientListParentTransform;
  Template<ListItemIngredient> listItemIngredientPrefab;
  Ref<Button> upgradeButton;
  Ref<Node> goldWarning;

  std::string selectedCharacterId, targetItemId;
  ItemSlotType targetItemSlotType = ItemSlotType::MainWeapon;
  // The level to be bought, not the one the gear has now.
  int targetItemNextLevel = 0;
};

}  // namespace lk
