/*
 * Runs the trade screen, with its regions, the details of the selected one and the expedition
 * there, and the popup that shows the reward. Refresh rebuilds the region cells from the balance
 * table and the player's trades, then selects a region through RefreshTradeRegionInfo, which fills
 * the rest. The button handlers look the region or trade up again by selectedRegionId, so they
 * work on the cache as it is at the click. Each expedition slot carries the id of its region, or
 * kFreeTradeRegion while it has none.
 */
#include "screens/modes_guild/mine_trade/ui_popup_trade.h"

#include "base/lists.h"
#include "base/log.h"
#include "core/balance/mine_trade_rules.h"
#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/common/list_item_slot.h"
#include "screens/modes_guild/mine_trade/mine_trade_rules.h"

namespace lk {
namespace {

template <class Row>
const Row* ForRegion(const std::vector<Row>& rows, std::string_view regionId) {
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.RegionId == regionId; });
  return found == rows.end() ? nullptr : &*found;
}

const std::vector<TradeRegionInfoModel>& Regions() { return Gateway().TradeRegionBalanceInfo.TradeRegionInfoList; }

// Null means that no slot is assigned to the region. Asked for kFreeTradeRegion, it finds a free
// slot instead.
const TradeDataModel* TradeIn(std::string_view regionId) { return ForRegion(Gateway().UserTradeInfo, regionId); }

// Each market lies in the land of the keep with its number.
Sprite RegionPicture(std::string_view regionId) {
  return Sprite::Load(Format("Places/Dungeon_{0:D2}", LastDigit(regionId)));
}

}  // namespace

BIND(ListItemTradeRegion, regionNameText, leftTimeText, unlockInfoText, background, backgroundImage, backgroundList,
     lockPanel, progressPanel, completedPanel, selectedFrame, OnRegionClicked);

void ListItemTradeRegion::UpdateEntity(const std::string& id, int leftMinute, int unlockLevel, bool isLocked,
                                       bool isProgress, bool isCompleted) {
  regionId = id;
  enabled = !isLocked;
  // Backgrounds are listed from the first region on, so "trade_01" takes entry 0. If the entry is
  // missing, the cell keeps the background it has.
  if (const Sprite* picture = EntryAt(backgroundList, LastDigit(id) - 1, "the trade regions' backgroundList")) {
    background->SetSprite(*picture);
  }
  backgroundImage->SetSprite(RegionPicture(id));
  regionNameText->SetText(EntityText(id));
  unlockInfoText->SetText(UiText("trade_unlock_info", unlockLevel));
  leftTimeText->SetText(UiText("time_mins", leftMinute));
  lockPanel->SetActive(isLocked);
  // The lock outranks the other two panels, so a locked region shows neither progress nor
  // completion.
  progressPanel->SetActive(!isLocked && isProgress);
  completedPanel->SetActive(!isLocked && isCompleted);
}

void ListItemTradeRegion::MarkSelected(std::string_view selectedId) {
  selectedFrame->SetActive(selectedId == regionId);
}

void ListItemTradeRegion::OnRegionClicked() { Lobby().RefreshTradeRegionInfo(regionId); }

BIND(UIPopupTrade, tradeRegionListParentTransform, listItemTradeRegionPrefab, leftTradeText, regionNameText,
     regionInfoText, tradeFinishWithGemButtonText, regionPicture, travellers, tradeTeamList, tradeReadyButton,
     tradeFinishWithGemButton, tradeFinishButton, OnInfoButtonClicked, OnTradeReadyButtonClicked,
     OnTradeFinishButtonClicked, OnTradeFinishWithGemButtonClicked);

void UIPopupTrade::Open() {
  Base::Open();
  Refresh();
}

void UIPopupTrade::Close() {
  if (TryClose()) Lobby().uiViewOutgameMain->ShowMainMenu();
}

void UIPopupTrade::Refresh() {
  const ServerNetworkManager& cache = Gateway();
  leftTradeText->SetText(UiText("trade_availability_info_now", cache.DailyTradeLimitLeft, kDailyTradeCount));
  tradeRegionListParentTransform->Clear();
  // Finishing times are compared in minutes, so the clock's seconds are brought to minutes first.
  const int minute = static_cast<int>(Clock::NowSeconds() / kSecondsPerMinute);
  for (const TradeRegionInfoModel& region : Regions()) {
    const TradeDataModel* trade = TradeIn(region.RegionId);
    const bool isAway = trade && trade->IsDeployed;
    tradeRegionListParentTransform->Add(listItemTradeRegionPrefab)
        .UpdateEntity(region.RegionId, isAway ? TradeMinutesLeft(trade->FinishTimestamp, minute) : 0,
                      region.UnlockLevel, cache.User.Level < region.UnlockLevel, isAway && !trade->IsCompleted,
                      isAway && trade->IsCompleted);
  }
  // The first slot decides the selection. If it is free, its id is no region of the table, and
  // RefreshTradeRegionInfo turns it into "trade_01".
  if (!cache.UserTradeInfo.empty()) return RefreshTradeRegionInfo(cache.UserTradeInfo[0].RegionId);
  const TradeRegionInfoModel* first = EntryAt(Regions(), 0, "the trade region table");
  // An empty table selects the empty id, which blanks the details without a warning.
  RefreshTradeRegionInfo(first ? first->RegionId : "");
}

