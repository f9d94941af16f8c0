/*
 * Loads the player's mailbox, claims what is attached to mails and deletes mails. The cached Post
 * is not edited in place: after a claim or a deletion the mailbox is loaded again. Claimed rewards
 * go through TakeMailRewards, which adds the kinds it can to the cached Inventory and reloads the
 * inventory for the others. Except for a claim stopped by the feather limit, success is reported
 * only after the reloads.
 */
#include "backend/server_network_manager.h"
#include "base/format.h"

namespace lk {
namespace {

// False for a kind that only a reload brings.
bool Credit(InventoryModel& inventory, const PostRewardModel& reward) {
  // The pointer from AmountOfReward is dereferenced without a test, so the kind has to be checked
  // first.
  if (!reward.IsKnownKind()) return false;
  *inventory.AmountOfReward(reward.ItemId) += reward.Count;
  return true;
}

}  // namespace

void ServerNetworkManager::GetUserMailList(Callback<> onSuccess, FailureCallback onFailure) {
  const auto read = [=, this](const TextMap& data) {
    Answer(data).Read("inbox", Post);
    onSuccess();
  };
  Client().GetUserReadOnlyData(Handle(onFailure, read), Fail(onFailure));
}

void ServerNetworkManager::RequestAttachedItem(int mailId, Callback<bool, std::string, int> onSuccess,
                                               FailureCallback onFailure) {
  const ServerFunction function("requestAttachedItem", "RequestAttachedItem", "Request Attached Item Result",
                                Format(".Mail ID: {0}", mailId));
  RequestThen(function, {{"mailId", mailId}}, onFailure, [=, this](const Answer& answer) {
    // At the feather limit nothing is credited and the mailbox is not reloaded.
    if (answer.Get("isFeatherLimit", false)) return onSuccess(true, "", 0);
    const PostRewardModel reward{answer.Get<std::string>("itemId"), "", answer.Get("count", 0)};
    TakeMailRewards(
        {reward}, [=] { onSuccess(false, reward.ItemId, reward.Count); }, onFailure);
  });
}

void ServerNetworkManager::RequestAttachedItemAll(Callback<bool, const PostRewardListModel&> onSuccess,
                                                  FailureCallback onFailure) {
  const auto function =
      ServerFunction("requestAttachedItemAll", "RequestAttachedItemAll", "Request Attached Item All Result")
          .MissingLine("ServerNetworkManager.requestAttachedItemAll: No json result exists");
  RequestThen(function, {}, onFailure, [=, this](const Answer& answer) {
    // Here the limit does not end the claim: what was received is still credited, and the flag
    // goes to the caller with it.
    const bool isFeatherLimit = answer.Get("isFeatherLimit", false);
    const auto received = answer.Get<PostRewardListModel>("receiveItemList");
    TakeMailRewards(
        received.ItemList, [=] { onSuccess(isFeatherLimit, received); }, onFailure);
  });
}

void ServerNetworkManager::RequestDeleteMail(int mailId, Callback<> onSuccess, FailureCallback onFailure) {
  const ServerFunction function("requestDeleteMail", "RequestDeleteMail", "Request Delete Mail Result",
                                Format(".Mail ID: {0}", mailId));
  // A failure can also mean that the mail was deleted and only the reload failed.
  RequestThen(function, {{"mailId", mailId}}, onFailure,
              [=, this](const Answer&) { GetUserMailList(onSuccess, onFailure); });
}

void ServerNetworkManager::TakeMailRewards(const std::vector<PostRewardModel>& rewards, Callback<> onSuccess,
                                           FailureCallback onFailure) {
  bool allCredited = true;
  // &= does not short-circuit, so Credit runs for each reward. With a known, an unknown and a
  // known kind, the first and third are added and allCredited ends false. An empty list leaves it
  // true.
  for (const PostRewardModel& reward : rewards) allCredited &= Credit(Inventory, reward);
  if (allCredited) return GetUserMailList(onSuccess, onFailure);

  // The 2 has to match the number of reloads below that are given joined.
  const Callback<> joined = AfterAll(2, onSuccess);
  // Both may fail, but the player is told once.
  const FailureCallback failOnce = [onFailure, failed = std::make_shared<bool>()] {
    if (!std::exchange(*failed, true)) onFailure();
  };
  GetUserMailList(joined, failOnce);
  GetInventory(false, joined, failOnce);
}

}  // namespace lk
