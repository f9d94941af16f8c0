#include "screens/modes_guild/mine_trade/ui_popup_mine_detail.h"

#include "base/random.h"
#include "core/records/adventure_group.h"
#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/common/list_item_slot.h"
#include "screens/modes_guild/mine_trade/list_item_mine_floor.h"
#include "screens/modes_guild/mine_trade/mine_log.h"

namespace lk {

BIND(ListItemMineOpponents, nonExistenceCover, teamNumberText, nameText, powerText, floorPicture, leader,
     defenceTeamList, OnChallengebuttonClicked);

void ListItemMineOpponents::UpdateEntity(int ownTeamNumber, const MineBattleOpponentModel* opponent) {
  const bool isAvail = opponent && !opponent->CharacterInstanceList.empty();
  nonExistenceCover->SetActive(!isAvail);
  // A covered card keeps its texts below the cover; only its hero steps off the stage.
  if (!isAvail) leader->Show("");
  if (!opponent) return;

  teamNumber = ownTeamNumber;
  opponentModel = *opponent;
  teamNumberText->SetText(UiText("mine_team_number", opponent->TeamNumber));
  nameText->SetText(opponent->NickNameWithoutTail());
  floorPicture->SetSprite(MineFloorPicture(opponent->Floor));
  if (!isAvail) return powerText->SetNumber(0);

  const HeroList& heroes = opponent->CharacterInstanceList;
  powerText->SetNumber(TotalPowerWithBuffs(heroes, AdventureGroupModel::BuffOfLevel(opponent->AdventureGroupLevel), 0,
                                           opponent->TempleData));
  ShowOff(*leader, heroes.front() ? heroes.front()->CharacterId : "");
  defenceTeamList->Show(heroes);
}

void ListItemMineOpponents::OnChallengebuttonClicked() { Lobby().MineBattleStart(teamNumber, opponentModel); }

BIND(UIPopupMineDetail, titleText, powerText, availabilityInfoText, ownTeam, battleLog, opponentList,
     OnRefreshOpponentButtonClicked);

void UIPopupMineDetail::OpenWithValues(int number) {
  Base::Open();
  teamNumber = number;
  Refresh();
}

void UIPopupMineDetail::Refresh() {
  const CharacterSlotModel& team = Gateway().MineTeamOf(teamNumber);
  titleText->SetText(UiText("button_challenge_mine", Gateway().MineList.at(teamNumber - 1).Floor + 1));
  ownTeam->ShowOwn(team.ToCharacterInstanceModelList());
  powerText->SetNumber(team.GetTotalPower());
  RefreshBattelLog();
  RefreshOpponentList();
  RefreshMineCooldownInformation();
}

void UIPopupMineDetail::RefreshBattelLog() { battleLog->Show(Gateway().MineList.at(teamNumber - 1).BattleLog); }

void UIPopupMineDetail::RefreshOpponentList() {
  const auto opponents = ListExtensions::Shuffle(Gateway().MineList.at(teamNumber - 1).MineBattleOpponentList);
  for (size_t i = 0; i < opponentList.size(); ++i)
    opponentList[i]->UpdateEntity(teamNumber, i < opponents.size() ? &opponents[i] : nullptr);
}

void UIPopupMineDetail::RefreshMineCooldownInformation() {
  const int left = Gateway().MineCooldownLeft;
  availabilityInfoText->SetText(left > 0 ? UiText("mine_battle_cooldown", left) : UiText("mine_battle_opponent_list"));
}

void UIPopupMineDetail::OnRefreshOpponentButtonClicked() { Lobby().RefreshMineOpponentList(teamNumber); }

}  // namespace lk
