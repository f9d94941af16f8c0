/*
 * Declares the card for one mine team, which the mine popup fills in full with UpdateEntity and
 * then keeps current with RefreshCollectedGems.
 */
#pragma once

#include "engine/ui/widget.h"

namespace lk {

class Button;
class Figure;
class Image;
class MineBattleLog;
class TeamRow;
class Text;
struct MineModel;

// The card of one of the player's mine teams: locked, idle, digging or done.
class ListItemMineTeam : public Widget {
  OBJECT(ListItemMineTeam, Widget);

  void UpdateEntity(int number);
  // Rewrites the gem count of a digging team from the cache and does nothing for a team in another
  // state.
  void RefreshCollectedGems(int number);
  void OnDeployButtonClicked();
  void OnAbortButtonClicked();
  void OnReceiveRewardButtonClicked();
  void OnChallengeButtonClicked();

 private:
  // Expects a mine that is unlocked and deployed, and teamNumber already set, since the team is
  // looked up by it.
  void ShowTeam(const MineModel& mine);

  // Counts from 1; the index into the mine list is one less.
  int teamNumber = 1;
  Ref<Text> teamText, floorText, timeText, inProgressRewardInfoText, rewardRateText, floorChallengeText;
  Ref<Text> totalPowerText, completeRewardInfoText, lockedText;
  Ref<Node> commonInfo, inProgressInfo, inProgressBackground, completeInfo, completeBackground, mineTeamInfo;
  Ref<Node> lockedCover, nonDeployedCover;
  Ref<Button> challengeButton;
  Ref<Image> floorPicture;
  Ref<Figure> digger;
  Ref<TeamRow> defenceTeamList;
  Ref<MineBattleLog> battleLog;
};

}  // namespace lk
