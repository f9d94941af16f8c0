/*
 * Fills the cells of a token shop and sends their purchases to the shop popup above them.
 * UpdateEntity takes the owned count from the inventory before it asks IsAvailableItem, since the
 * lock panel and the plus button both depend on that count. The summon-stone cell adds an amount
 * that its buttons change, and the price shown and both button states follow it.
 */
#include "screens/heroes_shop_account/shop/token_cells.h"

#include "base/strings.h"
#include "core/balance/memory_pieces.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/shop/ui_popup_shop.h"

namespace lk {

BIND(ListItemToken, priceText, thumbnailImage, ingredientThumbnailImage, tokenImage, itemNameText, pieceIcon, lockPanel,
     soldOutPanel, OnPurchaseButton, OnItemImageButton);

void ListItemToken::UpdateEntity(const TokenShopItemModel& item, Sprite token) {
  name = itemId = item.Id;
  itemPrice = item.Price;
  const InventoryModel& inventory = Gateway().Inventory;
  // The id alone decides the kind. One that names neither a character nor an ingredient sets no
  // name, and an empty name keeps the image button from showing a toast.
  const bool isPiece = Contains(itemId, "character");
  pieceIcon->SetActive(isPiece);
  thumbnailImage->SetActive(isPiece);
  ingredientThumbnailImage->SetActive(!isPiece);
  if (isPiece) {
    thumbnailImage->SetSrc("Faces/face_" + itemId);
    itemName = Format("{0} {1}", NameOf(itemId), UiText("item_memory_piece"));
    itemOnwedCount = inventory.OwnedMemoryPieceInfo.CountOf(itemId);
  } else if (Contains(itemId, "ingredient")) {
    ingredientThumbnailImage->SetSrc("Items/" + itemId);
    itemName = EntityText(itemId);
    itemOnwedCount = inventory.OwnedIngredientInfo.CountOf(itemId);
  }
  itemNameText->SetText(itemName);
  tokenImage->SetSprite(token);
  priceText->SetText(AmountText(itemPrice));
  soldOutPanel->SetActive(item.Used);
  const bool isAvailable = IsAvailableItem(0);
  lockPanel->SetActive(!isAvailable);  // Also when sold out: both panels then lie over the cell.
  ShowAmount(isAvailable);
}

bool ListItemToken::IsAvailableItem(int bought) const {
  const HeroPtr hero = Gateway().Inventory.GetPurchasedCharacterInfo(itemId);
  // Without an owned hero of this id nothing is locked. Otherwise, if the last star takes 30
  // pieces and 28 are owned, `bought` 1 gives 29 and passes, while 2 gives 30 and fails.
  return !hero || itemOnwedCount + bought < PiecesToLastStar(hero->CharacterStar());
}

void ListItemToken::OnPurchaseButton() {
  Above<UIPopupShop>()->OnPurchaseTokenItem(itemId, itemAmount, itemPrice * itemAmount);
}

void ListItemToken::OnItemImageButton() {
  if (!itemName.empty()) Lobby().ShowToast(OwnedItemText(itemName, itemOnwedCount), true);
}

BIND(ListItemGachaToken, itemAmountText, minusButton, plusButton, OnPlusButtonClicked, OnMinusButtonClicked);

void ListItemGachaToken::ShowAmount(bool isAvailable) {
  itemAmountText->SetNumber(itemAmount);
  // A locked cell has both enabled, under the lock panel that takes their taps.
  minusButton->interactable = !isAvailable;
  plusButton->interactable = !isAvailable || CanTakeOneMore();
}

void ListItemGachaToken::ChangeAmount(int by) {
  // The amount never falls below 1, so the price shown is at least that of one piece.
  itemAmount = std::max(itemAmount + by, 1);
  itemAmountText->SetNumber(itemAmount);
  priceText->SetNumber(itemPrice * itemAmount);
  minusButton->interactable = itemAmount > 1;
  plusButton->interactable = CanTakeOneMore();
}

// Tests the next step, not the present one: at amount 2 and price 10, the balance must cover 30
// before a third piece can be added.
bool ListItemGachaToken::CanTakeOneMore() const {
  // Already at the first amount: one more piece than the hero can use would have the backend refuse the purchase.
  return IsAvailableItem(itemAmount) && Gateway().Inventory.GachaToken >= itemPrice * (itemAmount + 1);
}

}  // namespace lk
