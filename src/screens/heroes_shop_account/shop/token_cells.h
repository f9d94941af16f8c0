#pragma once

#include "core/records/catalog.h"
#include "engine/ui/controls.h"

namespace lk {

// An offer of the arena, guild or trade token shop: one memory piece or one ingredient.
class ListItemToken : public Widget {
  OBJECT(ListItemToken, Widget);

  void UpdateEntity(const TokenShopItemModel& item, Sprite token);
  void OnPurchaseButton();
  void OnItemImageButton();

 protected:
  virtual void ShowAmount(bool /*isAvailable*/) {}
  // Whether the hero would still have a use for pieces after `bought` more.
  bool IsAvailableItem(int bought) const;

  int itemPrice = 0, itemAmount = 1;
  Ref<Text> priceText;

 private:
  std::string itemId, itemName;
  int itemOnwedCount = 0;
  Ref<Image> thumbnailImage, ingredientThumbnailImage, tokenImage;
  Ref<Text> itemNameText;
  Ref<Node> pieceIcon, lockPanel, soldOutPanel;
};

// An offer of the summon-stone shop, which sells several pieces at a time.
class ListItemGachaToken : public ListItemToken {
  OBJECT(ListItemGachaToken, ListItemToken);

  void OnPlusButtonClicked() { ChangeAmount(1); }
  void OnMinusButtonClicked() { ChangeAmount(-1); }

 private:
  void ShowAmount(bool isAvailable) override;
  void ChangeAmount(int by);
  bool CanTakeOneMore() const;

  Ref<Text> itemAmountText;
  Ref<Button> minusButton, plusButton;
};

}  // namespace lk
