#pragma once

#include "core/records/rivals.h"
#include "core/ui/ui_popup.h"

namespace lk {

class Text;

class ListItemChampionBattleData : public Widget {
  OBJECT(ListItemChampionBattleData, Widget);

  // `timeStamp` is in hours.
  void UpdateEntity(const std::string& name, int timeStamp, int scoreChangeValue, bool isWin, bool isDefense,
                    bool isCurrentSeason);

 private:
  Ref<Text> nameText, battleResultText, scoreChangeText, timeText;
  std::vector<Ref<Node>> changeIconList;         // Down, up.
  std::vector<Ref<Node>> battleTypeIconList;     // Defence, attack.
  std::vector<Color> battleResultTextColorList;  // Win, loss.
  Ref<Node> pastSeasonPanel;
};

// The player's champion series, attacks and defences, with the newest at the bottom.
class UIPopupChampionArenaDefenceResult : public UIPopup {
  OBJECT(UIPopupChampionArenaDefenceResult, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(std::vector<ChampionArenaLogModel> record);
  void Refresh() override;
  void FocusItems();

 private:
  Ref<Widget> battleDataListParentTransform;
  Ref<Node> emptyNotice;
  Template<ListItemChampionBattleData> listItemChampionBattleDataPrefab;
  std::vector<ChampionArenaLogModel> championArenaBattleRecord;
};

}  // namespace lk
