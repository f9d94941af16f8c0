// The rewards of the growth support packages.

#include "lobby/flow.h"
#include "screens/heroes_shop_account/shop/growth_support_ids.h"
#include "screens/heroes_shop_account/shop/ui_popup_growth_support.h"

namespace lk {

BIND(OutgameController, uiPopupGrowthSupport);

void OutgameController::ShowGrowthSupportPopup() { uiPopupGrowthSupport->Open(); }

void OutgameController::RequestGrowthSupportPackageReward(int packageNumber, int targetLevel) {
  if (packageNumber != 1 && packageNumber != 2) return;
  // The id is built from both numbers, so the same level in packages 1 and 2 is asked for by
  // package as well as by level.
  const std::string id = GrowthRewardId(packageNumber, targetLevel);
  const Callback<> claimed = Covered([this, targetLevel] {
    RefreshMainView();
    uiPopupGrowthSupport->Refresh();
    SoundManager::PlayEffect("Reward");
    UIManager::Instance()->ShowAlert(UiText("message_growth_support_reward_success", targetLevel));
  });
  // The number was checked above, so the second branch can only mean package 2. A failed claim
  // refreshes nothing, because the redraw sits in the shared success callback.
  packageNumber == 1 ? Gateway().RequestGrowthSupportFristReward(id, claimed, Failed())
                     : Gateway().RequestGrowthSupportSecondReward(id, claimed, Failed());
}

}  // namespace lk
