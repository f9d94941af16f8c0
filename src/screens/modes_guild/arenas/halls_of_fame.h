#pragma once

#include "core/ui/ui_popup.h"
#include "screens/common/ranking_row.h"

namespace lk {

// A hall draws what is cached at once, and again when fresh boards have come.
class HallOfFame : public UIPopup {
  OBJECT(HallOfFame, UIPopup);

  void Open() override;
  void HideLoading();

 protected:
  virtual void LoadBoards() = 0;

  Ref<Text> titleText;

 private:
  Routine Blink();

  Ref<Node> loadingImage;
  Ref<Text> blinkText;
  RoutineHandle blinking_;
};

// The server's best ratings and strongest hero collections.
class UIPopupHallOfFame : public HallOfFame {
  OBJECT(UIPopupHallOfFame, HallOfFame);

  void Refresh() override;

 private:
  void LoadBoards() override;

  Ref<Widget> hallOfFameArenaRankingsList, hallOfFameTotalPowerList;
  Template<RankingRow> listItemHallOfFameArenaRankingsPrefab{{"ListItemHallOfFame"}};
  Template<RankingRow> listItemHallOfFameTotalPowerPrefab{{"ListItemHallOfFamePower"}};
  std::vector<Ref<Node>> myInfoList;
  std::vector<Ref<Text>> myNameTextList;
  Ref<Text> myArenaRankingText, myTotalPowerText;
};

// The server's best guilds.
class UIPopupHallOfFame2 : public HallOfFame {
  OBJECT(UIPopupHallOfFame2, HallOfFame);

  void Refresh() override;

 private:
  void LoadBoards() override;

  Ref<Widget> hallOfFameGuildArenaRankingsList;
  Template<RankingRow> listItemHallOfFameGuildArenaRankingsPrefab{{"ListItemHallOfFameGuild"}};
};

}  // namespace lk
