/*
 * Edits the player's teams and opens the popup in which that is done. Placing and removing a hero
 * are one replacement with its two values swapped, and both finish in the same sort, which
 * rebuilds the team in the user model and redraws both deploy popups from it.
 */
#include "backend/server_network_manager.h"
#include "engine/scene/bind.h"
#include "lobby/outgame_controller.h"
#include "screens/heroes_shop_account/deploy/ui_popup_deploy_arena.h"

namespace lk {
namespace {

// Only in the first place that holds `from`.
void ReplaceInTeam(SlotType slotType, std::string_view from, std::string_view to) {
  // Places hands out pointers into the model, so writing through one changes the team itself. When
  // none holds the value sought, nothing is written, though the caller still sorts and refreshes.
  for (std::string* place : Gateway().User.Places(slotType)) {
    if (*place != from) continue;
    *place = to;
    return;
  }
}

}  // namespace

BIND(OutgameController, uiPopupDeploy);

void OutgameController::PutSlot(const std::string& targetCharacterId, SlotType slotType) {
  ReplaceInTeam(slotType, "", targetCharacterId);
  SortSlot(slotType);
}

void OutgameController::RemoveSlot(const std::string& targetCharacterId, SlotType slotType) {
  ReplaceInTeam(slotType, targetCharacterId, "");
  SortSlot(slotType);
}

void OutgameController::SortSlot(SlotType slotType) {
  UserModel& user = Gateway().User;
  // The team is read back, rebuilt and stored whole, so any change to a place must be made before
  // this line.
  user.SetTeam(slotType, CharacterSlotModel::Of(user.Team(slotType).ToCharacterInstanceModelList()));
  uiPopupDeploy->Refresh();
  uiPopupDeployArena->Refresh();
}

void OutgameController::ShowCharacterDeploy(int dungeonIndex, int floorIndex, bool isTower, bool isMineBattle,
                                            bool isGuildRaid, bool isGuildArena, bool isArena, bool isChampionArena,
                                            bool isTrade, const DeployPopupAdditionalInfo& additionalInfo,
                                            Action onClose) {
  uiPopupDeploy->OpenWithValues(dungeonIndex, floorIndex, isTower, isMineBattle, isGuildRaid, isGuildArena, isArena,
                                isChampionArena, isTrade, additionalInfo, std::move(onClose));
}

}  // namespace lk
