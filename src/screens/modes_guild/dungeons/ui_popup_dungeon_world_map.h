#pragma once

#include "core/balance/dungeon_floor.h"
#include "core/ui/ui_popup.h"

namespace lk {

class Figure;
class FloorTrail;
class ListItemDungeonFloor;
class Slider;
class Text;

// The floors of one dungeon in one mode, along a trail from the party's leader to the keep's master.
class UIPopupDungeonWorldMap : public UIPopup {
  OBJECT(UIPopupDungeonWorldMap, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(int dungeon, bool hard, bool special);
  void Refresh() override;
  void Close() override;

  void OnPreStageButtonClicked() { Show(dungeonIndex - 1, isHard, false); }
  void OnNextStageButtonClicked() { Show(dungeonIndex + 1, isHard, false); }
  void OnNormalButtonClicked();
  void OnHardButtonClicked();
  void OnSpecialButtonClicked(int index);

 private:
  DungeonFloor FloorAt(int floor) const { return {dungeonIndex, floor, isHard, isSpecial}; }
  void Show(int dungeon, bool hard, bool special);
  void RefreshModes();
  void RefreshPlace();
  void RefreshFloors();
  Routine WalkTo(int floor);

  Ref<Image> backgroundImage;
  std::vector<Color> tintsForMode;  // Hard, then each special dungeon.
  std::vector<Sprite> specialScenery;
  Ref<Text> dungeonName, resetInfoText, starCountText;
  Ref<Slider> starBar;
  Ref<Widget> preStageButton, nextStageButton, hardLockPanel, specialLibraryLockPanel, specialBanditsLockPanel;
  std::vector<Ref<Widget>> modeMarks;  // Normal, hard, then each special dungeon.

  Ref<FloorTrail> trail;
  // The entrance, each floor, and the master's place.
  std::vector<Vec2> normalStops, hardStops, specialStops;
  Ref<Widget> stageListParentTransform, leaderPin, masterPin;
  Template<ListItemDungeonFloor> listItemStagePrefab;
  Ref<Figure> leader, master;
  RoutineHandle walk_;

  Ref<Widget> keepPin;
  std::vector<Vec2> keepPlaces;  // On the small map of the realm.

  int dungeonIndex = 1;
  bool isHard = false, isSpecial = false;
};

}  // namespace lk
