#include "backend/server_network_manager.h"

namespace lk {

void ServerNetworkManager::UpdateDailyQuestProgress(const std::string& questId, int addedValue, Callback<> onSuccess,
                                                    FailureCallback onFailure) {
  Request("updateDailyQuestProgress", {{"questId", questId}, {"addedValue", addedValue}}, onSuccess, onFailure,
          [this](const Answer& answer) {
            ApplyQuestProgress(answer.Require<std::vector<DailyQuestProgressModel>>("dailyQuestProgressList"));
          });
}

}  // namespace lk
