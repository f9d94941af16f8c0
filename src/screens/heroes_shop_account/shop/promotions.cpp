/*
 * Runs the promotion popups: each is opened with an id, fills itself from the catalog or the
 * hero's data, and leads on to the shop, the summon or a purchase. The two hideable ones share
 * Enter and Leave, and supply only what hiding for a day means. Moving on depends on the popup
 * having closed, so a refused close stops the rest.
 */
#include "screens/heroes_shop_account/shop/promotions.h"

#include "base/log.h"
#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/shop/shop_cells.h"

namespace lk {

BIND(HideablePromotion, hideToggle);

void HideablePromotion::Enter() {
  // Calls the base directly, because Open is overridden in this family to log a warning instead of
  // opening.
  UIPopup::Open();
  // A tick from the last showing must not count for this one.
  hideToggle->SetOn(false);
}

bool HideablePromotion::Leave() {
  // A popup that does not close applies no hiding, and the false result keeps the purchase and
  // summon handlers from going on.
  if (!TryClose()) return false;
  if (hideToggle->IsOn()) HideFor24Hours();
  return true;
}

BIND(UIPopupPromotion, normalPackage, subscriptionPackage, listItemNormalPackage, listItemSubscriptionPackage,
     OnPurchaseButton);

void UIPopupPromotion::OpenWithValues(const std::string& id) {
  const auto* normal = FindById(Gateway().Catalog.NormalPackageList, id);
  const auto* subscription = FindById(Gateway().Catalog.SubscriptionPackageList, id);
  // Checked before Enter, so an unknown id opens nothing; past this point at least one pointer is
  // set.
  if (!normal && !subscription) return;
  Enter();
  normalPackage->SetActive(normal);
  // The normal package wins if both lists know the id, and exactly one of the two areas is shown.
  subscriptionPackage->SetActive(!normal);
  normal ? listItemNormalPackage->UpdateEntity(*normal, "", true)
         : listItemSubscriptionPackage->UpdateEntity(*subscription, "");
}

void UIPopupPromotion::OnPurchaseButton() {
  if (Leave()) Lobby().uiViewOutgameMain->OnShopButtonClicked(0);
}

void UIPopupPromotion::HideFor24Hours() { Lobby().SetTimeForHidePromotionPackage(); }

BIND(UIPopupPickupPromotion, pickupPreview, nameText, titleText, infoText, OnGachaButtonClicked);

// Only logs; the popup needs a hero id and opens through OpenWithValues.
void UIPopupPickupPromotion::Open() { LogWarning("UIPopupPickUpPromotion shouldn't be open without parameters"); }

void UIPopupPickupPromotion::OpenWithValues(const std::string& id) {
  Enter();
  ShowOff(*pickupPreview, id);
  nameText->SetText(NameOf(id));
  titleText->SetText(TitleOf(id));
  infoText->SetText(UiText("desc_pickup_promotion", NameOf(id)));
}

void UIPopupPickupPromotion::OnGachaButtonClicked() {
  if (Leave()) Lobby().uiViewOutgameMain->OnSpecialGachaButtonClicked();
}

void UIPopupPickupPromotion::HideFor24Hours() { Lobby().SetTimeForHidePromotionPickUp(); }

BIND(UIPopupSpecialOffer, listItemNormalPackage, priceText, OnCloseButtonClicked, OnPurchaseButtonClicked);

void UIPopupSpecialOffer::OpenWithValues(const std::string& id) {
  const NormalPackageModel* package = FindById(Gateway().Catalog.NormalPackageList, id);
  if (!package) return;
  Base::Open();
  // Kept for the purchase, which comes later and receives no id of its own.
  packageId = id;
  listItemNormalPackage->ShowAsSpecialOffer(*package);
  priceText->SetText(package->RealMoneyPrice);
}

void UIPopupSpecialOffer::OnCloseButtonClicked() {
  // The popup stays open until the question is confirmed; only the callback closes it.
  Lobby().Confirm("special_offer_dont_close", [this] { Close(); });
}

void UIPopupSpecialOffer::OnPurchaseButtonClicked() {
  if (TryClose()) Lobby().PurchaseNormalPackage(packageId);
}

}  // namespace lk
