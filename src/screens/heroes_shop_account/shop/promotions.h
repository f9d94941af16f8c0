#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

// A promotion with a toggle that hides it for a day, whichever way it is left.
class HideablePromotion : public UIPopup {
  OBJECT(HideablePromotion, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void Close() override { Leave(); }

 protected:
  void Enter();
  bool Leave();
  virtual void HideFor24Hours() = 0;

 private:
  Ref<class Toggle> hideToggle;
};

// Shows one package and leads to the shop.
class UIPopupPromotion : public HideablePromotion {
  OBJECT(UIPopupPromotion, HideablePromotion);

  void OpenWithValues(const std::string& id);
  void OnPurchaseButton();

 private:
  void HideFor24Hours() override;

  Ref<Node> normalPackage, subscriptionPackage;
  Ref<class ListItemNormalPackage> listItemNormalPackage;
  Ref<class ListItemSubscriptionPackage> listItemSubscriptionPackage;
};

// Shows the featured hero and leads to the pick-up summon.
class UIPopupPickupPromotion : public HideablePromotion {
  OBJECT(UIPopupPickupPromotion, HideablePromotion);

  // Its warning says "PickUp", as that log line has always read.
  void Open() override;
  void OpenWithValues(const std::string& id);
  void OnGachaButtonClicked();

 private:
  void HideFor24Hours() override;

  Ref<class Figure> pickupPreview;
  Ref<class Text> nameText, titleText, infoText;
};

// Sells a package that the shop does not list.
class UIPopupSpecialOffer : public UIPopup {
  OBJECT(UIPopupSpecialOffer, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const std::string& id);
  void OnCloseButtonClicked();
  void OnPurchaseButtonClicked();

 private:
  std::string packageId;
  Ref<ListItemNormalPackage> listItemNormalPackage;
  Ref<Text> priceText;
};

}  // namespace lk
