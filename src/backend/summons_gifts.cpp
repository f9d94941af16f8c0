/*
 * Sends summons, claims, coupons and reward requests to the backend and folds the answers into
 * User, Inventory and the lists of received rewards. A handler given to RequestThen must call
 * onSuccess or pass it on itself, while Request takes onSuccess as an argument and its handler
 * just updates state. Gacha and ClaimPickupCharacter go on to GetInventory, whereas the reward
 * methods add what was granted to the balances already held.
 */
#include <algorithm>

#include "backend/server_network_manager.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

// A hero who comes more than once must be seen as new before being seen as tokens.
std::vector<GachaResultModel> InDisplayOrder(const std::vector<GachaResultModel>& draws) {
  // Shuffled first, so that the order inside both groups is random; stable_partition then keeps
  // that order.
  std::vector<GachaResultModel> order = ListExtensions::Shuffle(draws);
  // Draws of A with Token 0, A with Token 5 and B with Token 0 put the first A in front, then the
  // other two in shuffled order. B came once, so it needs no place ahead of anything.
  std::stable_partition(order.begin(), order.end(), [&](const GachaResultModel& draw) {
    // Counts in draws and not in order, because the partition is moving the elements of order
    // while this runs.
    const auto isSameHero = [&](const GachaResultModel& other) { return other.CharacterId == draw.CharacterId; };
    return draw.Token == 0 && std::count_if(draws.begin(), draws.end(), isSameHero) > 1;
  });
  return order;
}

}  // namespace

void ServerNetworkManager::Gacha(const std::string& gachaId, Callback<const GachaResultListModel&, bool> onSuccess,
                                 FailureCallback onFailure) {
  RequestThen({"gacha", "Gacha", "Gacha Result", "." + gachaId}, {{"gachaId", gachaId}}, onFailure,
              [=, this](const Answer& answer) {
                // Kept before the answer overwrites User.SummonLevel, as a level-up is found by
                // comparing the two: 3 before and 4 after is one, 4 and 4 is none.
                const int levelBefore = User.SummonLevel;
                answer.Read("gachaLevel", User.SummonLevel);
                answer.Read("gachaExp", User.SummonExp);
                GachaResultListModel results;
                if (!answer.Read("result", results)) return onFailure();

                results.GachaResultList = InDisplayOrder(results.GachaResultList);
                // Holds copies of the callback and the results, since the locals of this handler
                // are gone if GetInventory finishes later. The flag is worked out now, before
                // anything else can change User.SummonLevel.
                const auto done = [onSuccess, results, isLevelUp = User.SummonLevel > levelBefore] {
                  onSuccess(results, isLevelUp);
                };
                GetInventory(false, done, onFailure);
              });
}

void ServerNetworkManager::ClaimPickupCharacter(Callback<> onSuccess, FailureCallback onFailure) {
  RequestThen({"gainCharacter", "ClaimPickupCharacter", "Claim Pickup Character Result"}, {}, onFailure,
              [=, this](const Answer& answer) {
                answer.Read("gachaPointLevel", User.GachaPointLevel);
                // Both callbacks are handed to GetInventory instead of being called here, so the
                // caller hears nothing before the reload has had its turn.
                GetInventory(true, onSuccess, onFailure);
              });
}

void ServerNetworkManager::RegisterGemCashback(Callback<> onSuccess, FailureCallback onFailure) {
  const auto function = ServerFunction("registerGemCashback", "RegisterGemCashback", "Register Gem Cashback Result")
                            .MissingLine("ServerNetworkManager.GemCashback: No json result exists");
  Request(function, Json::Object(), onSuccess, onFailure, [this](const Answer&) {
    User.RegisteredGemCashback = true;
    // The offer is kept both in User and under a key on the device, so the two are cleared
    // together. A key left behind would still hold the finish time of an offer that is over.
    User.IsRefundOfferOn = false;
    User.RefundOfferLeftTime = 0;
    Preferences::DeleteKey("refund_offer_finish_time");
  });
}

