#pragma once

#include "core/ui/ui_popup.h"
#include "screens/common/ranking_row.h"

namespace lk {

// The season's champion ranking, with the player's own rank and score.
class UIPopupChampionArenaLeaderboard : public UIPopup {
  OBJECT(UIPopupChampionArenaLeaderboard, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(int myRank, int myScore);
  void Refresh() override;
  void FocusItems();

 private:
  Ref<Text> titleText, myScoreValueText, myRankText, myNameText;
  Ref<Widget> championArenaRankingListParentTransform;
  Template<RankingRow> listItemChampionArenaRankingPrefab{{"ListItemChampionArenaRanking"}};
};

}  // namespace lk
