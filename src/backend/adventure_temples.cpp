/*
 * Keeps the cached adventure group and temples in step with what the backend answers. Levels,
 * experience and lists are taken over from the answer, while the gems and the count of temple
 * tries are worked out here from their old values.
 */
#include "backend/server_network_manager.h"

namespace lk {
namespace {

// A key that is absent leaves its field as it was, so the caller decides what that means: the
// refresh clears the group first and gets defaults, the level-up keeps the old values.
void ReadProgress(const Answer& answer, AdventureGroupModel& group) {
  answer.Read("level", group.Level);
  answer.Read("exp", group.Exp);
  answer.Read("nextExp", group.NextExp);
  answer.Read("isMaxLevel", group.IsMaxLevel);
}

}  // namespace

void ServerNetworkManager::RefreshAdventureGroupData(Callback<> onSuccess, FailureCallback onFailure) {
  Request({"refreshAdventureGroupData", "RefreshAdventureGroupData", "Refresh Adventure Group Data Result"}, {},
          onSuccess, onFailure, [this](const Answer& answer) {
            AdventureGroup = {};
            ReadProgress(answer, AdventureGroup);
            answer.Read("masterCharacterIdList", AdventureGroup.MasterCharacterIdList);
          });
}

void ServerNetworkManager::RequestAdventureGroupLevelUp(Callback<> onSuccess, FailureCallback onFailure) {
  Request({"adventureGroupLevelUp", "RequestAdventureGroupLevelUp", "Request Adventure Group Level Up Result"}, {},
          onSuccess, onFailure, [this](const Answer& answer) { ReadProgress(answer, AdventureGroup); });
}

void ServerNetworkManager::RequestMasterCharacterReward(const std::string& characterId, Callback<> onSuccess,
                                                        FailureCallback onFailure) {
  Request({"requestMasterCharacterReward", "RequestMasterCharacterReward", "Request Master Character Reward Result"},
          {{"characterId", characterId}}, onSuccess, onFailure, [this](const Answer& answer) {
            // rewardGem is an amount to add, not the new total; an absent one adds 0.
            Inventory.Gem += answer.Get("rewardGem", 0);
            answer.Read("masterCharacterIdList", AdventureGroup.MasterCharacterIdList);
          });
}

void ServerNetworkManager::RequestTempleLevelUp(const std::string& templeId, Callback<int, bool, bool> onSuccess,
                                                FailureCallback onFailure) {
  RequestThen({"templeLevelUp", "RequestTempleLevelUp", "Request Temple Level Up Result"}, {{"templeId", templeId}},
              onFailure, [=, this](const Answer& answer) {
                if (!TempleData) TempleData = TempleListModel();
                TempleModel* temple = TempleData->Find(templeId);
                // emplace_back may move the list's elements, so pointers to temples taken earlier
                // no longer hold; this one points at the new element.
                if (!temple) temple = &TempleData->TempleList.emplace_back(TempleModel{.TempleId = templeId});

                answer.Read("level", temple->Level);
                const bool isLevelUp = answer.Get("isLevelUp", false);
                // Counts the failed tries since the last level: from 3, a failure gives 4 and a
                // success gives 0.
                temple->TryCount = isLevelUp ? 0 : temple->TryCount + 1;
                // The price is taken for a failed try too.
                Inventory.Gem -= TempleBalanceInfo.RequireGem;
                onSuccess(temple->Level, temple->IsMaxLevel(), isLevelUp);
              });
}

}  // namespace lk
