/*
 * Runs the arena from the lobby: opening it, listing opponents, starting a battle and reporting
 * its end. The server's answers drive each step, and most of them carry news that ShowArenaNews
 * turns into alerts and popups. A battle uses up the opponent list, so the next opening asks for a
 * new one. A refused start can lead through a paid reset back to the start button.
 */
#include "backend/social_platform_manager.h"
#include "battle/setup/inter_scene_manager.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/deploy/ui_popup_deploy.h"
#include "screens/modes_guild/arenas/arena_defense_result.h"
#include "screens/modes_guild/arenas/arena_lobbies.h"
#include "screens/modes_guild/arenas/arena_rewards.h"
#include "screens/modes_guild/arenas/ui_popup_select_arena.h"

namespace lk {

BIND(OutgameController, uiPopupSelectArena, uiPopupArena, uiPopupArenaReward, uiPopupArenaDefenseResult);

void OutgameController::ShowSelectArenaPopup() { uiPopupSelectArena->Open(); }

void OutgameController::ShowArenaPopup(int eloRating, int previousBestEloRating, int gem) {
  const auto open = [=, this] {
    uiPopupSelectArena->Close();
    uiPopupArena->OpenWithValues();
    uiViewOutgameMain->HideMainMenu(false);
    // Only a new best brings a reward: 1500 after a best of 1480 opens the popup, an equal rating
    // does not.
    if (previousBestEloRating < eloRating) uiPopupArenaReward->OpenWithValues(eloRating, previousBestEloRating, gem);
  };
  InitForArena(open, [this] { OnArenaInitFailure(*uiPopupArena); });
}

void OutgameController::InitForArena(Action onSuccess, Action onFailure) {
  const auto onRefreshed = [=, this](const ArenaNews& news) {
    // The screen opens first, so the opponents and the news arrive on an open popup. onFailure
    // therefore has two moments: before opening, when the refresh fails, or after it, when the
    // opponents cannot be listed.
    onSuccess();
    if (Gateway().Arena.ArenaOpponentList.empty()) {
      Gateway().GetArenaOppponentList(Guard([this](int) { uiPopupArena->RefreshOpponentList(); }), Guard(onFailure));
    }
    ShowArenaNews(news);
  };
  Gateway().RefreshArena(Covered(onRefreshed), Failed("", onFailure));
}

// After a battle the menu is hidden, and nothing else would bring it back.
void OutgameController::OnArenaInitFailure(const UIPopup& arena) {
  Alert("message_arena_init_fail");
  // Already open means that only the opponent list failed, so the menu stays hidden behind the
  // arena.
  if (arena.IsOpen()) return;
  RefreshMainView();
  uiViewOutgameMain->ShowMainMenu();
}

void OutgameController::ShowArenaNews(const ArenaNews& news) {
  RefreshMainView();
  uiPopupArena->RefreshArenaInformation();
  if (news.receivedTokens != 0) {
    SoundManager::PlayEffect("Token");
    UIManager::Instance()->ShowAlert(UiText("message_receive_token_arena", news.receivedTokens));
  }
  // Tokens can come without an attack, so they are announced before this check.
  if (!news.WasAttacked()) return;
  uiPopupArenaDefenseResult->OpenWithValues(news.receivedGems, news.wins, news.recentWins, news.loses,
                                            news.recentLoses);
}

void OutgameController::RefreshArena() {
  Gateway().RefreshArena(Covered([this](const ArenaNews& news) { ShowArenaNews(news); }), Failed(""));
}

// The deployment has closed by then, so a defence that was not saved says so rather than look saved.
void OutgameController::SetDefenceTeam() {
  Gateway().SetArenaDefenceSlotCharacters(Covered([this] { uiPopupArena->RefreshArenaInformation(); }), Failed());
}

void OutgameController::RefreshOpponent() {
  SelectOpponents(&ServerNetworkManager::GetArenaOppponentList, *uiPopupArena);
}

// Shared by any lobby that can name its request as a member pointer. The screen is held by
// reference until the answer, so it must outlive the request.
void OutgameController::SelectOpponents(OpponentSelection select, ArenaLobby& screen) {
  ShowLoading();
  const auto onListed = [this, &screen](int index) {
    screen.RefreshOpponentList();
    // Each answer redraws the list, but only index 0 takes the loading cover away.
    if (index == 0) HideLoading();
  };
  (Gateway().*select)(Guard(onListed), Failed("", [&screen] { screen.RefreshOpponentList(); }));
}

bool OutgameController::HasTeam(const std::vector<LeaderboardParticipantModel>& opponents, int index) {
  // The range is checked before the element is read. The last test is what lets ArenaStart call
  // value() on the team without an exception.
  return index >= 0 && index < std::ssize(opponents) && opponents[index].CharacterInstanceList;
}

void OutgameController::ArenaStart(int opponentIndex) {
  const auto& opponents = Gateway().Arena.ArenaOpponentList;
  // An opponent whose team has not come cannot be fought, so no try is spent on it.
  if (!HasTeam(opponents, opponentIndex)) return Alert("message_etc");
  // A copy, because the callback runs later and clears the list; a reference into it would dangle.
  const LeaderboardParticipantModel opponent = opponents[opponentIndex];

  const auto onAccepted = [this, opponent] {
    UserModel& user = Gateway().User;
    if (user.ArenaDefenceSlotInfo.IsCharacterInSlots("")) user.ArenaDefenceSlotInfo = user.ArenaSlotInfo;
    InterSceneManager::Instance()->BuildArenaBattle(user.ArenaSlotInfo.ToCharacterInstanceModelList(),
                                                    opponent.CharacterInstanceList.value(),
                                                    opponent.AdventureGroupLevel, opponent.TempleData);
    // An empty list makes InitForArena fetch new opponents next time.
    Gateway().Arena.ArenaOpponentList.clear();
    Start(LeaveForBattle());
  };
  Gateway().ReportArenaStart(opponent.PlayerId, Covered(onAccepted),
                             Covered([this](const std::string& reason) { OnArenaStartFailure(reason); }));
}

void OutgameController::OnArenaStartFailure(const std::string& reason) {
  UIManager& ui = *UIManager::Instance();
  // The reason becomes part of the text key, so left_cooldown looks up
  // message_arena_start_fail_left_cooldown. A new reason needs a text of that name, and a branch
  // here only if it offers something to do.
  const std::string key = "message_arena_start_fail_" + reason;
  if (reason == "unfinished_last_battle") {
    ui.ShowAlertLocalized(key, [this] { RefreshArena(); });
  } else if (reason == "exceeded_daily_limit") {
    ui.ShowAlert(
        UiText(key, Gateway().Arena.ResetPriceDailyLimit), [this] { ResetArenaDailyLimit(); }, [] {});
  } else if (reason == "left_cooldown") {
    ui.ShowAlert(
        UiText(key, Gateway().Arena.ResetPriceCooldown), [this] { ResetArenaCooldown(); }, [] {});
  } else {
    Alert(key);
  }
}

void OutgameController::ResetArenaDailyLimit() {
  Gateway().ResetArenaDailyLimit(Covered([this](const ArenaNews& news) { OnArenaUnlocked(news); }),
                                 Failed("message_not_enough_gem"));
}

void OutgameController::ResetArenaCooldown() {
  Gateway().ResetArenaCooldown(Covered([this](const ArenaNews& news) { OnArenaUnlocked(news); }),
                               Failed("message_not_enough_gem"));
}

void OutgameController::OnArenaUnlocked(const ArenaNews& news) {
  ShowArenaNews(news);
  // The battle starts again by itself only if the arena deployment is still in use and no defence
  // result has just opened over it.
  if (!news.WasAttacked() && uiPopupDeploy->IsArena()) uiPopupDeploy->OnBattleStartButtonClicked();
}

void OutgameController::ArenaEnd(bool isClear, bool isSuspiciousIfWin) {
  ShowLoading();
  uiViewOutgameMain->HideMainMenu(true);
  const auto onReported = [this, isClear](int eloRating, int previousBestEloRating, int gem) {
    if (isClear) {
      SocialPlatformManager::Instance()->CompleteAchievement(SocialPlatformManager::AchievemenType::FIRST_ARENA_WIN,
                                                             100);
    }
    // The numbers are captured by value, since the routine may use them after this callback has
    // returned. ShowArenaPopup then compares the ratings for a reward.
    Start(CompleteBattleEnd([=, this] { ShowArenaPopup(eloRating, previousBestEloRating, gem); }));
  };
  Gateway().ReportArenaEnd(isClear, isSuspiciousIfWin, Guard(onReported), BattleEndFailed());
}

}  // namespace lk
