/*
 * Fills the card of one mine team from the cached mine list and sends its buttons' requests to the
 * lobby. UpdateEntity picks the state (unknown, locked, idle, digging or done) and switches the
 * panels to match; ShowTeam then fills the panels of a deployed team. Between full updates the
 * mine popup calls RefreshCollectedGems, which rewrites just the gem count. The card changes
 * nothing in the cache itself.
 */
#include "screens/modes_guild/mine_trade/list_item_mine_team.h"

#include "base/lists.h"
#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/common/list_item_slot.h"
#include "screens/heroes_shop_account/deploy/deploy_options.h"
#include "screens/modes_guild/mine_trade/list_item_mine_floor.h"
#include "screens/modes_guild/mine_trade/mine_log.h"
#include "screens/modes_guild/mine_trade/mine_trade_rules.h"

namespace lk {
namespace {

// Heroes dig with whatever they fight with.
void ShowAtWork(Figure& figure, const CharacterInstanceModel& hero, bool isDone) {
  // When ShowOff reports that it shows no hero, there is nothing to animate.
  if (!ShowOff(figure, hero.CharacterId)) return;
  const auto* attack = Balance().GetSkill(Balance().GetCharacterStat(hero.CharacterId)->Skill1);
  // A finished team plays its clear animation, and so does a hero whose first skill has no entry
  // in the balance data.
  figure.Show(hero.CharacterId, isDone || !attack ? Balance().GetCharacterVisual(hero.CharacterId)->ClearAnimation
                                                  : attack->SkillAnimation);
}

}  // namespace

BIND(ListItemMineTeam, teamText, floorText, timeText, inProgressRewardInfoText, rewardRateText, floorChallengeText,
     totalPowerText, completeRewardInfoText, lockedText, commonInfo, inProgressInfo, inProgressBackground, completeInfo,
     completeBackground, mineTeamInfo, lockedCover, nonDeployedCover, challengeButton, floorPicture, digger,
     defenceTeamList, battleLog, OnDeployButtonClicked, OnAbortButtonClicked, OnReceiveRewardButtonClicked,
     OnChallengeButtonClicked);

void ListItemMineTeam::UpdateEntity(int number) {
  teamNumber = number;
  teamText->SetText(UiText("mine_team_number", teamNumber));
  // Team numbers start at 1 and the list at 0, so team 3 reads entry 2. The name passed here makes
  // a missing entry show up in the log.
  const MineModel* found = EntryAt(Gateway().MineList, teamNumber - 1, "the mines");
  if (!found) {
    // Of a mine that the backend has not told of, the card shows its number and offers nothing.
    for (const auto& part : {commonInfo, inProgressInfo, inProgressBackground, completeInfo, completeBackground,
                             mineTeamInfo, lockedCover, nonDeployedCover}) {
      part->SetActive(false);
    }
    battleLog->SetActive(false);
    return floorPicture->SetSprite(MineFloorPicture(0));
  }
  const MineModel& mine = *found;
  // The flags split into exclusive cases: locked shows lockedCover, unlocked but not deployed
  // shows nonDeployedCover, and the rest is isIn. IsCompleted then chooses between the digging and
  // the done panels.
  const bool isIn = !mine.IsLocked && mine.IsDeployed;
  lockedText->SetText(UiText("mine_restriction", mine.UnlockLevel));
  floorPicture->SetSprite(MineFloorPicture(mine.Floor));
  lockedCover->SetActive(mine.IsLocked);
  nonDeployedCover->SetActive(!mine.IsLocked && !mine.IsDeployed);
  for (const auto& panel : {commonInfo, mineTeamInfo}) panel->SetActive(isIn);
  for (const auto& panel : {inProgressInfo, inProgressBackground}) panel->SetActive(isIn && !mine.IsCompleted);
  for (const auto& panel : {completeInfo, completeBackground}) panel->SetActive(isIn && mine.IsCompleted);
  // Hidden panels are not refilled, so a locked or idle card keeps its former team texts out of
  // sight.
  if (isIn) ShowTeam(mine);
  // An idle or locked team still shows its log if it has records, while a deployed one shows the
  // log even when it is empty.
  battleLog->SetActive(isIn || !mine.BattleLog.empty());
  battleLog->Show(mine.BattleLog);
}

void ListItemMineTeam::ShowTeam(const MineModel& mine) {
  const CharacterSlotModel& team = Gateway().MineTeamOf(teamNumber);
  const HeroList heroes = team.ToCharacterInstanceModelList();
  defenceTeamList->ShowOwn(heroes);
  if (!heroes.empty()) ShowAtWork(*digger, *heroes.front(), mine.IsCompleted);
  totalPowerText->SetNumber(team.GetTotalPower());
  floorText->SetText(MineFloorText(mine.Floor));

  // The cast drops the fraction, so 12.9 gems read 12 here, while the digging panel shows four
  // decimals.
  completeRewardInfoText->SetNumber(static_cast<int>(mine.CollectedGems));
  timeText->SetText(UiText("time_mins", mine.MinutesLeft));
  rewardRateText->SetText(UiText("mine_speed", mine.RewardRate));
  // The top floor has no floor above it to challenge, so there the button is disabled and its
  // label left empty.
  challengeButton->interactable = mine.Floor < kMineFloorCount;
  floorChallengeText->SetText(challengeButton->interactable ? UiText("button_challenge_mine", mine.Floor + 1) : "");
  RefreshCollectedGems(teamNumber);
}

// Runs about once a second for each card, so it looks the mine up without a name and a missing one
// is not logged each time. Teams that are not digging keep their text.
void ListItemMineTeam::RefreshCollectedGems(int number) {
  const MineModel* mine = EntryAt(Gateway().MineList, number - 1);
  if (!mine || mine->IsLocked || !mine->IsDeployed || mine->IsCompleted) return;
  inProgressRewardInfoText->SetText(CollectedGemsText(mine->CollectedGems));
}

void ListItemMineTeam::OnDeployButtonClicked() {
  if (Lobby().IsMineThrottled("network_cooldown")) return;
  // The deployment takes the team's index from 0, unlike the mine calls below, which take its
  // number from 1.
  Lobby().ShowCharacterDeploy(teamNumber - 1, 0, false, true, false, false, false, false, false,
                              {.MinLevel = Gateway().Setting.MineMinLevel}, {});
}

void ListItemMineTeam::OnAbortButtonClicked() {
  if (Lobby().IsMineThrottled("network_cooldown")) return;
  // The number is captured by value, not through the card, so the confirmed action does not depend
  // on the card still being there or still showing the same team.
  Lobby().Confirm("message_mine_abort", [number = teamNumber] { Lobby().RetreatMineTeam(number); });
}

// Collecting ends in the same call as aborting, but asks for no confirmation.
void ListItemMineTeam::OnReceiveRewardButtonClicked() { Lobby().RetreatMineTeam(teamNumber); }

void ListItemMineTeam::OnChallengeButtonClicked() {
  if (!Lobby().IsMineThrottled("mine_battle_cooldown")) Lobby().ShowMineDetailedPopup(teamNumber);
}

}  // namespace lk
