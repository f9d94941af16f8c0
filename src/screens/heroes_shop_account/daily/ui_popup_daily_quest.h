/*
 * Declares the daily quest popup and its two kinds of row, the quest itself and the closing line
 * with the reset time. Both rows are made from templates and filled through UpdateEntity.
 */
#pragma once

#include "core/records/rewards.h"
#include "core/ui/ui_popup.h"

namespace lk {

class ButtonRestrictor;
class Image;
class Scroll;
class Slider;
class Text;

class ListItemDailyQuest : public Widget {
  OBJECT(ListItemDailyQuest, Widget);

  // Must run before either click handler, since it sets the quest id that they send.
  void UpdateEntity(const DailyQuestModel& quest);
  void OnCompleteClicked();
  void OnInProgressClicked();

 private:
  Ref<Image> questIcon;
  Ref<Text> questTitleText, questProgressValueText, itemCountText;
  Ref<Slider> questProgressSlider;
  // Only one of the two shows: goodsIcon for a reward found in goodsIconList's kinds,
  // skipTicketIcon for any other.
  Ref<Image> goodsIcon, skipTicketIcon;
  std::vector<Sprite> goodsIconList;  // Gold, guild tokens, arena tokens.
  Ref<ButtonRestrictor> buttonRestrictor;
  Ref<Node> completeButton, uncompleteButton, completePanel;
  std::string questId;
};

class ListItemDailyQuestResetTimeText : public Widget {
  OBJECT(ListItemDailyQuestResetTimeText, Widget);

  void UpdateEntity(const std::string& text);

 private:
  Ref<Text> dailyQuestRestTimeInfoText;
};

class UIPopupDailyQuest : public UIPopup {
  OBJECT(UIPopupDailyQuest, UIPopup);

  void Open() override;
  void Refresh() override;
  void Close() override;
  void OnCompleteAllButtonClicked();

 private:
  // Here the two buttons concern all quests together, unlike those of the same names in a row.
  Ref<Node> listParentTransform, completeButton, uncompleteButton;
  Ref<Scroll> scrollRect;
  Template<ListItemDailyQuest> listItemDailyQuestPrefab;
  Template<ListItemDailyQuestResetTimeText> dailyQuestRestTimeInfoPrefab;
};

}  // namespace lk
