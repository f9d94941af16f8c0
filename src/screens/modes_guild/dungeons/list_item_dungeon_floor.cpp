/*
 * Fills one floor's cell on the map and opens that floor's information when tapped. UpdateEntity
 * stores which floor it is, and both the tries lookup and the tap read it from there, so it has to
 * run before a tap can lead to the right floor.
 */
#include "screens/modes_guild/dungeons/list_item_dungeon_floor.h"

#include "base/format.h"
#include "engine/ui/ui.h"
#include "lobby/outgame_controller.h"
#include "screens/modes_guild/dungeons/dungeon_cells.h"
#include "screens/modes_guild/dungeons/floor_facts.h"

namespace lk {

BIND(ListItemDungeonFloor, floorButton, floorName, dailyLimitText, clearMark, prizeFace, clearMarkBackgroundList,
     clearStarList, lockPanel, padlock, lockedScale, lockedAlpha, nextMark, hand, hardInfo, OnStageItemClicked);

void ListItemDungeonFloor::UpdateEntity(bool isSpecial, bool isHard, int dungeonIndex, int floorIndex, int clearStar,
                                        bool isLocked) {
  floor_ = {dungeonIndex, floorIndex, isHard, isSpecial};
  floorName->SetText(isSpecial ? std::to_string(floorIndex) : Format("{0} - {1}", dungeonIndex, floorIndex));
  // The list is indexed by the number of stars, with an entry for 0 as well, and just one entry is
  // shown at a time.
  for (int stars = 0; stars <= kMaxFloorStars; ++stars) clearStarList.at(stars)->SetActive(stars == clearStar);
  clearMark->SetActive(clearStar > 0);
  // This list has no entry for 0 stars, so one star takes index 0.
  if (clearStar > 0) clearMark->SetSprite(clearMarkBackgroundList.at(clearStar - 1));
  lockPanel->SetActive(isLocked);
  floorButton->enabled = !isLocked;
  // What lies ahead steps back, so that the road so far stands out.
  scale = Vec2{1, 1} * (isLocked ? lockedScale : 1);
  floorName->alpha = isLocked ? lockedAlpha : 1;

  hardInfo->SetActive(isHard);
  // The tries and the prize sit under hardInfo, which is now hidden, so their old contents may
  // stay.
  if (!isHard) return;
  const DailyTries tries = TriesOf(floor_);
  dailyLimitText->SetText(Format("{0}/{1}", tries.left, tries.allowed));
  prizeFace->SetSrc(DungeonRewardPicture(floor_.Reward().rewardMemoryPiece));
}

void ListItemDungeonFloor::OnStageItemClicked() {
  Lobby().ShowDungeonInfo(floor_.Dungeon, floor_.Floor, floor_.IsHard, floor_.IsSpecial);
}

}  // namespace lk
