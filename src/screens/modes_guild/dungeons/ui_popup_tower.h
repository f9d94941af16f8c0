#pragma once

#include "core/records/hero.h"
#include "core/ui/ui_popup.h"

namespace lk {

class Button;
class Figure;
class ListItemDungeonMonster;
class ListItemDungeonReward;
class Text;

// What an enemy of the tower adds to its floor's power, when the floor raises health, attacks and defences by
// `buff` percent, as the battle does.
int TowerEnemyPower(const StatBlock& stats, int buff);

// One storey of the tower.
class ListItemTowerFloor : public Widget {
  OBJECT(ListItemTowerFloor, Widget);

  void UpdateEntity(int floorIndex, bool isLocked, bool isClear);

 private:
  Ref<Text> floorNameText;
  Ref<Widget> lockPanel, clearPanel, nextPanel;
};

// The tower's storeys, and the enemies and the reward of the next one.
class UIPopupTower : public UIPopup {
  OBJECT(UIPopupTower, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(int floor, int maxFloor, HeroList enemies);
  void Refresh() override;
  void Close() override;
  // Scrolls the shown floor into view.
  void FocusItems();
  int GetCurrentEnenmyTotalPower(int buff) const;
  void OnStartButtonClicked();

 private:
  Ref<Widget> towerFloorListParentTransform;
  Template<ListItemTowerFloor> listItemTowerFloorPrefab;
  Ref<Text> floorName, enemyTotalPower;
  std::vector<Ref<Figure>> enemyPreviewList;
  std::vector<Ref<ListItemDungeonMonster>> monsterInfoList;
  std::vector<Ref<ListItemDungeonReward>> rewardInfoList;
  Ref<Button> playButton;
  HeroList enemyList;
  int floorIndex = 0, maxFloorIndex = 0;
};

}  // namespace lk
