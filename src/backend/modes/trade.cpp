/*
 * Carries a trade from start to finish and keeps the cached trades, daily limit, inventory and
 * list of heroes away in line with the backend's answers. Every answer first brings in the new
 * trade list and then calls ListTradersAway, which works from that list and the slot teams. Slots
 * are numbered from 1, but UserTradeInfo is indexed from 0.
 */
#include "backend/server_network_manager.h"
#include "core/balance/mine_trade_rules.h"

namespace lk {

// Returns the cached team itself, not a copy, so ReportTradeFinish can empty it through this. Any
// number other than 1 means the second slot.
CharacterSlotModel& ServerNetworkManager::TradeTeamOf(int slotNumber) {
  return slotNumber == 1 ? User.TradeSlot1Info : User.TradeSlot2Info;
}

void ServerNetworkManager::ListTradersAway() {
  TradeUsedCharacterIdList.clear();
  // The shorter of the two counts is the limit, so a list with fewer trades than slots is not read
  // past its end. Index 0 goes with the team of slot 1.
  for (int i = 0; i < std::min<int>(kTradeSlotCount, UserTradeInfo.size()); ++i) {
    if (!UserTradeInfo[i].IsDeployed) continue;
    for (const std::string& id : TradeTeamOf(i + 1).Ids()) TradeUsedCharacterIdList.push_back(id);
  }
}

void ServerNetworkManager::RefreshTrade(bool isImportant, Callback<> onSuccess, FailureCallback onFailure) {
  // A skipped refresh counts as a success: the caller goes on with the cached trades.
  if (SkipRefresh(isImportant, lastTradeRefreshedLocalTime, "RefreshTrade")) return onSuccess();
  Request({"tradeRefresh", "RefreshTrade", "Refresh Trade Result"}, {}, onSuccess, onFailure,
          [this](const Answer& answer) {
            ReadThenWrite(std::tie(UserTradeInfo, DailyTradeLimitLeft), [&](auto& trades, int& left) {
              answer.Read("tradeDataList", trades);
              answer.Read("dailyLimitLeft", left);
            });
            ListTradersAway();
          });
}

void ServerNetworkManager::ReportTradeStart(const std::string& regionId, int slotNumber, Callback<> onSuccess,
                                            FailureCallback onFailure) {
  const Json arguments{{"targetRegionId", regionId},
                       {"targetTeamNumber", slotNumber},
                       {"currentCharacterSlotInfo", TradeTeamOf(slotNumber).ToJson()},
                       {"ingredientList", ToJsonValue(SelectedIngredientList)}};
  ServerFunction function("startTrade", "ReportTradeStart", "Report Trade Start Result");
  function.refusalKey = "trade_over_limit";
  Request(function, arguments, onSuccess, onFailure, [this](const Answer& answer) {
    ReadThenWrite(std::tie(UserTradeInfo, Inventory.OwnedIngredientInfo), [&](auto& trades, auto& ingredients) {
      answer.Read("tradeDataList", trades);
      answer.Read("updatedIngredientList", ingredients);
    });
    ListTradersAway();
    // This answer is not read for the daily limit, as those of refresh and finish are, so the
    // trade just started is counted off here.
    --DailyTradeLimitLeft;
  });
}

void ServerNetworkManager::ReportTradeFinish(int slotNumber, bool isEndWithGem, Callback<int, int> onSuccess,
                                             FailureCallback onFailure) {
  const Json arguments{{"targetTeamNumber", slotNumber}, {"isEndWithGem", isEndWithGem}};
  RequestThen({"endTrade", "ReportTradeFinish", "Report Trade Finish Result"}, arguments, onFailure,
              [=, this](const Answer& answer) {
                const int gold = answer.Get("goldReward", 0), tokens = answer.Get("tradeTokenReward", 0);
                const int gems = answer.Get("usedGem", 0);
                ReadThenWrite(std::tie(UserTradeInfo, DailyTradeLimitLeft), [&](auto& trades, int& left) {
                  answer.Read("tradeDataList", trades);
                  answer.Read("dailyLimitLeft", left);
                });
                // The gems come off as the answer reports them, whatever isEndWithGem asked for;
                // with no usedGem the balance stays the same.
                Inventory.Gem -= gems;
                Inventory.Gold += gold;
                Inventory.TradeToken += tokens;
                // The team is emptied before the list is rebuilt, so that the returned heroes no
                // longer count as away.
                TradeTeamOf(slotNumber) = {};
                ListTradersAway();
                onSuccess(gold, tokens);
              });
}

}  // namespace lk
