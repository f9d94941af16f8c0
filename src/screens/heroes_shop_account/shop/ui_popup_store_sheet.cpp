/*
 * Connects the store's sheet hook to this popup: the hook fills in the product's picture, name and
 * price, and turns the yes-or-no answer into Confirm or Cancel.
 */
#include "screens/heroes_shop_account/shop/ui_popup_store_sheet.h"

#include "lobby/flow.h"
#include "platform/local_store.h"

namespace lk {

BIND(UIPopupStoreSheet, productImage, productNameText, priceText);

void UIPopupStoreSheet::OnCreate() {
  using Choice = LocalStore::Choice;
  LocalStore::show_sheet = Guard([this](const StoreProduct& product, std::function<void(Choice)> done) {
    productImage->SetSprite(Sprite::Find("Currency/" + product.Id));
    productNameText->SetText(EntityText(product.Id));
    priceText->SetText(product.PriceText);
    Ask([done](bool yes) { done(yes ? Choice::Confirm : Choice::Cancel); });
  });
}

}  // namespace lk
