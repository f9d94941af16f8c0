// The player's name, server and language, the link to the platform account, and the options that go with them.

#include "backend/social_platform_manager.h"
#include "core/managers/nick_name_maker_manager.h"
#include "core/managers/scene_change_manager.h"
#include "lobby/flow.h"
#include "lobby/tutorial_manager.h"
#include "screens/heroes_shop_account/account/ui_popup_coupon.h"
#include "screens/heroes_shop_account/account/ui_popup_nickname.h"
#include "screens/heroes_shop_account/account/ui_popup_option.h"
#include "screens/heroes_shop_account/account/ui_popup_server_selection.h"

namespace lk {
namespace {

using enum OptionManager::LoginModeType;
using Language = OptionManager::LanguageModeType;

// The time that ShowPlatformViewWhenAvail gives the sign-in before it checks the result.
constexpr float kViewWaitSeconds = 7;

}  // namespace

BIND(OutgameController, uiPopupServerSelection, uiPopupNickname, uiPopupOption, uiPopupCoupon);

void OutgameController::ShowNicknamePopup() { uiPopupNickname->Open(); }
void OutgameController::ShowOptionPopup() { uiPopupOption->OpenWithValues(0); }
void OutgameController::ShowCouponPopup() { uiPopupCoupon->Open(); }
void OutgameController::ShowServerSelectionPopup() { uiPopupServerSelection->Open(); }

void OutgameController::CheckServerLanguage() {
  // The key must keep this exact spelling, which ChangeServerLanguage also writes. With a mismatch
  // the language would be sent again on each check.
  if (Preferences::GetInt("is_server_lanugage_set") != 1) ChangeServerLanguage();
}

void OutgameController::ChangeServerLanguage() {
  const Language language = Options().Language();
  // The two Chinese variants are sent under script names; other languages use the name from
  // OptionManager.
  const char* name = language == Language::zh_chs   ? "zh-Hans"
                     : language == Language::zh_cht ? "zh-Hant"
                                                    : OptionManager::LanguageName(language);
  const auto done = [] { Preferences::SetInt("is_server_lanugage_set", 1); };
  // The same callback is passed twice, so either answer marks the language as set and
  // CheckServerLanguage does not ask again.
  Gateway().SetProfileLanguage(name, done, done);
}

void OutgameController::CheckNickname() {
  // A player who already has a name keeps it, so repeated calls do no harm.
  if (!Gateway().User.NickNameWithoutTail().empty()) return;
  const std::string nickname = NickNameMakerManager::Instance()->MakeNickName();
  // Stored before the server answers, so it stays even if the change is then refused.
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
                            // CheckNickname also comes this way with no popup open, and then this
                            // alert is left out.
                            if (uiPopupNickname->IsActive()) Alert("message_nickname_change_failed");
                          }));
}

void OutgameController::SelectServer(int serverIndex) {
  // Index 1 has a spelling of its own; the others are written with two digits, so 2 becomes 02.
  // The tutorial check waits until the server has accepted and the popup is closed.
  Gateway().JoinVirtualServer(serverIndex == 1 ? "" : ToString(serverIndex, "D2"), Covered([this] {
                                uiPopupServerSelection->ForceClose();
                                TutorialManager::Instance()->CheckTutorialForLogin();
                              }),
                              Failed(""));
}

// Links in steps: sign in to the platform, check the sign-in, send its user id to the server, then
// reload the lobby. Each step starts from the callback of the one before.
void OutgameController::BindAuthToExistingGuestAccount() {
  ShowLoading();
  Social().LoginSocialService(Guard([this] { OnRetrieveAuthkeyForBinding(); }),
                              Guard([this] { OnFailedRetrieveAuthkeyForBinding(); }));
}

void OutgameController::OnRetrieveAuthkeyForBinding() {
  // The success callback alone is not enough: the link uses the platform's user id, so the sign-in
  // is checked again.
  if (!Social().IsSignedIn()) return OnFailedRetrieveAuthkeyForBinding();
  LinkAccountWithCurrentAuthKey();
}

void OutgameController::OnFailedRetrieveAuthkeyForBinding() {
  Log("OutgameController.OnFailedRetrieveAuthkeyForBinding");
  // Failed returns a callback, and the second pair of brackets runs it at once. Without them no
  // message would appear.
  Failed("message_social_login_fail")();
}

void OutgameController::LinkAccountWithCurrentAuthKey() {
  Gateway().LinkAccountWithCustomAuthkey(Social().UserId(), Guard([this] { OnLinkAccountWithCurrentAuthKey(); }),
                                         Guard([this] { OnLinkAccountWithCurrentAuthKeyFailed(); }));
}

void OutgameController::OnLinkAccountWithCurrentAuthKey() {
  HideLoading();
  // The login mode is set before the reload, so the new lobby starts with the platform account as
  // its mode.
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
  // The sign-out is kept twice, in the preferences for later runs and in the field for this one.
  // ShowPlatformViewWhenAvail clears both, and they should change together.
  Preferences::SetInt("explicit_sign_out", 1);
  explicitSocialSignout = true;
  // Only the platform mode is reset; any other login mode is left as it was.
  if (Options().LoginMode() == PLATFORM_DEFAULT) Options().SaveLoginMode(UNSET);
  Gateway().Logout();
  SceneChangeManager::Instance()->LoadOutGame(true, true);
}

void OutgameController::SetPushNotification(bool isOn) {
  // The option is stored the other way round, so unequal values mean nothing has changed. Turning
  // push on while IsPushOff is false returns here without a request.
  if (Options().IsPushOff != isOn) return;
  // A change that fails puts the toggle back, so that it never shows a setting that the account does not have.
  Gateway().SetPushNotificationOff(!isOn, Covered([] {}), Failed("message_etc", [this] { uiPopupOption->Refresh(); }));
}

void OutgameController::ShowAchievement() { ShowPlatformView(&SocialPlatformManager::ShowAchievements); }
void OutgameController::ShowLeaderBoard() { ShowPlatformView(&SocialPlatformManager::ShowLeaderBoard); }

// Shows the view at once when signed in. Otherwise it signs in first, and
// ShowPlatformViewWhenAvail calls back here to take the short way.
void OutgameController::ShowPlatformView(PlatformView view) {
  if (Social().IsSignedIn()) {
    SkipNextRelogin();
    return (Social().*view)();
  }
  ShowLoading();
  const auto wait = Guard([this, view] { Start(ShowPlatformViewWhenAvail(view)); });
  // Both outcomes start the same wait, since the routine judges by IsSignedIn and not by which
  // callback ran.
  Social().LoginSocialService(wait, wait);
}

Routine OutgameController::ShowPlatformViewWhenAvail(PlatformView view) {
  co_await WaitForSignIn(kViewWaitSeconds);
  // Hidden before the check, so the loading cover goes away whether or not the sign-in worked.
  HideLoading();
  if (!Social().IsSignedIn()) co_return Alert("message_link_fail");
  ShowPlatformView(view);
  // Reached only once the sign-in is confirmed; a failed try leaves the earlier sign-out in force.
  Preferences::DeleteKey("explicit_sign_out");
  explicitSocialSignout = false;
  uiPopupOption->Refresh();
}

}  // namespace lk
