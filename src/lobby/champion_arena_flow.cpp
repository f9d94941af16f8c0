/*
 * Runs the champion arena from opening its popup through a battle and back. Opening it first
 * renews the season state, then shows the popup, asks for opponents when none are held, and lays
 * any news on top. A fight is built only after the server has accepted the start report, and the
 * end report leads back through the same opening path. Most steps are callbacks that run after a
 * reply, so they read the shared Gateway() state as it is then, not as it was when the request
 * went out.
 */
#include "battle/setup/inter_scene_manager.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/deploy/ui_popup_deploy_arena.h"
#include "screens/modes_guild/arenas/arena_lobbies.h"
#include "screens/modes_guild/arenas/arena_rewards.h"
#include "screens/modes_guild/arenas/champion_arena_leaderboard.h"
#include "screens/modes_guild/arenas/champion_record.h"
#include "screens/modes_guild/arenas/ui_popup_select_arena.h"

namespace lk {

BIND(OutgameController, uiPopupChampionArena, uiPopupChampionArenaReward, uiPopupChampionArenaDefenseResult,
     uiPopupChampionArenaLeaderboard, uiPopupDeployArena);

void OutgameController::ShowChampionArenaPopup() {
  const auto open = [this] {
    uiPopupSelectArena->Close();
    uiPopupChampionArena->OpenWithValues();
    uiViewOutgameMain->HideMainMenu(false);
  };
  InitForChampionArena(open, [this] { OnArenaInitFailure(*uiPopupChampionArena); });
}

void OutgameController::InitForChampionArena(Action onSuccess, Action onFailure) {
  const auto onRefreshed = [=, this](const ChampionArenaNews& news) {
    // The popup opens before any opponents are asked for, because the list reply redraws that
    // popup. The news comes last so that its popups open after the arena's. If the list request
    // fails, onFailure runs although onSuccess has already run, so the two do not exclude each
    // other.
    onSuccess();
    if (Gateway().ChampionArena.ArenaOpponentList.empty()) {
      Gateway().GetChampionArenaOppponentList(Guard([this](int) { uiPopupChampionArena->RefreshOpponentList(); }),
                                              Guard(onFailure));
    }
    ShowChampionArenaNews(news);
  };
  Gateway().RefreshChampionArena(Covered(onRefreshed), Failed("", onFailure));
}

void OutgameController::ShowChampionArenaNews(const ChampionArenaNews& news) {
  // Gems received serve as the sign that there is a season result to show; with 0 gems the reward
  // popup is passed over.
  if (news.lastSeasonRecievedGems != 0) {
    // The result belongs to the season before the current one, counted from the starting season:
    // with current season 12 and starting season 10, the popup gets 12 - 10 - 1 = 1.
    const int season = Gateway().ChampionArena.CurrentSeason - Gateway().Setting.ChampionArenaStartingSeason - 1;
    uiPopupChampionArenaReward->OpenWithValues(season, news.lastSeasonEloRating, news.lastSeasonPosition,
                                               news.lastSeasonRecievedGems);
  }

  constexpr std::string_view kSeenKey = "champion_arena_last_battle_record_time";
  const auto& record = Gateway().ChampionArenaBattleRecord;
  // The last record is taken as the newest, so this relies on the list being ordered by time. An
  // empty list counts as time 0.
  const int newest = record.empty() ? 0 : record.back().TimeStamp;
  // With nothing stored yet, the default equals newest and the comparison fails, so a first visit
  // opens no record popup. Later, a stored 500 against a newest of 800 opens it once, as 800 is
  // stored right after.
  if (Preferences::GetInt(kSeenKey, newest) < newest) ShowChampionArenaBattleRecordPopup();
  Preferences::SetInt(kSeenKey, newest);
}

void OutgameController::RefreshChampionArena() {
  const auto onRefreshed = [this](const ChampionArenaNews& news) {
    uiPopupChampionArena->RefreshChampionArenaInformation();
    ShowChampionArenaNews(news);
  };
  Gateway().RefreshChampionArena(Covered(onRefreshed), Failed(""));
}

// As the arena's: a defence that was not saved says so.
void OutgameController::SetChampionDefenceTeam() {
  Gateway().SetChampionArenaDefenceSlotCharacters(
      Covered([this] { uiPopupChampionArena->RefreshChampionArenaInformation(); }), Failed());
}

void OutgameController::RefreshChampionOpponent() {
  SelectOpponents(&ServerNetworkManager::GetChampionArenaOppponentList, *uiPopupChampionArena);
}

void OutgameController::ShowCharacterDeployForArena(int opponentIndex, const LeaderboardParticipantModel* opponent) {
  uiPopupDeployArena->OpenWithValues(opponentIndex, opponent);
}

// Reports the start and builds the battle only once that is accepted, from the player's three
// teams and the chosen opponent.
void OutgameController::ChampionArenaStart(int opponentIndex) {
  const auto& opponents = Gateway().ChampionArena.ArenaOpponentList;
  // An opponent whose teams have not come cannot be fought, so no try is spent on it.
  if (!HasTeam(opponents, opponentIndex)) return Alert("message_etc");
  // Copied, not referenced: the callback below runs after the reply, and it clears the list that
  // this entry lives in.
  const LeaderboardParticipantModel opponent = opponents[opponentIndex];

  const auto onAccepted = [this, opponent] {
    UserModel& user = Gateway().User;
    const ThreeTeamCharacterSlotModel& teams = user.ArenaChampionSlotInfo;
    if (user.ArenaChampionDefenceSlotInfo.IsCharacterInSlots("")) user.ArenaChampionDefenceSlotInfo = teams;
    InterSceneManager::Instance()->BuildChampionArenaBattle(
        teams.FirstTeamCharacterInstanceModelList(), teams.SecondTeamCharacterInstanceModelList(),
        teams.ThirdTeamCharacterInstanceModelList(), opponent.CharacterInstanceList.value(),
        opponent.AdventureGroupLevel, opponent.TempleData);
    // An empty list is what makes InitForChampionArena ask for new opponents the next time the
    // arena opens.
    Gateway().ChampionArena.ArenaOpponentList.clear();
    Start(LeaveForBattle());
  };
  Gateway().ReportChampionArenaStart(opponent.PlayerId, Covered(onAccepted), Covered([this](const std::string& reason) {
                                       OnChampionArenaStartFailure(reason);
                                     }));
}

void OutgameController::OnChampionArenaStartFailure(const std::string& reason) {
  const std::string key = "message_arena_start_fail_" + reason;
  // Once this alert is answered, the arena is refreshed so that popup and news match the server
  // again. The other reasons only show their text.
  if (reason == "unfinished_last_battle") {
    UIManager::Instance()->ShowAlertLocalized(key, [this] { RefreshChampionArena(); });
  } else {
    // No more tries can be bought here, which is what the arena's text offers.
    Alert(reason == "exceeded_daily_limit" ? "message_dungeon_start_fail_exceeded_daily_limit" : key);
  }
}

void OutgameController::ChampionArenaEnd(bool isClear, bool isSuspiciousIfWin) {
  ShowLoading();
  uiViewOutgameMain->HideMainMenu(true);
  // The way back to the arena popup is handed to CompleteBattleEnd, so it is not opened directly
  // from the report's reply.
  const auto onReported = [this](int) { Start(CompleteBattleEnd([this] { ShowChampionArenaPopup(); })); };
  Gateway().ReportChampionArenaEnd(isClear, isSuspiciousIfWin, Guard(onReported), BattleEndFailed());
}

// Two requests in a row: the player's own rank, then the list. The popup opens only when both have
// succeeded, and either failure gives the same message.
void OutgameController::ShowChampionArenaLeaderBoardPopup() {
  const FailureCallback onFailure = Failed("message_get_champion_arena_ranking_failed");
  const auto onOwnRank = [=, this](int myRank, int myScore) {
    // The board lists a player who has not fought this season at 0, while their rating is still the first one.
    const int rating = myRank != 0 && myScore == 0 ? kDefaultRating : myScore;
    Gateway().GetChampionArenaRankingLeaderboardList(
        Covered([=, this] { uiPopupChampionArenaLeaderboard->OpenWithValues(myRank, rating); }), onFailure);
  };
  Gateway().GetMyChampionArenaRanking(Covered(onOwnRank), onFailure);
}

void OutgameController::ShowChampionArenaBattleRecordPopup() {
  uiPopupChampionArenaDefenseResult->OpenWithValues(Gateway().ChampionArenaBattleRecord);
}

}  // namespace lk
