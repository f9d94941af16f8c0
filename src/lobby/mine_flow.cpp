/*
 * Runs the mine: placing and recalling teams, looking for opponents, moving up a floor and the
 * battles for one. Most changes end in OnMineChanged, which fetches the mine again and then its
 * floors. They also stamp TimeMineRefreshedForOtherReasons, against which IsMineThrottled holds
 * the buttons back. A climb starts in RefreshMineOpponentList, and OnMineOpponentsFound decides
 * whether it needs a battle.
 */
#include "base/lists.h"
#include "battle/setup/inter_scene_manager.h"
#include "lobby/flow.h"
#include "screens/modes_guild/mine_trade/ui_popup_mine.h"
#include "screens/modes_guild/mine_trade/ui_popup_mine_detail.h"

namespace lk {

BIND(OutgameController, uiPopupMine, uiPopupMineDetail);

bool OutgameController::IsMineThrottled(std::string_view toastKey) {
  constexpr int kPauseSeconds = 3;
  // With a stamp of 100, second 101 gives 100 + 3 - 101 = 2: the toast says 2 and the caller is
  // held back. From second 103 on, nothing is left and no toast appears.
  const int left = TimeMineRefreshedForOtherReasons + kPauseSeconds - WholeSeconds();
  if (left > 0) ShowToast(UiText(toastKey, left), true);
  return left > 0;
}

void OutgameController::ShowMinePopup(bool resetRefreshForOtherReasons) {
  RefreshMine([=, this] {
    // Stamped when the answer arrives, so the pause does not run down while the request is under
    // way. MineBattleEnd passes false, and coming back from a battle starts no pause.
    if (resetRefreshForOtherReasons) TimeMineRefreshedForOtherReasons = WholeSeconds();
    uiPopupMine->IsOpen() ? uiPopupMine->Refresh() : uiPopupMine->Open();
    uiViewOutgameMain->HideMainMenu(false);
    RefreshMineFloors();
  });
}

void OutgameController::RefreshMine(Action onSuccess) {
  // After a battle the menu is hidden, and there is no mine screen yet to stand in its place.
  const auto restoreMenu = [this] {
    if (!uiPopupMine->IsOpen()) uiViewOutgameMain->ShowMainMenu();
  };
  Gateway().RefreshMine(true, Covered(std::move(onSuccess)), Failed("message_etc", restoreMenu));
}

void OutgameController::RefreshMineFloors() {
  constexpr int kFirstLimitedFloor = 2;
  // The floors come without a cover, after the screen is already up. The player may have closed it
  // by then, hence the check before redrawing.
  Gateway().RefreshMineFloors(kFirstLimitedFloor, Guard([this] {
                                if (uiPopupMine->IsOpen()) uiPopupMine->RefreshFloors();
                              }));
}

void OutgameController::RefreshMineBackground() {
  Gateway().RefreshMine(true, Guard([this] { uiViewOutgameMain->RefreshLeftVerticalbar(); }), {});
}

void OutgameController::OnMineChanged() {
  // Stamped before the request, unlike in ShowMinePopup, so the buttons are held back even when
  // the refresh fails.
  TimeMineRefreshedForOtherReasons = WholeSeconds();
  RefreshMine([this] {
    uiPopupMine->Refresh();
    RefreshMineFloors();
  });
}

void OutgameController::SetMineTeam(int teamNumber) {
  Gateway().SetMineTeam(teamNumber, Covered([this] { OnMineChanged(); }), Failed());
}

void OutgameController::RetreatMineTeam(int teamNumber) {
  const auto onRetreated = [this] {
    OnMineChanged();
    RefreshMainView();
  };
  Gateway().RetreatMineTeam(teamNumber, Covered(onRetreated), Failed());
}

void OutgameController::AdvanceMineWithNoBattle(int teamNumber) {
  const auto onAdvanced = [this] {
    // The mine is fetched again only once the player has confirmed the alert, while the detail
    // popup closes right away.
    UIManager::Instance()->ShowAlertLocalized("message_mine_empty", Guard([this] { OnMineChanged(); }));
    if (uiPopupMineDetail->IsOpen()) uiPopupMineDetail->Close();
  };
  Gateway().AdvanceMineWithNoBattle(teamNumber, Covered(onAdvanced), Failed(""));
}

void OutgameController::RefreshMineOpponentList(int teamNumber) {
  // Guard and not Covered: the cover has to stay up across both requests. OnMineOpponentsFound
  // takes it down at the end, or Failed does at whichever step fails.
  const auto search = Guard([=, this] {
    TimeMineRefreshedForOtherReasons = WholeSeconds();
    uiPopupMine->Refresh();
    // The callback runs once for each team that arrives, and the shared counter keeps one count
    // even if the callback is copied. With a total of 3, the first two calls only count and the
    // third goes on.
    const auto onTeams = Guard([=, this, arrived = std::make_shared<int>(0)](int total) {
      if (++*arrived >= total) OnMineOpponentsFound(teamNumber);
    });
    Gateway().GetMineOpponentList(teamNumber, onTeams, Failed(""));
  });
  ShowLoading();
  Gateway().RefreshMine(false, search, Failed());
}

void OutgameController::OnMineOpponentsFound(int teamNumber) {
  HideLoading();
  // A refresh during the search may have taken the mine away, or up to the last floor: then there is no climb.
  const MineModel* mine = EntryAt(Gateway().MineList, teamNumber - 1, "the mines");
  // Team numbers start at 1 and list positions at 0, hence the - 1 above. The floor number is used
  // here without it, which picks the floor above: a mine on floor 4 reads position 4, the fifth
  // entry.
  const MineFloorModel* next = mine ? EntryAt(Gateway().MineFloorList, mine->Floor, "the mine floors") : nullptr;
  if (!next) return;
  // A free place on the next floor, or nobody found to fight for it, lets the team move up without
  // a battle.
  if (next->CurrentTeamNumber < next->MaxAllowedTeamNumber || mine->MineBattleOpponentList.empty()) {
    return AdvanceMineWithNoBattle(teamNumber);
  }
  uiPopupMineDetail->IsOpen() ? uiPopupMineDetail->RefreshOpponentList()
                              : uiPopupMineDetail->OpenWithValues(teamNumber);
}

void OutgameController::MineBattleStart(int teamNumber, const MineBattleOpponentModel& opponentModel) {
  const auto onStarted = [=, this] {
    // The floor attacked is the one above the mine's, which is the one the opponent holds.
    const MineModel* mine = EntryAt(Gateway().MineList, teamNumber - 1, "the mines");
    // The battle must be built before LeaveForBattle starts, since the scene it loads takes its
    // setup from here. If the mine has gone from the list meanwhile, the opponent's own floor
    // stands in.
    Ref(InterSceneManager::Instance())
        ->BuildMineBattle(Gateway().MineTeamOf(teamNumber).ToCharacterInstanceModelList(),
                          opponentModel.CharacterInstanceList, opponentModel.AdventureGroupLevel,
                          opponentModel.TempleData, mine ? mine->Floor + 1 : opponentModel.Floor);
    Start(LeaveForBattle());
  };
  // Failed would drop the reason, which is needed here to choose the alert, so this callback takes
  // the cover down itself.
  const auto onRefused = Guard([=, this](const std::string& reason) {
    HideLoading();
    OnMineBattleStartFailure(reason, teamNumber, opponentModel);
  });
  Gateway().ReportMineBattleStart(teamNumber, opponentModel.PlayerId, opponentModel.TeamNumber, Covered(onStarted),
                                  onRefused);
}

void OutgameController::OnMineBattleStartFailure(const std::string& reason, int teamNumber,
                                                 const MineBattleOpponentModel& opponentModel) {
  const std::string key = "message_arena_start_fail_" + reason;
  // Only the cooldown can be bought off. Other reasons just show their text, the key being
  // "message_arena_start_fail_" plus the reason.
  if (reason != "left_cooldown") return Alert(key);
  const auto reset = Guard([=, this] { ResetMineBattleCooldown(teamNumber, opponentModel); });
  UIManager::Instance()->ShowAlert(UiText(key, Gateway().Arena.ResetPriceCooldown), reset, [] {});
}

void OutgameController::ResetMineBattleCooldown(int teamNumber, const MineBattleOpponentModel& opponentModel) {
  const auto onReset = [=, this] {
    RefreshMainView();
    uiPopupMineDetail->RefreshMineCooldownInformation();
    // The start that was refused is sent again with the same team and opponent, so the player does
    // not have to press the button twice.
    MineBattleStart(teamNumber, opponentModel);
  };
  Gateway().ResetMineBattleCooldown(Covered(onReset), Failed("message_not_enough_gem"));
}

void OutgameController::MineBattleEnd(bool isWin, bool isSuspiciousIfWin) {
  const auto onReported = [this] {
    FadeIn();
    // This raises the cover again before the after-battle logic starts. PromptAfterBattle waits
    // for that cover to go, so its prompts open on top of the mine screen.
    ShowMinePopup(false);
    OnLogicAfterBattleComplete();
  };
  uiViewOutgameMain->HideMainMenu(true);
  Gateway().ReportMineBattleEnd(isWin, isSuspiciousIfWin, Covered(onReported), BattleEndFailed());
}

}  // namespace lk
