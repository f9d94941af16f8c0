#pragma once

#include "engine/ui/widget.h"

namespace lk {

class Image;
class Text;

// "3F", and the floor's picture.
std::string MineFloorText(int floor);
Sprite MineFloorPicture(int floor);

// Marks one of the player's teams on its floor.
class ListItemMineTeamsInFloor : public Widget {
  OBJECT(ListItemMineTeamsInFloor, Widget);

  void UpdateEntity(int teamNumber, bool isComplete);

 private:
  Ref<Text> teamText;
  Ref<Image> inProgressBackground, completeBackground;
  Color inProgressTextColor, completTextColor;
};

class ListItemMineFloor : public Widget {
  OBJECT(ListItemMineFloor, Widget);

  // A `teamCountCurrent` of -1 is not known yet.
  void UpdateEntity(int floor, int teamCountCurrent, int teamCountMax, const std::vector<int>& teams,
                    const std::vector<bool>& completes);

 private:
  Ref<Image> picture;
  Ref<Text> floorText, teamCountText;
  Ref<Widget> teamsParent;
  Template<ListItemMineTeamsInFloor> listItemTeamsInMineFloorPrefab;
};

}  // namespace lk
