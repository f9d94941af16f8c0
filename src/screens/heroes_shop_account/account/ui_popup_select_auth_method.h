#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Button;

// The choice between playing as a guest and signing in with the platform's game service.
class UIPopupSelectAuthMethod : public UIPopup {
  OBJECT(UIPopupSelectAuthMethod, UIPopup);

  void OpenWithValues(bool isInitial);
  void Open() override { WarnNeedsValues(); }

  void OnPlatformDefaultSocialButton();
  void OnGuestButton();

 private:
  bool isForRelogin = false;
  Ref<Button> socialLoginButtoniOS, socialLoginButtonAndroid, guestButton, closeButton;
};

}  // namespace lk
