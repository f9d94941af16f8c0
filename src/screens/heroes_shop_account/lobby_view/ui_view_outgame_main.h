/*
 * Declares the lobby's home screen, whose widgets are filled from the cache by the refresh methods
 * and whose button handlers pass the tap on to the lobby flow. Outside callers use the refreshes,
 * the handlers and the pair ShowMainMenu and HideMainMenu; creation, switching and the pick-up
 * banner stay private. The fields are references to nodes and lists of layout values that belong
 * together by index, so their order matters as much as their length.
 */
#pragma once

#include "engine/ui/widget.h"

namespace lk {

// Forward declarations are enough for the Ref fields below; a source that uses the members of such
// a type includes its header.
class Button;
class ButtonRestrictor;
class Figure;
class Image;
class Slider;
class Text;

// The lobby's home screen. It only shows the cache; what a tap does is up to OutgameController.
class UIViewOutgameMain : public Widget {
  OBJECT(UIViewOutgameMain, Widget);

  void Refresh();
  // Enough by itself when only the name, level, experience or currencies have changed.
  void RefreshTopbar();
  void RefreshMain();
  void ShowMainMenu() { SwitchMenu(true, true); }
  // The flag is turned round on the way: HideMainMenu(true) becomes SwitchMenu(false, false) and
  // takes the currencies away too.
  void HideMainMenu(bool hideTopBar) { SwitchMenu(false, !hideTopBar); }

  // Badges, red dots and timers.
  void RefreshBottombar();
  void RefreshLeftVerticalbar();
  void RefreshLeftVerticalbar2();
  void RefreshLeftbar();
  void RefreshRefundOffer();
  void RefreshSupplyBox();
  void StartUpdateTime();

  void OnFeatherInfoButtonClicked();
  void OnFoldButtonClicked();
  void OnUnfoldButtonClicked();
  void OnDungeonButtonClicked();
  void OnTowerButtonClicked();
  void OnHeroButtonClicked();
  // Needs to know which hero is meant, so it is called with an id, unlike the plain taps around
  // it.
  void OnHeroInfoButtonClicked(const std::string& selectedCharacterId);
  void OnNormalGachaButtonClicked();
  void OnSpecialGachaButtonClicked();
  void OnAdventureGroupButtonClicked();
  void OnTempleButtonClicked();
  void OnShopButtonClicked(int tabId, bool showLastItems = false);
  void OnGrowthSupportButtonClicked();
  void OnSupplyBoxButtonClicked();
  void OnFreeCoinButtonClicked();
  void OnRefundOfferButtonClicked();
  void OnOptionButtonClicked();
  void OnInboxButtonClicked();
  void OnDailyRewardButtonClicked();
  void OnAttendanceButtonClicked();
  void OnDailyQuestButtonClicked();
  void OnNoticeButtonClicked();
  void OnArenaSelectButtonClicked();
  void OnArenaButtonClicked();
  void OnChampionArenaButtonClicked();
  void OnGuildButtonCliecked();
  void OnMineButtonClicked();
  void OnTradeButtonClicked();

 private:
  // Sets the required levels and moves the top bar to the popup canvas, if there is one.
  void OnCreate() override;
  void SwitchMenu(bool menu, bool currencies);
  void RefreshPickUp();
  void RefreshFreeCoin();

  // SwitchMenu treats topBar apart from the rest, which go on and off together.
  Ref<Node> topBar, profileButton, leftBar, leftVerticalBar, leftVerticalBar2, main, bottomBar;
  // Two opposite sets: the first is active while the menu is hidden, the second while it is shown.
  std::vector<Ref<Node>> OnWhenMainCanvasOff, OffWhenMainCanvasOff;

  Ref<Text> goldAmountText, gemAmountText, featherAmountText, nickNameText, levelText, expText;
  Ref<Slider> expSlider;
  Ref<Image> profileImage;

  Ref<Node> freeCoinButton, dailyRewardButton, dailyQuestButton, adventureGroupButton, growthSupportButton;
  Ref<Node> attendanceButton, noticeButton, foldButton, unfoldButton;
  Ref<Node> dailyRewardRedDot, dailyQuestRedDot, growthSupportRedDot, noticeRedDot;
  Ref<Node> adventureGroupRedDot, mineRedDot, tradeRedDot, alertForInbox;
  Ref<Text> inBoxMailCountText;
  Ref<ButtonRestrictor> mineButtonRestrictor, tradeButtonRestrictor, towerButtonRestrictor, templeButtonRestrictor;
  Ref<ButtonRestrictor> guildButtonRestrictor, arenaButtonRestrictor, adventureGroupButtonRestrictor;

  Ref<Text> pickUpGachaTitleText, pickUpGachaText, refundOfferLeftTimeText;
  Ref<Image> pickUpGachaImage;
  Ref<Node> refundOfferButton;
  // The position is the meaning: the first row is for one star, the second for two.
  std::vector<Ref<Node>> pickUpGachaStarList;
  // In the order of the user's DUNGEON places; the first also decides whether the profile picture
  // is updated.
  std::vector<Ref<Figure>> characterPreviewList;
  Ref<Figure> pickupPreview;
  // Moved and scaled to suit the hero's build, while pickupPreview plays the animation.
  Ref<Node> pickupPrivewTransform;
  std::vector<Vec3> pickupPreviewPositionList;  // For a dwarf, then for anyone else.
  // In the same order as the positions; both are read with one index.
  std::vector<float> pickupPreviewScaleList;

  Ref<Node> supplyBox, supplyBoxTwinkle;
  Ref<Button> supplyBoxButton;
  Ref<Image> supplyBoxImage;
  std::vector<Sprite> supplyBoxSpriteList;  // Waiting, ready.
  Ref<Text> supplyBoxDescriptionText;
  Ref<class Motion> supplyBoxAnimator;
};

}  // namespace lk