void ServerNetworkManager::RedeemCoupon(const std::string& code, Callback<> onSuccess, FailureCallback onFailure) {
  const auto done = [onSuccess] {
    Log("ServerNetworkManager.RedeemCoupon");
    onSuccess();
  };
  Client().RedeemCoupon(code, Guard(done), Fail(onFailure));
}

void ServerNetworkManager::OneTimeReward(const std::string& id, Callback<> onSuccess, FailureCallback onFailure) {
  Request({"oneTimeReward", "OneTimeReward", "One Time Reward"}, {{"id", id}}, onSuccess, onFailure,
          [this](const Answer& answer) {
            // The answer holds amounts granted and not new balances, so they are added: 100 gems
            // and a rewardGem of 50 make 150.
            Inventory.Gem += answer.Get("rewardGem", 0);
            Inventory.Gold += answer.Get("rewardGold", 0);
            Inventory.Feather += answer.Get("rewardFeather", 0);
            Inventory.SkipTicket.Count += answer.Get("rewardSkipTicket", 0);
            Inventory.GachaTicket.Count += answer.Get("rewardGachaTicket", 0);
            Inventory.BoosterTicket.Count += answer.Get("rewardBoosterTicket", 0);
          });
}

void ServerNetworkManager::RequestSupplyBox(bool isAds, bool isGold, bool isFeather, Callback<int> onSuccess,
                                            FailureCallback onFailure) {
  RequestThen({"requestSupplyBox", "RequestSupplyBox", "Request Supply Box Result"},
              {{"isAds", isAds}, {"isGold", isGold}, {"isFeather", isFeather}}, onFailure,
              [=, this](const Answer& answer) {
                const int gold = answer.Get("rewardGoldAmount", 0), feathers = answer.Get("rewardFeatherAmount", 0);
                Inventory.Gold += gold;
                Inventory.Feather += feathers;
                // The backend pays the ad rate with one of the day's ad tickets, as it does the free gems.
                if (isAds) Inventory.AdTicket = std::max(Inventory.AdTicket - 1, 0);
                answer.Read("lastSupplyBoxTimeStamp", lastSupplyBoxTimeStamp);
                // Called last, when the balances are up to date. The caller gets one number
                // without its kind: 200 gold and no feathers give 200.
                onSuccess(gold + feathers);
              });
}

void ServerNetworkManager::RequestGrowthSupportFristReward(const std::string& targetRewardId, Callback<> onSuccess,
                                                           FailureCallback onFailure) {
  Request(
      {"requestGrowthSupportFirst", "RequestGrowthSupportFristReward", "Request Growth Support Frist Reward Result"},
      {{"growthSupportRewardId", targetRewardId}}, onSuccess, onFailure, [this](const Answer& answer) {
        Inventory.Gem += answer.Get("rewardGemAmount", 0);
        // The list comes from the backend's answer; targetRewardId is not added to it here.
        answer.Read("updatedReceivedRewardList", ReceivedGrowthSupportFristRewardList);
      });
}

void ServerNetworkManager::RequestGrowthSupportSecondReward(const std::string& targetRewardId, Callback<> onSuccess,
                                                            FailureCallback onFailure) {
  Request(
      {"requestGrowthSupportSecond", "RequestGrowthSupportSecondReward", "Request Growth Support Second Reward Result"},
      {{"growthSupportRewardId", targetRewardId}}, onSuccess, onFailure, [this](const Answer& answer) {
        Inventory.BigExpPotion += answer.Get("rewardBigPotionAmount", 0);
        // The backend's names differ from those kept here: wings are counted as Feather, and
        // summon stones below as GachaToken.
        Inventory.Feather += answer.Get("rewardWingAmount", 0);
        Inventory.Gold += answer.Get("rewardGoldAmount", 0);
        Inventory.GachaToken += answer.Get("rewardSummonStoneAmount", 0);
        answer.Read("updatedReceivedRewardList", ReceivedGrowthSupportSecondRewardList);
      });
}

}  // namespace lk
