/*
 * Runs the mine screen: the team cards, the floor list and the total digging speed. Refresh
 * redraws everything from the cache and arms the gem counter; Update then advances the cached gems
 * once a second and repaints the cards. When a team's time runs out, Refetch stops the counter and
 * asks the lobby for the mine again.
 */
#include "screens/modes_guild/mine_trade/ui_popup_mine.h"

#include "lobby/flow.h"
#include "screens/modes_guild/mine_trade/list_item_mine_floor.h"
#include "screens/modes_guild/mine_trade/list_item_mine_team.h"
#include "screens/modes_guild/mine_trade/mine_trade_rules.h"

namespace lk {

BIND(UIPopupMine, mineTeamList, mineFloorParent, listItemMineFloor, mineTotalGemText, ForceFullRefresh,
     OnInfoButtonClicked);

void UIPopupMine::Open() {
  Base::Open();
  Refresh();
  Lobby().ShowDialogue("mine_01");
  Preferences::SetInt("is_mine_played", 1);
}

void UIPopupMine::Close() {
  // If the popup refuses to close, the main menu must not appear behind it.
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
}

void UIPopupMine::Refresh() {
  int teamNumber = 0;
  // Cards have no number of their own beforehand; their place in the list gives it, the first
  // being team 1.
  for (const auto& card : mineTeamList) card->UpdateEntity(++teamNumber);
  float speed = 0;
  // Idle and finished teams add nothing to the total speed.
  for (const MineModel& mine : Gateway().MineList) speed += IsDigging(mine) ? mine.RewardRate : 0;
  mineTotalGemText->SetText(UiText("mine_speed_total", speed));
  RefreshFloors();
  needUpdateCollectedGems = true;
  gemTick.Restart();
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
  switch (gemTick.Advance(Time().delta, Gateway().MineList)) {
    case GemTick::Step::Wait: return;
    // Leaves without repainting the cards, since they are to be redrawn from fresh data.
    case GemTick::Step::RanOut: return Refetch(false);
    case GemTick::Step::Tick: break;
  }
  int teamNumber = 0;
  for (const auto& card : mineTeamList) card->RefreshCollectedGems(++teamNumber);
}

void UIPopupMine::Refetch(bool stampThrottle) {
  // Stops the ticks until the next Refresh sets the flag again; otherwise the counter would run on
  // while the new data is awaited.
  needUpdateCollectedGems = false;
  gemTick.Restart();
  Lobby().ShowMinePopup(stampThrottle);
}

}  // namespace lk