void UIPopupTrade::RefreshTradeRegionInfo(const std::string& regionId) {
  selectedRegionId = regionId == kFreeTradeRegion ? "trade_01" : regionId;
  // Needs the cells to exist already, which is why Refresh builds them before it selects a region.
  for (const auto& cell : tradeRegionListParentTransform->Children<ListItemTradeRegion>())
    cell->MarkSelected(selectedRegionId);
  const TradeRegionInfoModel* region = ForRegion(Regions(), selectedRegionId);
  if (region) {
    regionPicture->SetSprite(RegionPicture(selectedRegionId));
    regionNameText->SetText(EntityText(selectedRegionId));
    regionInfoText->SetText(UiText("desc_trade_region", region->TradeTime / kSecondsPerHour, region->GoldReward,
                                   region->IngredientPerToken, region->IngredientTier));
    tradeFinishWithGemButtonText->SetText(UiText("button_directly_completed", region->FinishGemPrice));
  } else {
    // A region that the table lacks keeps nothing of the one shown before.
    if (!selectedRegionId.empty()) LogWarning("The trade region table has no row for " + selectedRegionId);
    regionPicture->SetSprite({});
    regionNameText->SetText("");
    regionInfoText->SetText("");
    tradeFinishWithGemButtonText->SetText("");
  }

  const TradeDataModel* trade = TradeIn(selectedRegionId);
  // One of three buttons shows: ready without a trade, finish with gems while it is not completed,
  // and finish once it is.
  tradeReadyButton->SetActive(!trade);
  // Setting out also takes a region the table knows and at least one trade left for the day.
  tradeReadyButton->interactable = region && Gateway().DailyTradeLimitLeft >= 1;
  tradeFinishWithGemButton->SetActive(trade && !trade->IsCompleted);
  tradeFinishButton->SetActive(trade && trade->IsCompleted);

  // Without a trade the team is empty, which clears the team row and leaves the figures without
  // heroes.
  const HeroList team = trade ? Gateway().TradeTeamOf(trade->SlotNumber).ToCharacterInstanceModelList() : HeroList();
  tradeTeamList->ShowOwn(team);
  for (size_t i = 0; i < travellers.size(); ++i) {
    // Heroes fill the figures from the back: with five figures, the first hero takes index 4 and
    // the second index 3. Figures left over get an empty id, and heroes beyond the last figure are
    // not shown.
    Figure& figure = *travellers[travellers.size() - 1 - i];
    const std::string id = i < team.size() ? team[i]->CharacterId : "";
    if (!ShowOff(figure, id)) continue;
    const CharacterVisualInfoModel& visual = *Balance().GetCharacterVisual(id);
    // A hero's id comes only from the team of an existing trade, so `trade` is not null for it.
    // Travellers walk until the trade is completed.
    figure.Show(id, trade->IsCompleted ? visual.ClearAnimation : visual.MoveAnimation);
  }
}

void UIPopupTrade::OnInfoButtonClicked() { Lobby().ShowGenericInfo(UiText("message_trade_info")); }

void UIPopupTrade::OnTradeReadyButtonClicked() {
  const TradeRegionInfoModel* region = ForRegion(Regions(), selectedRegionId);
  if (!region) return;
  // With no free slot in the cache the call falls back on slot 1. If that slot is deployed,
  // PrepareTeam in the ingredient popup provides for its team to be put back after the editing.
  const TradeDataModel* freeSlot = TradeIn(kFreeTradeRegion);
  Lobby().ShowIngredientInventoryPopup(region->RegionId, freeSlot ? freeSlot->SlotNumber : 1, region->IngredientTier,
                                       region->MaxIngredientCount, region->IngredientPerToken, region->UnlockLevel);
}

void UIPopupTrade::OnTradeFinishWithGemButtonClicked() {
  const TradeRegionInfoModel* region = ForRegion(Regions(), selectedRegionId);
  if (!region) return;
  const auto onAccept = Guard([this, price = region->FinishGemPrice] {
    // The gems are checked when the player accepts, not when the question appears, so gems spent
    // or gained in between count.
    if (Lobby().CanPay(Gateway().Inventory.Gem, price, "message_not_enough_gem")) Finish(true);
  });
  UIManager::Instance()->ShowAlert(UiText("message_confirm_trade_finish", region->FinishGemPrice), onAccept, [] {});
}

void UIPopupTrade::Finish(bool isEndWithGem) {
  // Looks the trade up anew and does nothing if the region no longer has one.
  if (const TradeDataModel* trade = TradeIn(selectedRegionId)) Lobby().TradeFinish(trade->SlotNumber, isEndWithGem);
}

BIND(UIPopupTradeReward, goldRewardAmountText, tokenRewardAmountText);

// Takes the amounts as given and reads nothing from the cache.
void UIPopupTradeReward::OpenWithValues(int gold, int token) {
  Base::Open();
  goldRewardAmountText->SetNumber(gold);
  tokenRewardAmountText->SetNumber(token);
  SoundManager::PlayEffect("Reward");
}

void UIPopupTradeReward::Close() {
  // The main view is refreshed once the popup has really closed.
  if (TryClose()) Lobby().RefreshMainView();
}

}  // namespace lk
