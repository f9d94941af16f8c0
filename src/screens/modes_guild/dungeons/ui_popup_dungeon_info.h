/*
 * Declares the popup that presents a dungeon floor before it is played. Its state is small: the
 * floor, the number of plays and whether enemies could be made; everything else is a control that
 * Refresh fills anew.
 */
#pragma once

#include "core/balance/dungeon_floor.h"
#include "core/ui/ui_popup.h"

namespace lk {

// Declarations are enough here, as the members hold these types through Ref; the source file
// includes what it uses.
class Button;
class Figure;
class ListItemDungeonMonster;
class ListItemDungeonReward;
class Text;
class Toggle;

// One floor's enemies, rewards and price, and the way into its battle or its sweep.
class UIPopupDungeonInfo : public UIPopup {
  OBJECT(UIPopupDungeonInfo, UIPopup);

  // Without a floor there is nothing to show, so callers must use OpenWithValues.
  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial);
  void Refresh() override;
  // Static, as it reads just the cache and the clock and needs no open popup.
  static bool IsOnHotTimeEvent(std::string_view eventId);

  void OnUseSkipTicketPlusClicked();
  void OnUseSkipTicketMinusClicked();
  void OnSkipButtonClicked();
  void OnStartButtonClicked();
  void OnHotTimeEventBadgeClicked(std::string_view eventId);
  void OnRewardBoosterUseToggle();

 private:
  void RefreshBonuses();
  void RefreshEnemies();
  void RefreshRewards();
  void RefreshPrice();

  Ref<Text> dungeonName;
  Ref<Image> scenery;
  Ref<Widget> hardMark;
  Ref<Figure> leader;
  // By place: entry 0 shows the first monster of the last wave.
  std::vector<Ref<Figure>> lastWave;
  std::vector<Ref<Node>> clearStarList, starIconList;
  std::vector<Ref<ListItemDungeonMonster>> monsterInfoList;
  std::vector<Ref<ListItemDungeonReward>> rewardInfoList;
  Ref<Widget> hotTimeEventInfo, expHotTimeBadge, goldHotTimeBadge, itemHotTimeBadge, rewardBoosterTicketInfo;
  Ref<Text> rewardBoosterTicketCount;
  Ref<Toggle> rewardBoosterUseToggle;
  Ref<Text> skipTicketUseCount, skipTicketCount, featherInfo, leftTryCountText;
  Ref<Button> useSkipMinusButton, useSkipPlusButton, skipButton, startButton;
  Ref<Widget> leftTryCount, skipHint;
  Color enoughColor = kWhite, shortColor = kWhite;

  DungeonFloor floor_;
  // The plays chosen, at least 1, whether they end in a sweep or a battle.
  int usedSkipTicketCount = 1;
  bool hasEnemies_ = true;  // Whether the tables can make the floor's battle.
};

}  // namespace lk
