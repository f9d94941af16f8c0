/*
 * Declares the option popup, whose controls are bound to one handler each and whose state is read
 * afresh from the options and the user record by Refresh. The popup keeps no copy of a setting, so
 * the controls can be redrawn from the stored values at any time.
 */
#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Dropdown;
class Slider;
class Text;
class Toggle;
class UITab;

// The device's settings and the account. A control takes effect the moment it changes.
class UIPopupOption : public UIPopup {
  OBJECT(UIPopupOption, UIPopup);

  // The way to open this popup, as it needs to know which tab to show; the plain Open only warns.
  void OpenWithValues(int tabID);
  void Open() override { WarnNeedsValues(); }
  void Refresh() override;
  void Close() override;

  // The id that a dropdown handler gets is the position of the chosen option, counted from 0.
  void OnLangguageDropDown(int id);
  void OnPushToggle();
  void OnPreventScreenTurnOffToggle();
  void OnVibrationToggle();
  void OnPostEffectToggle();
  void OnPerformanceMonitorToggle();
  void OnFrameRateDropDown(int id);
  void OnResolutionDropDown(int id);

  void OnVoiceModeDropDown(int id);
  void OnSoundSlider();
  void OnBGMSlider();
  void OnVoiceSlider();
  void OnSoundFXResetButtonClick();
  void OnBGMResetButtonClick();
  void OnVoiceResetButtonClick();

  void OnCouponButtonClick();
  void OnNicknameChangeButtonClick();
  void OnIDCoplyButtonClick();
  void OnHelpButtonClick();
  void OnCafeButtonClicked();
  void OnAchievementButtonClick();
  void OnLeaderboardButtonClick();
  void OnPlayLogoutButtonClick();
  void OnAccountBindingButtonClick();
  void OnChangeAccountButtonClick();

 private:
  // Kept apart so that declining a new language can redraw the game settings alone.
  void RefreshGame();
  void RefreshSound();
  void RefreshAccount();

  Ref<UITab> uiTab;
  Ref<Dropdown> langugateDropDown, voiceModeDropDown, frameRateDropDown, resolutionDropDown;
  Ref<Toggle> pushNotificationToggle, preventScreenTurnOffToggle, vibrationToggle, postEffectToggle,
      performanceMonitorToggle;
  Ref<Slider> soundFXSilder, bgmSlider, voiceSlider;
  Ref<Text> soundText, bgmText, voiceText;
  Ref<Node> platformServiceObjects, platformBindingButton, cafeButton;
  Ref<Text> idValueText, nicknameValueText, versionInfoText;
};

}  // namespace lk
