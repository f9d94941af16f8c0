#pragma once

#include "core/records/rivals.h"
#include "screens/heroes_shop_account/deploy/ui_popup_deploy.h"

namespace lk {

class TeamRow;

// The champion arena's deployment. It walks through the three teams, each beside the one that it will meet.
class UIPopupDeployArena : public UIPopupDeploy {
  OBJECT(UIPopupDeployArena, UIPopupDeploy);

  // Without an opponent it is for the defence teams.
  void OpenWithValues(int opponentIndex, const LeaderboardParticipantModel* opponent);
  void OnBattleStartButtonClicked() override;
  void OnBackButtonClicked();

 private:
  // Teams count from 1.
  void ShowTeam(int team);
  void ShowOpponentTeam(int team);

  Ref<Text> titleText, partyText, buttonText, opponentText, opponentPowerText;
  Ref<Node> opponentInfo, backButtonTransform;
  Ref<TeamRow> opponentPartySlotInfoList;
  std::optional<LeaderboardParticipantModel> opponent_;
};

}  // namespace lk
