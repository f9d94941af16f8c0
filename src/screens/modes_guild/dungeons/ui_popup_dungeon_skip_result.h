/*
 * Declares the sweep popup and the two kinds of cell nested in it: the popup adds a row for each
 * play, and a row adds a cell for each reward. The popup has to be opened through OpenWithValues,
 * as plain Open only calls WarnNeedsValues.
 */
#pragma once

#include "core/ui/ui_popup.h"
#include "screens/modes_guild/dungeons/dungeon_outcome.h"

namespace lk {

class AudioSource;
class Text;

class ListItemDungeonSkipReward : public Widget {
  OBJECT(ListItemDungeonSkipReward, Widget);

  void UpdateEntity(const std::string& id, int count);

 private:
  Ref<Image> icon;
  Ref<Text> itemCountText;
};

// One play of a sweep.
class ListItemDungeonSkipResult : public Widget {
  OBJECT(ListItemDungeonSkipResult, Widget);

  // The potion counts are passed apart from the play and default to zero, which leaves their cells
  // out.
  void UpdateEntity(int roundIndex, const DungeonSkipRewardModel& play, int rewardBigPotion = 0,
                    int rewardNormalPotion = 0, int rewardSmallPotion = 0);

 private:
  Ref<Text> roundText, expRewardText;
  Ref<Widget> listParentTransform;
  Template<ListItemDungeonSkipReward> listItemDungeonSkipRewardPrefab;
};

// What a sweep paid, in all and play by play.
class UIPopupDungeonSkipResult : public UIPopup {
  OBJECT(UIPopupDungeonSkipResult, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const SweepOutcome& outcome);
  void OnOpen() override;
  void Refresh() override;

 private:
  Ref<AudioSource> audioSource;
  Ref<Widget> listParentTransform;
  Template<ListItemDungeonSkipResult> listItemDungeonSkipResultPrefab;
  Ref<Text> bigPotionCountText, normalPotionCountText, smallPotionCountText, rewardTotalExpText, rewardTotalGoldText;
  // A copy, so that Refresh can rebuild the rows after the caller's outcome is gone.
  SweepOutcome outcome_;
};

}  // namespace lk
