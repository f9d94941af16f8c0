/*
 * Opens the adventure group and temple popups and sends their requests to the server. Requests
 * follow one pattern: a success callback updates the screens, and a failure callback reports the
 * problem. Callers that need the result pass their own callback, which runs only on success.
 */
#include "lobby/flow.h"
#include "screens/modes_guild/adventure_temples/ui_popup_adventure_group.h"
#include "screens/modes_guild/adventure_temples/ui_popup_temple.h"

namespace lk {

BIND(OutgameController, uiPopupAdventureGroup, uiPopupTemple, uiPopupPrayConfirm);

void OutgameController::ShowAdventureGroupPopup() {
  // The popup opens only after fresh data has come, so a failed refresh leaves the main menu as it
  // is.
  RefreshAdventureGroup([this] {
    uiPopupAdventureGroup->Open();
    uiViewOutgameMain->HideMainMenu(false);
  });
}

void OutgameController::RefreshAdventureGroup(Callback<> onSuccess) {
  Gateway().RefreshAdventureGroupData(Covered(onSuccess), Failed("message_get_adventure_group_data_failed"));
}

void OutgameController::RequestAdventureGroupLevelUp(Callback<> onSuccess) {
  Gateway().RequestAdventureGroupLevelUp(Covered(onSuccess), Failed("message_adventure_group_upgrade_failed"));
}

void OutgameController::RequestMasterCharacterReward(const std::string& characterId) {
  const auto done = [this] {
    SoundManager::PlayEffect("Reward");
    // The amount is read when the answer arrives, not when the request is sent.
    UIManager::Instance()->ShowAlert(UiText("message_get_master_character_reward_success",
                                            Gateway().AdventureGroupBalanceData.MasterCharacterGemReward));
    uiPopupAdventureGroup->Refresh();
    RefreshMainView();
  };
  Gateway().RequestMasterCharacterReward(characterId, Covered(done),
                                         Failed("message_get_master_character_reward_failed"));
}

void OutgameController::ShowTemplePopup() {
  uiPopupTemple->Open();
  uiViewOutgameMain->HideMainMenu(false);
}

void OutgameController::ShowPrayConfirmPopup(int originalProbability, int probability, const std::string& templeId,
                                             Callback<int, bool, bool> onSuccess) {
  // The callback has the same form as the one RequestTempleLevelUp takes.
  uiPopupPrayConfirm->OpenWithValues(originalProbability, probability, templeId, onSuccess);
}

void OutgameController::RequestTempleLevelUp(const std::string& templeId, Callback<int, bool, bool> onSuccess) {
  // Without enough gems no request is sent and onSuccess never runs.
  if (!CanPay(Gateway().Inventory.Gem, Gateway().TempleBalanceInfo.RequireGem, "message_not_enough_gem")) return;
  const auto done = [this, onSuccess](int level, bool isMaxLevel, bool isLevelUp) {
    RefreshMainView();
    // The main view is refreshed first; the three results pass through unchanged for the caller to
    // read.
    onSuccess(level, isMaxLevel, isLevelUp);
  };
  Gateway().RequestTempleLevelUp(templeId, Covered(done), Failed());
}

}  // namespace lk
