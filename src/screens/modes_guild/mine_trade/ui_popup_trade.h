/*
 * Declares a popup that lists trade regions, the button cell used for a region in that list, and a
 * second popup that shows the gold and token amounts paid. The trade popup holds the id of the
 * selected region and a cell holds its own, so that a cell can be told the selection and light up
 * by itself. The reward popup takes its amounts at opening.
 */
#pragma once

#include "core/ui/ui_popup.h"
#include "engine/ui/controls.h"

namespace lk {

// Forward declarations do here, since the popup holds both types only through Ref.
class Figure;
class TeamRow;

class ListItemTradeRegion : public Button {
  OBJECT(ListItemTradeRegion, Button);

  void UpdateEntity(const std::string& id, int leftMinute, int unlockLevel, bool isLocked, bool isProgress,
                    bool isCompleted);
  // Lights the cell up if it is this region's.
  void MarkSelected(std::string_view selectedId);
  void OnRegionClicked();

 private:
  Ref<Text> regionNameText, leftTimeText, unlockInfoText;
  Ref<Image> background, backgroundImage;
  std::vector<Sprite> backgroundList;
  Ref<Node> lockPanel, progressPanel, completedPanel, selectedFrame;
  std::string regionId;
};

// The trade regions, with the terms of the selected one and the team that is there.
class UIPopupTrade : public UIPopup {
  OBJECT(UIPopupTrade, UIPopup);

  void Open() override;
  void Close() override;
  void Refresh() override;
  void RefreshTradeRegionInfo(const std::string& regionId);
  void OnInfoButtonClicked();
  void OnTradeReadyButtonClicked();
  // Ends the trade with the gem flag off.
  void OnTradeFinishButtonClicked() { Finish(false); }
  void OnTradeFinishWithGemButtonClicked();

 private:
  void Finish(bool isEndWithGem);

  Ref<Widget> tradeRegionListParentTransform;
  Template<ListItemTradeRegion> listItemTradeRegionPrefab;
  Ref<Text> leftTradeText, regionNameText, regionInfoText, tradeFinishWithGemButtonText;
  Ref<Image> regionPicture;
  std::vector<Ref<Figure>> travellers;
  Ref<TeamRow> tradeTeamList;
  Ref<Button> tradeReadyButton, tradeFinishWithGemButton, tradeFinishButton;
  std::string selectedRegionId;
};

// What a finished expedition paid.
class UIPopupTradeReward : public UIPopup {
  OBJECT(UIPopupTradeReward, UIPopup);

  // A plain open has no amounts to show, so it only warns; callers use OpenWithValues.
  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(int gold, int token);
  void Close() override;

 private:
  Ref<Text> goldRewardAmountText, tokenRewardAmountText;
};

}  // namespace lk
