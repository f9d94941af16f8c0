#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Text;

// Tells that the account went up a level.
class UIPopupLevelUpReward : public UIPopup {
  OBJECT(UIPopupLevelUpReward, UIPopup);

  void Open() override { WarnNeedsValues(); }
  // The rise of the feather cap.
  void OpenWithValues(int chargedFeatherCount);

 private:
  Ref<Text> previousLevelText, currentLevelText, rewardInfoText;
};

}  // namespace lk
