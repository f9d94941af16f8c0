#pragma once

#include "core/records/mine_trade.h"
#include "core/ui/ui_popup.h"

namespace lk {

class Figure;
class MineBattleLog;
class TeamRow;
class Text;

// A team that holds a place on the next floor.
class ListItemMineOpponents : public Widget {
  OBJECT(ListItemMineOpponents, Widget);

  // Null, or an opponent without heroes, covers the card, which then cannot be challenged. Null changes nothing else.
  void UpdateEntity(int ownTeamNumber, const MineBattleOpponentModel* opponent);
  void OnChallengebuttonClicked();

 private:
  Ref<Node> nonExistenceCover;
  Ref<Text> teamNumberText, nameText, powerText;
  Ref<Image> floorPicture;
  Ref<Figure> leader;
  Ref<TeamRow> defenceTeamList;
  int teamNumber = 0;
  MineBattleOpponentModel opponentModel;
};

// Where the player picks whom a mine team attacks.
class UIPopupMineDetail : public UIPopup {
  OBJECT(UIPopupMineDetail, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(int number);
  void Refresh() override;
  void RefreshBattelLog();
  void RefreshOpponentList();
  void RefreshMineCooldownInformation();
  void OnRefreshOpponentButtonClicked();

 private:
  // Null for a team that the cached mines do not hold; a name logs that.
  const MineModel* Mine(std::string_view name = {}) const;

  int teamNumber = 1;
  Ref<Text> titleText, powerText, availabilityInfoText;
  Ref<TeamRow> ownTeam;
  Ref<MineBattleLog> battleLog;
  std::vector<Ref<ListItemMineOpponents>> opponentList;
};

}  // namespace lk
