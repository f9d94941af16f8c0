#pragma once

#include "core/balance/dungeon_floor.h"
#include "engine/ui/controls.h"

namespace lk {

// One floor on the world map's trail. It is a point, around which its parts stand.
class ListItemDungeonFloor : public Widget {
  OBJECT(ListItemDungeonFloor, Widget);

  void UpdateEntity(bool isSpecial, bool isHard, int dungeonIndex, int floorIndex, int clearStar, bool isLocked);
  // Makes it stand out as the one to play next.
  void MarkAsNext() {
    nextMark->SetActive(true);
    hand->SetActive(true);
  }
  // Shows that the road is closed from here on.
  void MarkAsFirstLocked() { padlock->SetActive(true); }
  void OnStageItemClicked();

 private:
  Ref<Button> floorButton;
  Ref<Text> floorName, dailyLimitText;
  Ref<Image> clearMark, prizeFace;
  std::vector<Sprite> clearMarkBackgroundList;
  std::vector<Ref<Widget>> clearStarList;
  Ref<Widget> lockPanel, padlock, nextMark, hand, hardInfo;
  float lockedScale = 1, lockedAlpha = 1;
  DungeonFloor floor_;
};

}  // namespace lk
