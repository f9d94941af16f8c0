/*
 * Leads the player through the champion teams one after another, on top of the general deployment
 * popup. ShowTeam reopens the base with the team number as its dungeon index, and the next and
 * back buttons read that index to know where they are. With an opponent the last step starts the
 * battle; without one it saves the defence teams and closes.
 */
#include "screens/heroes_shop_account/deploy/ui_popup_deploy_arena.h"

#include "core/records/adventure_group.h"
#include "lobby/flow.h"
#include "screens/common/list_item_slot.h"

namespace lk {

BIND(UIPopupDeployArena, titleText, partyText, buttonText, opponentText, opponentPowerText, opponentInfo,
     backButtonTransform, opponentPartySlotInfoList, OnBackButtonClicked);

void UIPopupDeployArena::OpenWithValues(int opponentIndex, const LeaderboardParticipantModel* opponent) {
  // Copied, because later steps still need the opponent when the caller's pointer may be gone.
  opponent_ = opponent ? std::optional(*opponent) : std::nullopt;
  floorIndex = opponentIndex;
  ShowTeam(1);
}

// Opening a popup that is open only redraws it, so it stays shown from team to team.
void UIPopupDeployArena::ShowTeam(int team) {
  Base::OpenWithValues(team, floorIndex, false, false, false, false, false, true, false, {.IsDefence = !opponent_}, {});
  titleText->SetText(UiText("title_party_collocate_champion", team));
  partyText->SetText(UiText("party_number", team));
  backButtonTransform->SetActive(team != 1);
  buttonText->SetText(team == kChampionTeamCount ? UiText("button_confirm") : UiText("button_next"));
  opponentInfo->SetActive(opponent_.has_value());
  if (opponent_) ShowOpponentTeam(team);
}

void UIPopupDeployArena::ShowOpponentTeam(int team) {
  HeroList all = opponent_->CharacterInstanceList.value_or(HeroList());
  // Pads a short list with nulls and cuts a long one, so the slice below stays in range. Team 2
  // takes the heroes from kTeamSize up to, but not including, 2 * kTeamSize.
  all.resize(kChampionTeamCount * kTeamSize);
  HeroList heroes(all.begin() + (team - 1) * kTeamSize, all.begin() + team * kTeamSize);
  opponentText->SetText(UiText("opponent_party_number", team));
  opponentPartySlotInfoList->Show(heroes);
  // The row above needs the gaps to keep heroes in their places; the power sum gets only real
  // heroes.
  std::erase(heroes, nullptr);
  const int groupBuff = AdventureGroupModel::BuffOfLevel(opponent_->AdventureGroupLevel);
  opponentPowerText->SetNumber(TotalPowerWithBuffs(heroes, groupBuff, 0, opponent_->TempleData));
}

void UIPopupDeployArena::OnBattleStartButtonClicked() {
  if (dungeonIndex < kChampionTeamCount) return ShowTeam(dungeonIndex + 1);
  if (opponent_) return Lobby().ChampionArenaStart(floorIndex);
  Lobby().SetChampionDefenceTeam();
  Close();
}

void UIPopupDeployArena::OnBackButtonClicked() {
  if (dungeonIndex > 1) ShowTeam(dungeonIndex - 1);
}

}  // namespace lk
