#pragma once

#include "core/records/mine_trade.h"
#include "engine/ui/widget.h"

namespace lk {

class Scroll;
class Text;

// One battle of a mine team or, without a name, an advance that needed none.
class ListItemMineBattleData : public Widget {
  OBJECT(ListItemMineBattleData, Widget);

  void UpdateEntity(int timeStamp, const std::string& memberName, int floorNumber, bool isWin, bool isDefence);

 private:
  Ref<Text> timeText, floorChangeInfoText;
  OptionalRef<Text> nameText, battleResultText;
  OptionalRef<Node> attackMark, defenceMark;
  std::vector<Color> battleResultTextColorList;     // Won, lost.
  std::vector<Color> floorChangeInfoTextColorList;  // A floor gained, a floor lost, neither.
};

// A mine team's battles, scrolled to the latest.
class MineBattleLog : public Widget {
  OBJECT(MineBattleLog, Widget);

  void Show(const std::vector<MineBattleLogModel>& log);

 private:
  Ref<Scroll> scroll;
  Ref<Widget> listItemMineBattleDataParentTransform, emptyNote;
  Template<ListItemMineBattleData> listItemMineBattleDataPrefab, listItemMineBattleDataSimplePrefab;
};

}  // namespace lk
