#pragma once

#include "core/ui/ui_popup.h"
#include "screens/modes_guild/dungeons/dungeon_outcome.h"

namespace lk {

class Button;
class ListItemDungeonReward;
class Text;
class Toggle;

// What a cleared floor paid, with the choice to play it again, by hand or for as long as the feathers last.
class UIPopupDungeonRewardResult : public UIPopup {
  OBJECT(UIPopupDungeonRewardResult, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const DungeonOutcome& outcome);
  void Refresh() override;
  void Close() override;
  void AutoRetry();
  void OnRetryButtonClicked();
  void OnAutoRetryToggle();

 private:
  bool HasFeathers() const;
  void RefreshButtons();
  Routine RetryAfterWait();

  Ref<Image> scenery;
  Ref<Widget> rewardItemListParentTransform, autoRetryObject;
  Template<ListItemDungeonReward> listItemRewardItemPrefab;
  Ref<Text> resultText, retryCostText, featherText;
  Ref<Button> retryButton, exitButton;
  Ref<Toggle> autoRetryToggle;
  DungeonOutcome outcome_;
  bool isRetrying = false;
  int requiredFeathers = 0;
};

}  // namespace lk
