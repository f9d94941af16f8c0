/*
 * Lets the player choose a login mode, then stores it, logs out of the gateway and reloads the
 * outgame scene. Both buttons end in SwitchTo, and the guest button first leaves the platform's
 * service if it is signed in.
 */
#include "screens/heroes_shop_account/account/ui_popup_select_auth_method.h"

#include "backend/social_platform_manager.h"
#include "core/managers/scene_change_manager.h"
#include "lobby/flow.h"

namespace lk {
namespace {

using enum OptionManager::LoginModeType;

// The reloaded lobby signs in anew.
void SwitchTo(OptionManager::LoginModeType mode, bool isForRelogin) {
  // Stored before the reload, so that the new sign-in finds the chosen mode.
  Options().SetLoginMode(mode);
  Gateway().Logout();
  SceneChangeManager::Instance()->LoadOutGame(true, isForRelogin);
}

}  // namespace

BIND(UIPopupSelectAuthMethod, isForRelogin, socialLoginButtoniOS, socialLoginButtonAndroid, guestButton, closeButton,
     OnPlatformDefaultSocialButton, OnGuestButton);

void UIPopupSelectAuthMethod::OpenWithValues(bool isInitial) {
  Base::Open();
  socialLoginButtoniOS->SetActive(false);
  socialLoginButtonAndroid->SetActive(true);
  closeButton->SetActive(!isInitial);
  // On the first choice both methods can be picked and the popup has no close button. Later only
  // the method not in use can be: in PLATFORM_DEFAULT mode that is the guest button.
  const bool onPlatform = Options().LoginMode() == PLATFORM_DEFAULT;
  guestButton->interactable = isInitial || onPlatform;
  socialLoginButtoniOS->interactable = socialLoginButtonAndroid->interactable = isInitial || !onPlatform;
}

void UIPopupSelectAuthMethod::OnPlatformDefaultSocialButton() { SwitchTo(PLATFORM_DEFAULT, isForRelogin); }

void UIPopupSelectAuthMethod::OnGuestButton() {
  SocialPlatformManager& social = *SocialPlatformManager::Instance();
  if (social.IsSignedIn()) social.LogoutSocialService();
  SwitchTo(GUEST, isForRelogin);
}

}  // namespace lk
