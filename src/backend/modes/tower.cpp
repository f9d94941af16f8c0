#include "backend/server_network_manager.h"

namespace lk {

void ServerNetworkManager::ReportTowerStart(int floor, Callback<> onSuccess, FailureCallback onFailure) {
  Request("towerStart", {{"currentCharacterSlotInfo", User.TowerSlotInfo.ToJson()}, {"floor", floor}}, onSuccess,
          onFailure);
}

void ServerNetworkManager::ReportTowerEnd(bool isWin, Callback<int, int> onSuccess, FailureCallback onFailure) {
  RequestThen("towerEnd", {{"isWin", isWin}}, onFailure, [=, this](const Answer& answer) {
    const int gem = answer.Get("rewardGem", 0), gold = answer.Get("rewardGold", 0);
    Inventory.Gem += gem;
    Inventory.Gold += gold;
    if (isWin) ++LastClearTowerFloor;
    onSuccess(gem, gold);
  });
}

}  // namespace lk
