/*
 * Drives the lobby scene itself: its start, the back key, the return from the background and the
 * countdowns, along with the helpers that the other flows are built on. OnStart goes either
 * straight to the completed login or through consent and sign-in. Meanwhile a coroutine lowers the
 * cached timers second by second and has the screens redraw them. Requests whose outcome is
 * unclear are reported through the handler that OnCreate installs. Leaving for a battle and coming
 * back are also handled here, since several modes share those steps.
 */
#include "backend/social_platform_manager.h"
#include "battle/combat/ingame_controller.h"
#include "core/managers/scene_change_manager.h"
#include "core/ui/ui_popup_alert.h"
#include "core/ui/ui_popup_generic_info.h"
#include "core/ui/ui_popup_toast.h"
#include "core/ui/ui_view_fade.h"
#include "engine/audio/audio_source.h"
#include "lobby/flow.h"
#include "lobby/page_open_controller.h"
#include "lobby/tutorial_manager.h"
#include "platform/local_game_service.h"
#include "screens/common/ui_popup_dialogue.h"
#include "screens/heroes_shop_account/account/ui_popup_game_service.h"
#include "screens/heroes_shop_account/shop/ui_popup_shop.h"
#include "screens/modes_guild/arenas/arena_lobbies.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"
#include "screens/modes_guild/mine_trade/ui_popup_mine_detail.h"

