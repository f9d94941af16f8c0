/*
 * Declares the adventure group popup and the cell for one hero in its list. The popup creates the
 * cells from a template and fills each through UpdateEntity; after that a cell acts by itself,
 * passing its stored id to Lobby() when pressed.
 */
#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Button;
class Scroll;
class Slider;
class Text;
class UpgradeGlow;

// One hero's mastery points, and the reward for all of them.
class ListItemCharacterMaster : public Widget {
  OBJECT(ListItemCharacterMaster, Widget);

  // Level and rank count towards the points shown, and isMastered overrides them with a full bar.
  void UpdateEntity(const std::string& id, int level, int rank, bool isOwned, bool isMastered);
  void OnCharaterButtonClicked();
  void OnRequestRewardButtonClicked();

 private:
  Ref<Image> backgroundImage, thumbnailImage;
  Color lockedTint;
  Ref<Text> expText;
  std::vector<Ref<Text>> rewardTextList;
  Ref<Slider> expSlider;
  Ref<Widget> requestRewardButtonBackground, disableRequestRewardButtoBackground;
  // One of the two buttons is active for a hero still short of mastery or ready to claim;
  // masterPanel covers them once the reward is taken.
  Ref<Node> requestRewardButton, disableRequestRewardButton, masterPanel;
  std::vector<Sprite> backgroundSpriteList, buttonSpriteList;  // Owned, not owned.
  std::string characterId;
};

class UIPopupAdventureGroup : public UIPopup {
  OBJECT(UIPopupAdventureGroup, UIPopup);

  void Open() override;
  // Second half of opening: Open locks the list's scrolling and this unlocks it.
  void OnOpen() override;
  void Refresh() override;
  void Close() override;
  void OnAdventureGroupInfoButtonClicked();
  void OnAdventureGroupRankUpButtonClicked();

 private:
  void RefreshGroup();
  void RefreshMastery();

  Ref<Image> rankBackground;
  // Index 0 is for a group without a level.
  std::vector<Sprite> rankBackgroundList;  // By level; the last serves all above it.
  Ref<Text> rankValueText, expText, buffValueText;
  Ref<Slider> expSlider;
  Ref<Button> rankUpButton;
  Ref<UpgradeGlow> rankGlow;
  std::vector<Color> buffValueTextColorList;  // Without a level, with one.
  std::vector<Ref<Node>> buffArrowIconList;
  Ref<Widget> characterMasterListParentTransform;
  Template<ListItemCharacterMaster> listItemCharacterMasterPrefab;
  Ref<Scroll> characterMasterRect;
};

}  // namespace lk
