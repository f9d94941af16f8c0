/*
 * Shows the step from the last level to the present one, with a sound.
 */
#include "screens/heroes_shop_account/account/ui_popup_level_up_reward.h"

#include "lobby/flow.h"

namespace lk {

BIND(UIPopupLevelUpReward, previousLevelText, currentLevelText, rewardInfoText);

void UIPopupLevelUpReward::OpenWithValues(int chargedFeatherCount) {
  Base::Open();
  // The user's level must already be the new one: at level 8 this shows 7 and then 8.
  previousLevelText->SetNumber(Gateway().User.Level - 1);
  currentLevelText->SetNumber(Gateway().User.Level);
  rewardInfoText->SetText(UiText("desc_level_up_reward", chargedFeatherCount));
  SoundManager::PlayEffect("LevelUp");
}

}  // namespace lk
