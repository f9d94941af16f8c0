#include "backend/server_network_manager.h"

namespace lk {

void ServerNetworkManager::ReportTowerStart(int floor, Callback<> onSuccess, FailureCallback onFailure) {
  Request({"towerStart", "ReportTowerStart", "Report Tower Start Result"},
          {{"currentCharacterSlotInfo", User.TowerSlotInfo.ToJson()}, {"floor", floor}}, onSuccess, onFailure);
}

void ServerNetworkManager::ReportTowerEnd(bool isWin, Callback<int, int> onSuccess, FailureCallback onFailure) {
  // If only the answer was lost, the backend has moved on and would refuse the floor that the cache still offers.
  const auto catchUp = [=, this] {
    const auto read = [this](const TextMap& data) { Answer(data).Read("tower_floor_progress", LastClearTowerFloor); };
    if (isWin) Client().GetUserReadOnlyData(Handle({}, read), Fail({}));
    onFailure();
  };
  RequestThen({"towerEnd", "ReportTowerEnd", "Report Tower End Result"}, {{"isWin", isWin}}, catchUp,
              [=, this](const Answer& answer) {
                const int gem = answer.Get("rewardGem", 0), gold = answer.Get("rewardGold", 0);
                Inventory.Gem += gem;
                Inventory.Gold += gold;
                if (isWin) ++LastClearTowerFloor;
                onSuccess(gem, gold);
              });
}

}  // namespace lk
