/*
 * Shows the price of raising one gear to a given level and sends the upgrade when confirmed.
 * OpenWithValues stores hero, gear, slot and level, and Refresh prices them against the inventory,
 * so the stored values have to be set first. The button is enabled only if gold, every ingredient
 * and the hero's rank all allow it.
 */
#include "screens/heroes_shop_account/heroes/ui_popup_item_upgrade_info.h"

#include "core/balance/hero_growth.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/gear_ids.h"
#include "screens/heroes_shop_account/heroes/gear_views.h"

namespace lk {

BIND(UIPopupItemUpgradeInfo, targetEquipmentInfo, itemNameText, upgradePriceText, ingredientListParentTransform,
     listItemIngredientPrefab, upgradeButton, goldWarning, OnUpgradeButtonClicked);

void UIPopupItemUpgradeInfo::OpenWithValues(const std::string& characterId, const std::string& selectedItemId,
                                            ItemSlotType itemSlotType, int nextItemLevel) {
  Base::Open();
  selectedCharacterId = characterId;
  targetItemId = selectedItemId;
  targetItemSlotType = itemSlotType;
  targetItemNextLevel = nextItemLevel;
  Refresh();
}

void UIPopupItemUpgradeInfo::Refresh() {
  ingredientListParentTransform->Clear();
  const auto price = PriceOfGear(targetItemId, targetItemNextLevel);
  if (!price) return;
  targetEquipmentInfo->Show(targetItemId, targetItemNextLevel);
  itemNameText->SetText(EntityText(GetConvertedId(targetItemId, targetItemNextLevel)));

  const InventoryModel& inventory = Gateway().Inventory;
  bool isPossible = inventory.Gold >= price->Gold;
  // Read while isPossible still speaks of gold alone; after the loop it could also be false for
  // want of an ingredient.
  goldWarning->SetActive(!isPossible);
  for (const IngredientModel& needed : price->Ingredients) {
    const int owned = inventory.OwnedIngredientInfo.CountOf(needed.Id);
    ingredientListParentTransform->Add(listItemIngredientPrefab).UpdateEntity(needed.Id, owned, needed.Count);
    // One shortage keeps the result false, yet the loop runs on so that all ingredients are
    // listed.
    isPossible &= owned >= needed.Count;
  }

  const HeroPtr hero = inventory.GetPurchasedCharacterInfo(selectedCharacterId);
  // A gear may be at most one level above the hero's rank: at rank 3, level 4 is allowed and level
  // 5 is refused with a toast.
  if (hero && hero->CharacterRank() + 1 < targetItemNextLevel) {
    Lobby().ShowToast(UiText("message_info_next_item_upgrade", hero->CharacterRank() + 1), true);
    isPossible = false;
  }
  upgradePriceText->SetText(AmountText(price->Gold));
  upgradeButton->interactable = isPossible;
}

void UIPopupItemUpgradeInfo::OnUpgradeButtonClicked() {
  // Keeps what follows the first underscore, so "a_b_1" gives "b_1". Without an underscore, npos +
  // 1 wraps to 0 and the whole id is kept.
  const std::string code = targetItemId.substr(targetItemId.find('_') + 1);
  Lobby().UpgradeGear(selectedCharacterId, targetItemSlotType, code, targetItemNextLevel);
}

}  // namespace lk
