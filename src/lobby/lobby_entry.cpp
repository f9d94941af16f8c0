/*
 * Brings up the lobby after a login and settles the battle the player comes back from. Entry draws
 * the main view, starts the music, sends background refreshes or offers the server selection, and
 * may open promotional popups. Then it looks at the result that InterSceneManager carried over
 * from the battle scene. Without a completed battle the screen fades in at once; otherwise the
 * result is passed to exactly one mode's end step. The optional managers are looked up through
 * Present, so the lobby still opens when one is absent.
 */
#include <climits>

#include "backend/social_platform_manager.h"
#include "base/format.h"
#include "base/random.h"
#include "battle/setup/inter_scene_manager.h"
#include "core/managers/scene_change_manager.h"
#include "core/ui/ui_view_outgame_loading_initial.h"
#include "engine/audio/audio_source.h"
#include "lobby/flow.h"
#include "lobby/tutorial_manager.h"
#include "screens/heroes_shop_account/daily/ui_popup_attendance_event.h"
#include "screens/modes_guild/day_rules/day_rules.h"

namespace lk {
namespace {

// A weak team that beat one more than twice as strong.
bool IsSuspiciousWin(const BattleModel& battle, const BattleResultModel& result) {
  constexpr int kWeakPower = 10000;
  const int own = battle.CharacterListPowerWithoutBuffs;
  // Both limits matter: power 10000 against 20000 is not suspicious, against 20001 it is, and from
  // 10001 upwards no win is. Testing the limit first also keeps the doubled value at 20000 or
  // below.
  return result.didWin && own <= kWeakPower && 2 * own < battle.EnemyListPowerWithoutBuffs;
}

// The manager, or null after one line that names the one missing.
template <class Manager>
Manager* Present(Manager* manager, std::string_view name) {
  // Only logs; each caller has to test the pointer and skip its step.
  if (!manager) LogWarning(Format("OutgameController.OnLogInComplete: There is no {0} in the scene", name));
  return manager;
}

}  // namespace

// Runs after the login, and in every later lobby that finds the player logged in.
void OutgameController::OnLogInComplete() {
  uiViewOutgameLoadingInitial->Hide();
  titleCanvas->enabled = false;
  uiViewOutgameMain->Refresh();
  uiViewOutgameMain->StartUpdateTime();
  uiViewOutgameMain->ShowMainMenu();
  audioSource->loop = true;
  audioSource->PlayClip(bgmSound);

  SocialPlatformManager* social = Present(SocialPlatformManager::Instance(), "SocialPlatformManager");
  if (social) social->UploadLeaderBoard(SocialPlatformManager::LeaderBoardType::USER_LEVEL, Gateway().User.Level);
  CheckServerLanguage();
  CheckNickname();
  if (social) social->CompleteAchievement(SocialPlatformManager::AchievemenType::LOG_IN, 100);

  // Either sign is enough: tutorial progress 1 at level 2 counts as returning. Only a level 1
  // player with progress 1 or less is offered the server selection.
  const bool isReturning = Gateway().TutorialProgress > 1 || Gateway().User.Level != 1;
  if (isReturning) RefreshInBackground();
  CheckRefundOffer();
  if (isReturning) {
    if (TutorialManager* tutorial = Present(TutorialManager::Instance(), "TutorialManager")) {
      tutorial->CheckTutorialForLogin();
    }
  } else {
    ShowServerSelectionPopup();
  }

  // Without the scene manager this lobby counts as the first scene of the run.
  SceneChangeManager* scenes = Present(SceneChangeManager::Instance(), "SceneChangeManager");
  if (Gateway().TutorialProgress > 5 &&
      (!scenes || scenes->NumberOfSceneChanges() == 0 || scenes->ForceShowPromotion)) {
    ShowEntryPopups();
    // The request to show the popups holds for one entry; left set, it would open them in every
    // later lobby.
    if (scenes) scenes->ForceShowPromotion = false;
  }

  const InterSceneManager* handOver = Present(InterSceneManager::Instance(), "InterSceneManager");
  // Returning here keeps the fade-in single, as the path below leaves it to the mode.
  if (!handOver || !handOver->BattleResult.validCompletion) return FadeIn();
  ReportBattleResult();
}

void OutgameController::RefreshInBackground() {
  ReportTotalPower();
  RefreshMineBackground();
  RefreshTradeBackground();
  RefreshNoticeBackground();
}

void OutgameController::ShowEntryPopups() {
  CheckPromotionPopup();

  // One draw picks one of the two halls, so they never open together.
  if (GlobalRandom().Range(0, 10) >= 5) {
    ShowHallOfFamePopup();
  } else {
    ShowHallOfFamePopup2();
  }

  if (Gateway().Inventory.DailyRewardTicket > 0) ShowDailyRewardPopup();
  if (UIPopupAttendanceEvent::IsDue()) ShowAttendanceEventPopup();
}

// The mode's end step fades the screen in once its report has been answered.
void OutgameController::ReportBattleResult() {
  InterSceneManager& handOver = *Ref(InterSceneManager::Instance());
  const BattleModel& battle = handOver.BattleData;
  BattleResultModel& result = handOver.BattleResult;
  // Cleared before the report goes out, so that entering the lobby again does not report the same
  // battle twice.
  result.validCompletion = false;
  // The damage is 64 bits wide and must fit an int before the cast below: 3000000000 becomes
  // 2147483647, and a negative value becomes 0.
  result.propDamage = std::clamp<int64_t>(result.propDamage, 0, INT_MAX);
  const bool isSuspiciousIfWin = IsSuspiciousWin(battle, result);
  const int damage = static_cast<int>(result.propDamage);

  if (battle.IsTowerBattle) return TowerEnd(result.didWin);
  if (battle.IsMineBattle) return MineBattleEnd(result.didWin, isSuspiciousIfWin);
  // IsGuildArena is set for the guild arena and the guild battle alike; the phase at this moment
  // tells them apart, so this test must stay ahead of the next.
  if (battle.IsGuildArena && !IsGuildBattlePhase()) return GuildArenaEnd(damage, isSuspiciousIfWin);
  if (battle.IsGuildArena) return GuildBattleEnd(damage, battle.Difficulty);
  if (battle.IsGuildRaid) return GuildRaidEnd(damage);
  if (battle.IsArena) return ArenaEnd(result.didWin, isSuspiciousIfWin);
  if (battle.IsChampionArena) return ChampionArenaEnd(result.didWin, isSuspiciousIfWin);
  // Whatever carries none of the flags above is a dungeon, so a new mode needs its own test before
  // this line.
  DungeonEnd(battle.DungeonIndex, battle.FloorIndex, battle.IsHard, battle.IsSpecial, result.didWin, result.Stars());
}

void OutgameController::ReportTotalPower() {
  ServerNetworkManager& gateway = Gateway();
  const int total = TotalPowerWithBuffs(gateway.Inventory.PurchasedCharacterList, gateway.AdventureGroup.Buff(), 0,
                                        gateway.TempleData);
  // The total is stored only when the leaderboard has taken it. A failure is silent and leaves the
  // earlier value in the preferences.
  const auto remember = [total] { Preferences::SetString("last_total_power", std::to_string(total)); };
  gateway.SetPlayerPowerRankingLeaderboardList(total, remember, {});
}

}  // namespace lk
