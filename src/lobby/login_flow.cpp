#include "backend/social_platform_manager.h"
#include "core/managers/nick_name_maker_manager.h"
#include "core/managers/scene_change_manager.h"
#include "core/ui/ui_popup_gdpr.h"
#include "core/ui/ui_view_outgame_loading_initial.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "lobby/flow.h"
#include "lobby/page_open_controller.h"
#include "lobby/tutorial_manager.h"
#include "screens/heroes_shop_account/account/ui_popup_nickname.h"
#include "screens/heroes_shop_account/account/ui_popup_opening.h"
#include "screens/heroes_shop_account/account/ui_popup_option.h"
#include "screens/heroes_shop_account/account/ui_popup_select_auth_method.h"
#include "screens/heroes_shop_account/account/ui_popup_server_selection.h"

namespace lk {
namespace {

using enum OptionManager::LoginModeType;
using Language = OptionManager::LanguageModeType;

constexpr float kSignInWaitSeconds = 10, kViewWaitSeconds = 7;

SocialPlatformManager& Social() { return *SocialPlatformManager::Instance(); }

Routine WaitForSignIn(float limit) {
  for (float passed = 0; passed < limit; passed += Time().delta) {
    co_await NextFrame();
    if (Social().IsSignedIn()) break;
  }
}

}  // namespace

BIND(OutgameController, titleCanvas, uiViewOutgameLoadingInitial, uiPopupGDPR, uiPopupOpening, uiAuthMethodSelect,
     uiPopupRelogin, uiPopupServerSelection, uiPopupNickname, uiPopupOption);

void OutgameController::ShowGDPRPopup() { uiPopupGDPR->Open(); }
void OutgameController::ShowOpeningPopup() { uiPopupOpening->Open(); }
void OutgameController::ShowNicknamePopup() { uiPopupNickname->Open(); }
void OutgameController::ShowOptionPopup() { uiPopupOption->OpenWithValues(0); }
void OutgameController::ShowServerSelectionPopup() { uiPopupServerSelection->Open(); }

void OutgameController::AskGDPRAgree() {
  titleCanvas->enabled = true;
  if (Preferences::HasKey("is_agree_gdpr")) return RetrieveAuthKey();
  ShowGDPRPopup();
}

void OutgameController::SetGDPRAgree() {
  Preferences::SetInt("is_agree_gdpr", 1);
  RetrieveAuthKey();
}

void OutgameController::RetrieveAuthKey() {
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
  const auto openAndQuit = [quit](void (PageOpenController::*open)() const) {
    return [quit, open] {
      (PageOpenController::Instance()->*open)();
      quit();
    };
  };
  if (reason == "below_min_version") {
    ui.ShowAlertLocalized("message_" + reason, openAndQuit(&PageOpenController::OpenMarketPage), {}, true);
  } else if (reason == "in_maintenance" && Options().Language() == Language::ko) {
    ui.ShowAlertLocalized("message_maintenance_forum", openAndQuit(&PageOpenController::OpenCafe), quit, true);
  } else {
    ui.ShowAlertLocalized(reason == "in_maintenance" ? "message_" + reason : "message_etc", quit, {}, true);
  }
}

void OutgameController::CheckServerLanguage() {
  if (Preferences::GetInt("is_server_lanugage_set") != 1) ChangeServerLanguage();
}

void OutgameController::ChangeServerLanguage() {
  const Language language = Options().Language();
  const char* name = language == Language::zh_chs   ? "zh-Hans"
                     : language == Language::zh_cht ? "zh-Hant"
                                                    : OptionManager::LanguageName(language);
  const auto done = [] { Preferences::SetInt("is_server_lanugage_set", 1); };
  Gateway().SetProfileLanguage(name, done, done);
}

void OutgameController::CheckNickname() {
  if (!Gateway().User.NickNameWithoutTail().empty()) return;
  const std::string nickname = NickNameMakerManager::Instance()->MakeNickName();
  Preferences::SetString("is_auto_nickname", nickname);
  ChangeNickName(nickname);
}

void OutgameController::ChangeNickName(const std::string& newNickname) {
  Gateway().SetPlayerName(newNickname, Covered([this] {
                            uiPopupOption->Refresh();
                            uiViewOutgameMain->RefreshTopbar();
                            uiPopupNickname->Close();
                          }),
                          Failed("", [this] {
                            if (uiPopupNickname->IsActive()) Alert("message_nickname_change_failed");
                          }));
}

void OutgameController::SelectServer(int serverIndex) {
  Gateway().JoinVirtualServer(serverIndex == 1 ? "" : ToString(serverIndex, "D2"), Covered([this] {
                                uiPopupServerSelection->ForceClose();
                                TutorialManager::Instance()->CheckTutorialForLogin();
                              }),
                              Failed(""));
}

void OutgameController::ShowReloginPopup() {
  const Action open = [this] { uiPopupRelogin->OpenWithValues(false); };
  if (Options().LoginMode() != GUEST || Social().IsSignedIn()) return open();
  Confirm("message_guest_mode", open);
}

void OutgameController::BindAuthToExistingGuestAccount() {
  ShowLoading();
  Social().LoginSocialService(Guard([this] { OnRetrieveAuthkeyForBinding(); }),
                              Guard([this] { OnFailedRetrieveAuthkeyForBinding(); }));
}

void OutgameController::OnRetrieveAuthkeyForBinding() {
  if (!Social().IsSignedIn()) return OnFailedRetrieveAuthkeyForBinding();
  LinkAccountWithCurrentAuthKey();
}

void OutgameController::OnFailedRetrieveAuthkeyForBinding() {
  Log("OutgameController.OnFailedRetrieveAuthkeyForBinding");
  Failed("message_social_login_fail")();
}

void OutgameController::LinkAccountWithCurrentAuthKey() {
  Gateway().LinkAccountWithCustomAuthkey(Social().UserId(), Guard([this] { OnLinkAccountWithCurrentAuthKey(); }),
                                         Guard([this] { OnLinkAccountWithCurrentAuthKeyFailed(); }));
}

void OutgameController::OnLinkAccountWithCurrentAuthKey() {
  HideLoading();
  Options().SetLoginMode(PLATFORM_DEFAULT);
  SceneChangeManager::Instance()->LoadOutGame(true, true);
}

void OutgameController::OnLinkAccountWithCurrentAuthKeyFailed() {
  Log("OutgameController.OnLinkAccountWithCurrentAuthKeyFailed");
  Failed("message_link_fail")();
}

void OutgameController::ExplicitSignOutSocial() {
  Social().LogoutSocialService();
  Preferences::SetInt("push_registered", 0);
  Preferences::SetInt("explicit_sign_out", 1);
  explicitSocialSignout = true;
  if (Options().LoginMode() == PLATFORM_DEFAULT) Options().SaveLoginMode(UNSET);
  Gateway().Logout();
  SceneChangeManager::Instance()->LoadOutGame(true, true);
}

void OutgameController::SetPushNotification(bool isOn) {
  if (Options().IsPushOff != isOn) return;
  Gateway().SetPushNotificationOff(!isOn, Covered([] {}), Failed("message_etc", [this] { uiPopupOption->Refresh(); }));
}

void OutgameController::ShowAchievement() { ShowPlatformView(&SocialPlatformManager::ShowAchievements); }

void OutgameController::ShowLeaderBoard() { ShowPlatformView(&SocialPlatformManager::ShowLeaderBoard); }

void OutgameController::ShowPlatformView(PlatformView view) {
  if (Social().IsSignedIn()) {
    SkipNextRelogin();
    return (Social().*view)();
  }
  ShowLoading();
  const auto wait = Guard([this, view] { Start(ShowPlatformViewWhenAvail(view)); });
  Social().LoginSocialService(wait, wait);
}

Routine OutgameController::ShowPlatformViewWhenAvail(PlatformView view) {
  co_await WaitForSignIn(kViewWaitSeconds);
  HideLoading();
  if (!Social().IsSignedIn()) co_return Alert("message_link_fail");
  ShowPlatformView(view);
  Preferences::DeleteKey("explicit_sign_out");
  explicitSocialSignout = false;
  uiPopupOption->Refresh();
}

}  // namespace lk
