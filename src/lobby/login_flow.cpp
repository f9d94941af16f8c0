// Consent, the sign-in and the backend login.

#include "backend/social_platform_manager.h"
#include "core/managers/scene_change_manager.h"
#include "core/ui/ui_popup_gdpr.h"
#include "core/ui/ui_view_outgame_loading_initial.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "lobby/flow.h"
#include "lobby/page_open_controller.h"
#include "screens/heroes_shop_account/account/ui_popup_opening.h"
#include "screens/heroes_shop_account/account/ui_popup_select_auth_method.h"

namespace lk {
namespace {

using enum OptionManager::LoginModeType;

// Counted in frame time by WaitForSignIn, so this bounds how long a failed sign-in keeps the
// player under the loading cover.
constexpr float kSignInWaitSeconds = 10;

}  // namespace

BIND(OutgameController, titleCanvas, uiViewOutgameLoadingInitial, uiPopupGDPR, uiPopupOpening, uiAuthMethodSelect,
     uiPopupRelogin);

SocialPlatformManager& OutgameController::Social() { return *SocialPlatformManager::Instance(); }

// Waits one frame before each look, so even a user who is already signed in costs a frame. It ends
// the same way on success and on timeout, which is why the caller has to ask IsSignedIn again.
Routine OutgameController::WaitForSignIn(float limit) {
  for (float passed = 0; passed < limit; passed += Time().delta) {
    co_await NextFrame();
    if (Social().IsSignedIn()) break;
  }
}

void OutgameController::ShowGDPRPopup() { uiPopupGDPR->Open(); }
void OutgameController::ShowOpeningPopup() { uiPopupOpening->Open(); }

void OutgameController::AskGDPRAgree() {
  titleCanvas->enabled = true;
  // Only the key's presence counts, not its value. Without it the login stops here until the
  // popup's answer arrives through SetGDPRAgree.
  if (Preferences::HasKey("is_agree_gdpr")) return RetrieveAuthKey();
  ShowGDPRPopup();
}

void OutgameController::SetGDPRAgree() {
  Preferences::SetInt("is_agree_gdpr", 1);
  RetrieveAuthKey();
}

void OutgameController::RetrieveAuthKey() {
  // The cover raised for the platform stays up through a failed attempt and its retry, until
  // OnRetrieveAuthkey takes it down or the scene is loaded again. A guest needs no answer from
  // outside and goes on at once.
  switch (Options().LoginMode()) {
    case PLATFORM_DEFAULT:
      ShowLoading();
      return Social().LoginSocialService(Guard([this] { OnRetrieveAuthkey(); }),
                                         Guard([this] { OnFailedRetrieveAuthkey(); }));
    case GUEST: return OnRetrieveAuthkey();
    case UNSET: HideLoading(); return uiAuthMethodSelect->OpenWithValues(true);
  }
}

void OutgameController::OnRetrieveAuthkey() {
  HideLoading();
  // Both conditions matter: a guest keeps the install id even while a platform user is signed in.
  const bool onPlatform = Options().LoginMode() == PLATFORM_DEFAULT && Social().IsSignedIn();
  Gateway().AuthKey = onPlatform ? Social().UserId() : Device::Current().InstallId();
  ShowOpening();
}

void OutgameController::OnFailedRetrieveAuthkey() {
  Log("OutgameController.OnFailedRetrieveAuthkey");
  Start(RetryRetriveAuthKey());
}

Routine OutgameController::RetryRetriveAuthKey() {
  co_await WaitForSignIn(kSignInWaitSeconds);
  if (Social().IsSignedIn()) co_return OnRetrieveAuthkey();
  // The reset must come before the reload. With PLATFORM_DEFAULT still saved, the next pass
  // through RetrieveAuthKey would try the same sign-in again instead of offering the choice of
  // method.
  Options().SaveLoginMode(UNSET);
  SceneChangeManager::Instance()->LoadOutGame(true, false);
}

void OutgameController::ShowOpening() {
  if (Preferences::HasKey("is_opening_seen")) return LogIn();
  ShowOpeningPopup();
}

void OutgameController::SetOpeningSeen() {
  Preferences::SetInt("is_opening_seen", 1);
  LogIn();
}

void OutgameController::LogIn() {
  uiViewOutgameLoadingInitial->Show();
  Gateway().Login(Guard([this] { OnLogInComplete(); }),
                  Guard([this](const std::string& reason) { OnLogInFailure(reason); }));
  // The request is already on its way, so this return leaves out the music and nothing else. A
  // step that every login needs belongs above it.
  if (Options().BGMVolume() == 0) return;
  audioSource->loop = false;
  audioSource->PlayClip(loadingSound);
}

void OutgameController::OnLogInFailure(const std::string& reason) {
  Log("OutgameController.OnLogInFailure: " + reason);
  HideLoading();
  UIManager& ui = *UIManager::Instance();
  ui.HideCanvas("Loading Initial Canvas");

  const Action quit = [this] { OnQuit(); };
  // The returned action runs when the alert's button is pressed, long after this function has
  // ended, so it holds copies of `quit` and of the member pointer. The page is opened before
  // quitting is requested.
  const auto openAndQuit = [quit](void (PageOpenController::*open)() const) {
    return [quit, open] {
      (PageOpenController::Instance()->*open)();
      quit();
    };
  };
  // "below_min_version" shows "message_below_min_version". "in_maintenance" shows the forum text
  // in Korean and "message_in_maintenance" in other languages. A reason not known here falls back
  // to "message_etc". Whichever button action runs, it ends in `quit`.
  if (reason == "below_min_version") {
    ui.ShowAlertLocalized("message_" + reason, openAndQuit(&PageOpenController::OpenMarketPage), {}, true);
  } else if (reason == "in_maintenance" && Options().Language() == OptionManager::LanguageModeType::ko) {
    ui.ShowAlertLocalized("message_maintenance_forum", openAndQuit(&PageOpenController::OpenCafe), quit, true);
  } else {
    ui.ShowAlertLocalized(reason == "in_maintenance" ? "message_" + reason : "message_etc", quit, {}, true);
  }
}

void OutgameController::ShowReloginPopup() {
  const Action open = [this] { uiPopupRelogin->OpenWithValues(false); };
  // The warning is for guests without a platform user. A guest who is signed in to the platform
  // goes straight to the popup.
  if (Options().LoginMode() != GUEST || Social().IsSignedIn()) return open();
  Confirm("message_guest_mode", open);
}

}  // namespace lk