namespace lk {
namespace {

// Under either canvas a request or a scene change is under way, so the back key and the checks on
// returning to the app stand aside.
bool IsCovered() {
  const UIManager& ui = *UIManager::Instance();
  return ui.IsCanvasShowing(kLoadingCanvas) || ui.IsCanvasShowing(kFadeCanvas);
}

template <class T>
void Lower(T& left, int elapsed) {
  // Values of zero or below are left as they are. A timer of 3 with 5 seconds gone stops at 0 and
  // does not become -2.
  if (left > 0) left = std::max<T>(left - elapsed, 0);
}

}  // namespace

BIND(OutgameController, audioSource, loadingSound, bgmSound, uiViewOutgameMain, uiViewFade, uiPopupGenericInfo,
     uIPopupToast, uIPopupDialogue, uiPopupGameService);

void OutgameController::OnCreate() {
  IngameController::check_tutorial = [] { TutorialManager::Instance()->CheckTutorialForIngame(); };
  LocalGameService::show_view = Guard([this](LocalGameService::View view) {
    uiPopupGameService->OpenWithValues(view == LocalGameService::View::Achievements);
  });
  // A request is first reported as Waiting, which opens the notice. Settled closes it; GivenUp
  // closes it too and says that the outcome stays unconfirmed.
  Gateway().OnUnsettledRequest(Guard([this](const std::string& name, BackendClient::Settling settling) {
    const bool isPurchase = ServerNetworkManager::IsPurchase(name);
    switch (settling) {
      case BackendClient::Settling::Waiting:
        HideLoading();
        // Not the request's own failure text: an unanswered request may well have been carried out, which that text
        // would deny.
        UncoverAfterBattle();
        // The notice is kept so that CloseUnsettledNotice can close this very alert and not
        // whichever popup is on top.
        unsettledNotice = UIManager::Instance()->ShowAlertLocalized(isPurchase ? "message_purchase_unsettled"
                                                                               : "message_request_unsettled");
        break;
      case BackendClient::Settling::Settled: Start(CloseUnsettledNotice()); break;
      case BackendClient::Settling::GivenUp:
        Start(CloseUnsettledNotice());
        UncoverAfterBattle();
        Alert(isPurchase ? "message_purchase_unconfirmed" : "message_request_unconfirmed");
        // Quietly: what the backend holds is worth showing only once it answers, and the player has been told enough.
        if (isPurchase) {
          // A purchase shows in the inventory alone. Other requests may also have changed the
          // player's own data, so that is fetched as well. Neither has a failure alert.
          Gateway().GetInventory(true, Guard([this] { RefreshMainView(); }), nullptr);
        } else {
          Gateway().GetInventory(false, Guard([this] { RefreshMainView(); }), nullptr);
          Gateway().GetPlayerInfo(Guard([this] { RefreshMainView(); }), nullptr);
        }
        break;
    }
  }));
}

// A battle's end report is waited for under the fade, which would hide the notice, and for ever once the report is
// given up. So the lobby shows as after a failed report, but without the alert that says it failed, which may be
// untrue. The result still follows once the report is answered.
void OutgameController::UncoverAfterBattle() {
  // Without the fade the request was not a battle's end report, and the screens stay as the player
  // left them.
  if (!UIManager::Instance()->IsCanvasShowing(kFadeCanvas)) return;
  FadeIn();
  RefreshMainView();
  uiViewOutgameMain->ShowMainMenu();
}

// The outcome follows, and must not be read under a notice that says it is not known. One still opening refuses to
// close until it is open.
Routine OutgameController::CloseUnsettledNotice() {
  // Close is asked for again each frame until the reference is empty. If no notice was ever
  // opened, the loop ends at once.
  while (unsettledNotice) {
    unsettledNotice->Close();
    co_await NextFrame();
  }
}

void OutgameController::OnStart() {
  // Started before the branches below, so the timers run on whichever way the login goes.
  Start(LogicOnEverySecondCoroutine());
  // The backend session outlives the scene: coming back from a battle, the player is still logged
  // in and skips consent and sign-in.
  if (Gateway().IsLoggedIn()) return OnLogInComplete();
  explicitSocialSignout = Preferences::HasKey("explicit_sign_out");
  if (!Preferences::TakeWasReset()) return AskGDPRAgree();
  // The notice first, alone on the title; the consent, whose answer was lost with the rest, once it has been read.
  titleCanvas->enabled = true;
  UIManager::Instance()->ShowAlertLocalized("message_preferences_reset", Guard([this] { AskGDPRAgree(); }), {}, true);
}

void OutgameController::Update() {
  // One press does one thing: it closes the dialogue, else the top popup, else asks about
  // quitting.
  if (!Input::Current().WasPressed(Key::Back) || isClosing || IsCovered()) return;
  // A dialogue lies above every popup, also those that opened after it.
  if (uIPopupDialogue->IsOpen()) return uIPopupDialogue->Close();
  if (CloseTopPopup()) return;
  Confirm("message_quit_check", [this] { OnQuit(); });
}

void OutgameController::OnPause(bool paused) {
  // Noted before any of the early returns, so that the time away is right even if the app was left
  // under a cover or before the login.
  if (paused) lastLostFocusTime = Clock::EpochSeconds();
  if (paused || !Gateway().IsLoggedIn() || IsCovered()) return;
  // With a limit of 45, leaving at 1000 and returning at 1044 changes nothing, while returning at
  // 1045 logs out and reloads the lobby. A limit of -1, set by SkipNextRelogin, turns the check
  // off.
  if (refocusLimit != -1 && Clock::EpochSeconds() - lastLostFocusTime >= refocusLimit) {
    SceneChangeManager::Instance()->ForceShowPromotion = true;
    Gateway().Logout();
    SceneChangeManager::Instance()->LoadOutGame(true, true);
  }
  // Puts the usual limit back, so that a skip covers a single return.
  refocusLimit = kRefocusSeconds;
  // The platform's user may have signed out while the app was in the background, and an account
  // that logs in through the platform cannot go on without one.
  if (Options().LoginMode() == OptionManager::LoginModeType::PLATFORM_DEFAULT &&
      !SocialPlatformManager::Instance()->IsSignedIn()) {
    ExplicitSignOutSocial();
  }
}

Routine OutgameController::LogicOnEverySecondCoroutine() {
  for (int last = WholeSeconds();;) {
    co_await NextFrame();
    const int elapsed = WholeSeconds() - last;
    // Moves on by exactly what was counted, so no second is lost or counted twice. After a stall
    // of 3 seconds, CountDown runs once with 3.
    last += elapsed;
    if (elapsed > 0) Contain([&] { CountDown(elapsed); });
  }
}

// Works on the cached values alone and sends no request. Each block lowers its timers first and
// then has the screen redraw, so that the screen shows the new value.
void OutgameController::CountDown(int elapsed) {
  ServerNetworkManager& cache = Gateway();

  Lower(cache.Arena.CooldownLeft, elapsed);
  uiPopupArena->RefreshArenaCooldownInformation();

  Lower(cache.Catalog.ArenaTokenShopNextRefreshTime, elapsed);
  Lower(cache.Catalog.GachaTokenShopNextRefreshTime, elapsed);
  Lower(cache.Catalog.GuildTokenShopNextRefreshTime, elapsed);
  Lower(cache.Catalog.TradeTokenShopNextRefreshTime, elapsed);
  uiPopupShop->RefreshTokenCooldownInformation();

  if (UserModel& user = cache.User; user.IsRefundOfferOn) {
    user.RefundOfferLeftTime = std::max(user.RefundOfferLeftTime - elapsed, 0);
    user.IsRefundOfferOn = user.RefundOfferLeftTime > 0;
    // The stamp goes with the offer, so that CheckRefundOffer has nothing left to resume. The
    // stamp for the end of the cool time stays and still holds back the next offer.
    if (!user.IsRefundOfferOn) Preferences::DeleteKey("refund_offer_finish_time");
    uiViewOutgameMain->RefreshRefundOffer();
  }

  Lower(cache.Guild.GuildRaidData.BossRaidLeftTime, elapsed);
  uiPopupGuild->RefreshGuildRaidLeftTimteInformation();

  Lower(cache.MineCooldownLeft, elapsed);
  uiPopupMineDetail->RefreshMineCooldownInformation();

  uiViewOutgameMain->RefreshSupplyBox();
}

FailureCallback OutgameController::Failed(std::string key, Action then) {
  // The callback runs after this function has returned, so it takes over the key and the action.
  // The cover comes down before the alert, and `then` runs last, without waiting for the player to
  // close the alert.
  return Guard([this, key = std::move(key), then = std::move(then)] {
    HideLoading();
    if (!key.empty()) Alert(key);
    if (then) then();
  });
}

void OutgameController::ShowLoading() { UIManager::Instance()->ShowCanvas(kLoadingCanvas); }

void OutgameController::HideLoading() { UIManager::Instance()->HideCanvas(kLoadingCanvas); }

void OutgameController::Alert(std::string_view key) { UIManager::Instance()->ShowAlertLocalized(key); }

void OutgameController::Confirm(std::string_view key, Action onConfirm) {
  // The empty cancel action is passed on purpose: it gives the alert its second button, which does
  // nothing more.
  UIManager::Instance()->ShowAlertLocalized(key, std::move(onConfirm), [] {});
}

bool OutgameController::CanPay(int64_t balance, int64_t price, std::string_view key) {
  if (balance < price) Alert(key);
  // A balance equal to the price is enough: 100 pays for 100, while 99 brings up the alert and
  // returns false.
  return balance >= price;
}

void OutgameController::RefreshMainView() { uiViewOutgameMain->Refresh(); }

void OutgameController::ShowToast(const std::string& text, bool isImportant) {
  uIPopupToast->ShowToast(text, isImportant);
}

void OutgameController::ShowDialogue(const std::string& dialougeKey) {
  uIPopupDialogue->ShowDialogueWithChecking(dialougeKey);
}

void OutgameController::ShowTutorial(int tutorialIndex) {
  // The number is padded to two digits: index 3 shows "tutorial_03".
  uIPopupDialogue->ShowDialogue(Format("tutorial_{0:D2}", tutorialIndex));
}

void OutgameController::ShowGenericInfo(const std::string& text) { uiPopupGenericInfo->OpenWithValues(text); }

void OutgameController::RefreshInventory() {
  Gateway().GetInventory(true, Covered([this] { RefreshMainView(); }), Failed());
}

void OutgameController::FadeIn() {
  Log("Lobby: fades in");
  uiViewFade->FadeIn(false, kFadeSeconds);
}

Routine OutgameController::LeaveForBattle() {
  uiViewFade->FadeOut(false, kFadeSeconds);
  // The wait is as long as the fade, so the scene changes only once the screen is dark. The battle
  // must already have been built when this starts.
  co_await Seconds(kFadeSeconds);
  SceneChangeManager::Instance()->LoadInGame(false, false);
}

Routine OutgameController::CompleteBattleEnd(Action reopen) {
  co_await Seconds(1);
  HideLoading();
  FadeIn();
  // Comes before the after-battle logic, so that a cover raised by reopening the screen is already
  // up when PromptAfterBattle starts to look for it.
  reopen();
  OnLogicAfterBattleComplete();
}

FailureCallback OutgameController::BattleEndFailed() {
  // The menu was hidden before the report was sent. With no mode screen reopened after a failure,
  // it has to be brought back here, or the player would be left without either.
  return Failed("message_etc", [this] {
    FadeIn();
    RefreshMainView();
    uiViewOutgameMain->ShowMainMenu();
  });
}

void OutgameController::OnQuit() {
  Log("LANTERNxKEEPS: Goodbye!");
  // Only raises a flag; the call returns and the code after it still runs.
  World::Current().quit_requested = true;
}

void OutgameController::OpenPrivacyPage() { PageOpenController::Instance()->OpenPrivacy(); }

const std::string& OutgameController::LoginPhaseText() const { return Gateway().loginChainPhaseText; }

}  // namespace lk
