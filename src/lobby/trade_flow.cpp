/*
 * Runs trades from the refreshed list through the choice of ingredients to the start and the
 * finish. The choice is kept in the gateway as a list and a running total, which are cleared and
 * changed together. Starting and finishing are reported to the backend, and the popups follow its
 * answer.
 */
#include "lobby/flow.h"
#include "screens/heroes_shop_account/deploy/ui_popup_deploy.h"
#include "screens/modes_guild/mine_trade/ui_popup_ingredient.h"
#include "screens/modes_guild/mine_trade/ui_popup_trade.h"

namespace lk {

BIND(OutgameController, uiPopupTrade, uiPopupIngredient, uiPopupTradeReward);

void OutgameController::ShowTradePopup() {
  RefreshTrade([this] {
    uiPopupTrade->Open();
    uiViewOutgameMain->HideMainMenu(false);
  });
}

void OutgameController::RefreshTrade(Action onSuccess) {
  Gateway().RefreshTrade(true, Covered(std::move(onSuccess)), Failed());
}

void OutgameController::RefreshTradeBackground() {
  // No failure callback is given here, whereas RefreshTrade passes Failed(). A success redraws
  // only the left bar and opens nothing.
  Gateway().RefreshTrade(true, Guard([this] { uiViewOutgameMain->RefreshLeftVerticalbar2(); }), {});
}

void OutgameController::RefreshTradeRegionInfo(const std::string& regionId) {
  uiPopupTrade->RefreshTradeRegionInfo(regionId);
}

void OutgameController::ShowIngredientInventoryPopup(const std::string& regionId, int slotNumber, int tier,
                                                     int maxIngredientCount, int ingredientPerTokenReward,
                                                     int selectedRegionLimitLevel) {
  // The choice outlives the popup, as it is kept in the gateway, so it is emptied before each
  // opening.
  ClearSelectedIngredient();
  uiPopupIngredient->OpenWithValues(regionId, slotNumber, tier, maxIngredientCount, ingredientPerTokenReward,
                                    selectedRegionLimitLevel);
}

void OutgameController::ClearSelectedIngredient() {
  Gateway().SelectedIngredientList.clear();
  Gateway().TotalSelectedIngredientCount = 0;
}

void OutgameController::AddIngredientForTrade(const std::string& itemId, int count) {
  AddCount(Gateway().SelectedIngredientList, itemId, count);
  // The count may be negative, as SubIngredientForTrade comes through here too, so an entry that
  // falls to 0 is dropped. With 3 chosen, taking away 5 is cut to 3: the entry goes, and the total
  // falls by 3.
  std::erase_if(Gateway().SelectedIngredientList, [](const IngredientModel& entry) { return entry.Count < 1; });
  Gateway().TotalSelectedIngredientCount += count;
  uiPopupIngredient->RefreshBottomInfo();
}

void OutgameController::SubIngredientForTrade(const std::string& itemId, int count) {
  // No more than was chosen, so that the total stays the sum of the choice and never goes below 0.
  AddIngredientForTrade(itemId, -std::min(count, CountOf(Gateway().SelectedIngredientList, itemId)));
}

void OutgameController::TradeStart(int convertedRegionId, int slotNumber) {
  const auto closeChoices = [this] {
    uiPopupIngredient->Close();
    uiPopupDeploy->Close();
  };
  const auto onStarted = [=, this] {
    closeChoices();
    uiPopupTrade->Refresh();
  };
  // A refusal closes the same two popups as a success but does not refresh the trade popup. Two
  // reasons have a message of their own, and any other gets the general one.
  const auto onRefused = Guard([=, this](const std::string& reason) {
    HideLoading();
    closeChoices();
    Alert(reason == "exceeded_daily_limit" ? "message_dungeon_start_fail_exceeded_daily_limit"
          : reason == "trade_over_limit"   ? "message_trade_over_limit"
                                           : "message_etc");
  });
  // Region 3 is reported as "trade_03".
  Gateway().ReportTradeStart(Format("trade_0{0}", convertedRegionId), slotNumber, Covered(onStarted), onRefused);
}

void OutgameController::TradeFinish(int slotNumber, bool isEndWithGem) {
  const auto onFinished = [this](int gold, int tokens) {
    uiPopupTradeReward->OpenWithValues(gold, tokens);
    uiPopupTrade->Refresh();
  };
  Gateway().ReportTradeFinish(slotNumber, isEndWithGem, Covered(onFinished), Failed());
}

}  // namespace lk
