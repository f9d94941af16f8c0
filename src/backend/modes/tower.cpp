#include "backend/server_network_manager.h"

namespace lk {

void ServerNetworkManager::ReportTowerStart(int floor, Callback<> onSuccess, FailureCallback onFailure) {
  Request({"towerStart", "ReportTowerStart", "Report Tower Start Result"},
          {{"currentCharacterSlotInfo", User.TowerSlotInfo.ToJson()}, {"floor", floor}}, onSuccess, onFailure);
}

void ServerNetworkManager::ReportTowerEnd(bool isWin, Callback<int, int> onSuccess, FailureCallback onFailure) {
  // Whatever failed, refusal, empty answer or lost connection, a won report may have been carried out before it:
  // then the backend has moved on and would refuse the floor that the cache still offers. So after any failed win the
  // cache takes the progress that the backend stored, which also keeps it where it was when nothing was recorded.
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
