#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class InputField;

// Takes a code: a short one is a one-time reward, and a long one a coupon.
class UIPopupCoupon : public UIPopup {
  OBJECT(UIPopupCoupon, UIPopup);

  void Close() override;
  void OnAcceptButton();

 private:
  void CollectGift();

  Ref<InputField> textField;
};

}  // namespace lk
