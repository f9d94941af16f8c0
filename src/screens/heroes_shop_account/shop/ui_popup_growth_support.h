/*
 * Declares the growth reward popup and its rows: the popup builds the rows from a template, and
 * each row handles its own two claim buttons.
 */
#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

// One reward level, with a column for each of the two growth packages.
class ListItemGrowthSupportReward : public Widget {
  OBJECT(ListItemGrowthSupportReward, Widget);

  void UpdateEntity(int level);
  void OnGrowthReward1GainButtonClicked() { Gain(1); }
  void OnGrowthReward2GainButtonClicked() { Gain(2); }

 private:
  void ShowAmounts();
  void Gain(int packageNumber);

  // Set by UpdateEntity and sent with a claim, so a row must be filled before its buttons work.
  int requireLevel = 0;
  Ref<class Text> requireLevelText, gemAmountText, potionAmountText, wingAmountText, goldAmountText,
      summonStoneAmountText;
  // By column, each with at least two entries.
  std::vector<Ref<Node>> lockButtonList, gainButtonList, gainedButtonList;
};

class UIPopupGrowthSupport : public UIPopup {
  OBJECT(UIPopupGrowthSupport, UIPopup);

  void Open() override;
  void Refresh() override;

 private:
  Ref<Widget> growthSupportRewardListParentTransform;
  Template<ListItemGrowthSupportReward> listItemGrowthSupportRewardPrefab;
  std::vector<Ref<Node>> notOwnedList;  // By package.
};

}  // namespace lk
