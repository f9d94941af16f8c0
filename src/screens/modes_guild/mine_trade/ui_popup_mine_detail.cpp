/*
 * Shows one mine team beside its battle log and the opponents it can attack on the next floor.
 * OpenWithValues stores the team number, and the refresh methods look the mine up again by it
 * instead of keeping a pointer into the cache. The opponent cards are filled in shuffled order,
 * and a challenge goes from the card straight to the lobby.
 */
#include "screens/modes_guild/mine_trade/ui_popup_mine_detail.h"

#include "base/lists.h"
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
  // Leaves before the fields are touched, so they still hold the former opponent under the cover.
  if (!opponent) return;

  teamNumber = ownTeamNumber;
  // Keeps a copy, because the pointer leads into a list local to RefreshOpponentList, which is
  // gone by the time the player clicks.
  opponentModel = *opponent;
  teamNumberText->SetText(UiText("mine_team_number", opponent->TeamNumber));
  nameText->SetText(opponent->NickNameWithoutTail());
  floorPicture->SetSprite(MineFloorPicture(opponent->Floor));
  // An opponent without heroes still shows its name and floor, but has no power to add up and no
  // leader; heroes.front() below needs a list that is not empty.
  if (!isAvail) return powerText->SetNumber(0);

  const HeroList& heroes = opponent->CharacterInstanceList;
  // Uses the buff of the opponent's own group level and the opponent's temple data, not the
  // player's.
  powerText->SetNumber(TotalPowerWithBuffs(heroes, AdventureGroupModel::BuffOfLevel(opponent->AdventureGroupLevel), 0,
                                           opponent->TempleData));
  ShowOff(*leader, heroes.front() ? heroes.front()->CharacterId : "");
  defenceTeamList->Show(heroes);
}

// Sends the player's team number with the copied opponent, whose own team number is a different
// one.
void ListItemMineOpponents::OnChallengebuttonClicked() { Lobby().MineBattleStart(teamNumber, opponentModel); }

BIND(UIPopupMineDetail, titleText, powerText, availabilityInfoText, ownTeam, battleLog, opponentList,
     OnRefreshOpponentButtonClicked);

void UIPopupMineDetail::OpenWithValues(int number) {
  Base::Open();
  teamNumber = number;
  Refresh();
}

const MineModel* UIPopupMineDetail::Mine(std::string_view name) const {
  return EntryAt(Gateway().MineList, teamNumber - 1, name);
}

void UIPopupMineDetail::Refresh() {
  const CharacterSlotModel& team = Gateway().MineTeamOf(teamNumber);
  // Only this lookup passes a name, so one refresh logs a missing mine once and not again for the
  // log and the opponents.
  const MineModel* mine = Mine("the mines");
  // Names the floor to be attacked: a team on floor 3 sees floor 4.
  titleText->SetText(mine ? UiText("button_challenge_mine", mine->Floor + 1) : "");
  ownTeam->ShowOwn(team.ToCharacterInstanceModelList());
  powerText->SetNumber(team.GetTotalPower());
  RefreshBattelLog();
  RefreshOpponentList();
  RefreshMineCooldownInformation();
}

void UIPopupMineDetail::RefreshBattelLog() {
  const MineModel* mine = Mine();
  battleLog->Show(mine ? mine->BattleLog : std::vector<MineBattleLogModel>{});
}

void UIPopupMineDetail::RefreshOpponentList() {
  const MineModel* mine = Mine();
  const auto opponents =
      mine ? ListExtensions::Shuffle(mine->MineBattleOpponentList) : std::vector<MineBattleOpponentModel>{};
  // Goes by the cards, not the opponents: with three cards and two opponents the third card gets
  // null and is covered, while opponents beyond the last card are left out. Which ones those are
  // depends on the shuffle.
  for (size_t i = 0; i < opponentList.size(); ++i)
    opponentList[i]->UpdateEntity(teamNumber, i < opponents.size() ? &opponents[i] : nullptr);
}

void UIPopupMineDetail::RefreshMineCooldownInformation() {
  const int left = Gateway().MineCooldownLeft;
  // While the cooldown lasts, the remaining time takes the place of the list's heading.
  availabilityInfoText->SetText(left > 0 ? UiText("mine_battle_cooldown", left) : UiText("mine_battle_opponent_list"));
}

void UIPopupMineDetail::OnRefreshOpponentButtonClicked() { Lobby().RefreshMineOpponentList(teamNumber); }

}  // namespace lk
