/*
 * Draws one floor of the mine: its picture, its label, how full it is, and a mark for each of the
 * player's teams on it. MineFloorText and MineFloorPicture are shared with the other mine cards,
 * so a floor looks the same wherever it appears. A row clears its team marks and builds them anew
 * on each update, so it can be filled again.
 */
#include "screens/modes_guild/mine_trade/list_item_mine_floor.h"

#include "base/format.h"
#include "base/lists.h"
#include "engine/ui/ui.h"

namespace lk {

std::string MineFloorText(int floor) { return Format("{0}F", floor); }

// Numbers below 1 take the picture of floor 1, so the 0 that a team card passes when it has no
// mine still names floor_1.
Sprite MineFloorPicture(int floor) { return Sprite::Load(Format("Mine/floor_{0}", std::max(floor, 1))); }

BIND(ListItemMineTeamsInFloor, teamText, inProgressBackground, completeBackground, inProgressTextColor,
     completTextColor);

void ListItemMineTeamsInFloor::UpdateEntity(int teamNumber, bool isComplete) {
  teamText->SetNumber(teamNumber);
  teamText->color = isComplete ? completTextColor : inProgressTextColor;
  inProgressBackground->SetActive(!isComplete);
  completeBackground->SetActive(isComplete);
}

BIND(ListItemMineFloor, picture, floorText, teamCountText, teamsParent, listItemTeamsInMineFloorPrefab);

void ListItemMineFloor::UpdateEntity(int floor, int teamCountCurrent, int teamCountMax, const std::vector<int>& teams,
                                     const std::vector<bool>& completes) {
  picture->SetSprite(MineFloorPicture(floor));
  floorText->SetText(MineFloorText(floor));
  // Floor 1 shows no count, whatever the numbers say. Elsewhere the count is held to the maximum,
  // so 7 teams of 5 read "5 / 5".
  teamCountText->SetText(floor == 1 ? "∞"
                         : teamCountCurrent == -1
                             ? ""
                             : Format("{0} / {1}", std::min(teamCountCurrent, teamCountMax), teamCountMax));
  teamsParent->Clear();
  // A team without its flag is shown as still digging; the warning names the first of them.
  if (const size_t firstUnflagged = completes.size(); firstUnflagged < teams.size())
    WarnOfMissingEntry("the floor's CompleteInfoList", firstUnflagged, completes.size());
  for (size_t i = 0; i < teams.size(); ++i)
    teamsParent->Add(listItemTeamsInMineFloorPrefab).UpdateEntity(teams[i], i < completes.size() && completes[i]);
}

}  // namespace lk
