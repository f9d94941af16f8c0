#pragma once

#include "screens/common/outside_view.h"

namespace lk {

class Text;

// The stand-in store's payment sheet.
class UIPopupStoreSheet : public OutsideView {
  OBJECT(UIPopupStoreSheet, OutsideView);

 private:
  void OnCreate() override;

  Ref<Image> productImage;
  Ref<Text> productNameText, priceText;
};

}  // namespace lk
