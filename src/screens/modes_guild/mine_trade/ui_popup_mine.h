#pragma once

#include "core/ui/ui_popup.h"
#include "screens/modes_guild/mine_trade/mine_trade_rules.h"

namespace lk {

class ListItemMineFloor;
class ListItemMineTeam;
class Text;

// The mine's floors and the player's four teams. Between refreshes it counts their gems up by itself.
class UIPopupMine : public UIPopup {
  OBJECT(UIPopupMine, UIPopup);

  void Open() override;
  void Close() override;
  void Refresh() override;
  void RefreshFloors();
  void ForceFullRefresh();
  void OnInfoButtonClicked();

 private:
  void Update() override;
  void Refetch(bool stampThrottle);

  std::vector<Ref<ListItemMineTeam>> mineTeamList;
  Ref<Widget> mineFloorParent;
  Template<ListItemMineFloor> listItemMineFloor;
  Ref<Text> mineTotalGemText;
  bool needUpdateCollectedGems = false;
  GemTick gemTick;
};

}  // namespace lk
