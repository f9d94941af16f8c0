#include "screens/modes_guild/mine_trade/ui_popup_mine.h"

#include "lobby/flow.h"
#include "screens/modes_guild/mine_trade/list_item_mine_floor.h"
#include "screens/modes_guild/mine_trade/list_item_mine_team.h"

namespace lk {
namespace {

bool IsDigging(const MineModel& mine) { return mine.IsDeployed && !mine.IsCompleted; }

}  // namespace

BIND(UIPopupMine, mineTeamList, mineFloorParent, listItemMineFloor, mineTotalGemText, ForceFullRefresh,
     OnInfoButtonClicked);

void UIPopupMine::Open() {
  Base::Open();
  Refresh();
  Lobby().ShowDialogue("mine_01");
  Preferences::SetInt("is_mine_played", 1);
}

void UIPopupMine::Close() {
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
}

void UIPopupMine::Refresh() {
  int teamNumber = 0;
  for (const auto& card : mineTeamList) card->UpdateEntity(++teamNumber);
  float speed = 0;
  for (const MineModel& mine : Gateway().MineList) speed += IsDigging(mine) ? mine.RewardRate : 0;
  mineTotalGemText->SetText(UiText("mine_speed_total", speed));
  RefreshFloors();
  needUpdateCollectedGems = true;
  totalPassed = 0;
}

void UIPopupMine::RefreshFloors() {
  mineFloorParent->Clear();
  for (const MineFloorModel& floor : Gateway().MineFloorList) {
    mineFloorParent->Add(listItemMineFloor)
        .UpdateEntity(floor.Floor, floor.CurrentTeamNumber, floor.MaxAllowedTeamNumber, floor.CurrentMyTeamList,
                      floor.CompleteInfoList);
  }
}

void UIPopupMine::ForceFullRefresh() {
  if (!Lobby().IsMineThrottled("network_cooldown")) Refetch(true);
}

void UIPopupMine::OnInfoButtonClicked() { Lobby().ShowGenericInfo(UiText("message_mine_info")); }

void UIPopupMine::Update() {
  if (!needUpdateCollectedGems || !IsOpen()) return;
  passed += Time().delta;
  totalPassed += Time().delta;
  if (passed < 1) return;
  passed = 0;

  bool hasRunOut = false;
  for (MineModel& mine : Gateway().MineList) {
    if (!IsDigging(mine)) continue;
    mine.CollectedGems += mine.RewardRate / kSecondsPerHour;
    hasRunOut |= static_cast<int>(totalPassed) >= mine.MinutesLeft * kSecondsPerMinute;
  }
  if (hasRunOut) return Refetch(false);
  int teamNumber = 0;
  for (const auto& card : mineTeamList) card->RefreshCollectedGems(++teamNumber);
}

void UIPopupMine::Refetch(bool stampThrottle) {
  needUpdateCollectedGems = false;
  totalPassed = 0;
  Lobby().ShowMinePopup(stampThrottle);
}

}  // namespace lk
