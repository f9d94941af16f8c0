/*
 * Fills the option popup from the stored options, the user record and the platform session, and
 * writes changes of its controls back. OpenWithValues opens the popup, picks a tab and calls
 * Refresh, which runs the game, sound and account refreshes in turn. Dropdowns work by index, so
 * the order of an option list here must match the array or enum through which its handler reads
 * that index. A new language is not applied at once: it waits for a confirmation and then reloads
 * the outgame scene.
 */
#include "screens/heroes_shop_account/account/ui_popup_option.h"

#include <array>
#include <cmath>

#include "backend/social_platform_manager.h"
#include "core/managers/scene_change_manager.h"
#include "core/ui/ui_tab.h"
#include "engine/device/device.h"
#include "lobby/flow.h"
#include "lobby/page_open_controller.h"

namespace lk {
namespace {

using Language = OptionManager::LanguageModeType;
using Voice = OptionManager::VoiceModeType;

// Index for index the options of the frame rate dropdown: choosing "60fps" reports id 2, which
// gives 60 here. The automatic rate stands first because RefreshGame falls back to index 0 for a
// rate that is not listed.
constexpr std::array kFrameRates{OptionManager::kAutomaticFrameRate, 30, 60, 120};
// In the order of the DPI texts in RefreshGame, so a new value has to be added in both places.
constexpr std::array kDpis{160.f, 200.f, 240.f, 280.f, 320.f};
constexpr float kFullVolume = 1, kSoftVolume = 0.75f;

template <class List, class Value>
std::optional<int> IndexOf(const List& list, Value value) {
  // The match must be exact. That holds for the float DPI values because OnResolutionDropDown
  // stores the same constants that are searched here.
  const auto found = std::find(list.begin(), list.end(), value);
  return found == list.end() ? std::nullopt : std::optional<int>(found - list.begin());
}

// Gives the slider's volume, and writes it beside the slider.
float ShowVolume(const Slider& slider, Text& label) {
  // Rounded rather than cut off: a slider at 0.756 shows 76%, while the volume handed back stays
  // 0.756.
  label.SetText(Format("{0}%", static_cast<int>(std::lround(slider.value() * 100))));
  return slider.value();
}

std::string VersionText() {
  // A user with an empty server id is shown on server "01", which also selects the name text
  // "server_01".
  const std::string server = Gateway().User.ServerId.empty() ? "01" : Gateway().User.ServerId;
  const auto& manifest = Options().ManifestData();
  // Without manifest data the build number reads "U".
  return Format("{0} {1}. {2}\nVersion: {3} (Build {4})", UiText("server_selected"), server,
                EntityText("server_" + server), Device::AppVersion(), manifest ? manifest->buildNumber : "U");
}

}  // namespace

BIND(UIPopupOption, uiTab, langugateDropDown, frameRateDropDown, resolutionDropDown, pushNotificationToggle,
     preventScreenTurnOffToggle, vibrationToggle, postEffectToggle, performanceMonitorToggle, OnLangguageDropDown,
     OnPushToggle, OnPreventScreenTurnOffToggle, OnVibrationToggle, OnPostEffectToggle, OnPerformanceMonitorToggle,
     OnFrameRateDropDown, OnResolutionDropDown, voiceModeDropDown, soundFXSilder, bgmSlider, voiceSlider, soundText,
     bgmText, voiceText, OnVoiceModeDropDown, OnSoundSlider, OnBGMSlider, OnVoiceSlider, OnSoundFXResetButtonClick,
     OnBGMResetButtonClick, OnVoiceResetButtonClick, platformServiceObjects, platformBindingButton, cafeButton,
     idValueText, nicknameValueText, versionInfoText, OnCouponButtonClick, OnNicknameChangeButtonClick,
     OnIDCoplyButtonClick, OnHelpButtonClick, OnCafeButtonClicked, OnAchievementButtonClick, OnLeaderboardButtonClick,
     OnPlayLogoutButtonClick, OnAccountBindingButtonClick, OnChangeAccountButtonClick);

void UIPopupOption::OpenWithValues(int tabID) {
  // Base::Open is named outright because this class's own Open only warns that values are needed.
  Base::Open();
  uiTab->OnTabButton(tabID);
  Refresh();
}

void UIPopupOption::Close() {
  // When the close is refused the popup stays up, so the main menu must not be brought back behind
  // it.
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
}

// The controls report these changes too, but a handler does nothing with the value that is in force.
void UIPopupOption::Refresh() {
  RefreshGame();
  RefreshSound();
  RefreshAccount();
}

void UIPopupOption::RefreshGame() {
  OptionManager& options = Options();
  // Each language is named in its own script, so players can find theirs whatever language is in
  // force. The position is cast to and from LanguageModeType, so reordering this list would select
  // the wrong language.
  langugateDropDown->SetOptions({"English", "한국어", "简体中文", "繁體中文", "日本語"});
  langugateDropDown->SetValue(static_cast<int>(options.Language()));
  // The option records that push is off while the toggle shows that it is on, hence the negation.
  pushNotificationToggle->SetOn(!options.IsPushOff);
  preventScreenTurnOffToggle->SetOn(options.IsPreventScreenTurnOff());
  vibrationToggle->SetOn(options.IsVibrationOn());
  postEffectToggle->SetOn(options.IsPostEffectOn());
  performanceMonitorToggle->SetOn(options.IsPerformanceMonitorOn());
  frameRateDropDown->SetOptions({UiText("option_frame_auto"), "30fps", "60fps", "120fps"});
  frameRateDropDown->SetValue(IndexOf(kFrameRates, options.TargetFrameRate()).value_or(0));
  resolutionDropDown->SetOptions({"160 DPI", "200 DPI", "240 DPI", "280 DPI", "320 DPI"});
  // There is no fallback as there is for the frame rate: a DPI outside the list leaves the
  // dropdown's selection untouched.
  if (const auto index = IndexOf(kDpis, options.TargetDPI())) resolutionDropDown->SetValue(*index);
}

// The percent texts are not written here. They follow from the slider handlers, which call
// ShowVolume when a slider reports its new value.
void UIPopupOption::RefreshSound() {
  soundFXSilder->SetValue(Options().SoundVolume());
  bgmSlider->SetValue(Options().BGMVolume());
  voiceSlider->SetValue(Options().VoiceVolume());
  voiceModeDropDown->SetOptions({UiText("option_voice_language_skip"), UiText("option_voice_language_japanese"),
                                 UiText("option_voice_language_korean")});
  // The three options above must keep the order of VoiceModeType, since the index is cast straight
  // to and from it.
  voiceModeDropDown->SetValue(static_cast<int>(Options().VoiceMode()));
}

void UIPopupOption::RefreshAccount() {
  const bool isSignedIn = SocialPlatformManager::Instance()->IsSignedIn();
  // The platform's services and the button that binds an account exclude each other: a signed-in
  // player sees the first, anyone else the second.
  platformServiceObjects->SetActive(isSignedIn);
  platformBindingButton->SetActive(!isSignedIn);
  cafeButton->SetActive(Options().Language() == Language::ko);
  idValueText->SetText(Gateway().User.PlayerId);
  nicknameValueText->SetText(Gateway().User.NickNameWithoutTail());
  versionInfoText->SetText(VersionText());
}

void UIPopupOption::OnLangguageDropDown(int id) {
  const auto language = static_cast<Language>(id);
  // RefreshGame sets the dropdown to the current language, which lands here too. Without this
  // return, merely opening the popup would ask the player to confirm a change.
  if (language == Options().Language()) return;
  // Captures the language by value and nothing of the popup, so it does not depend on the popup
  // still being there when it runs.
  const auto change = [language] {
    Options().SetLanguage(language);
    Preferences::SetInt("is_server_lanugage_set", 0);
    SceneChangeManager::Instance()->LoadOutGame(true, true);
  };
  // If the player declines, RefreshGame puts the dropdown back on the language still in force.
  // That report ends at the check above, so the question is not asked again.
  UIManager::Instance()->ShowAlertLocalized("message_change_language", change, Guard([this] { RefreshGame(); }));
}

void UIPopupOption::OnPushToggle() {
  pushNotificationToggle->IsOn() ? Lobby().SetPushNotificationOn() : Lobby().SetPushNotificationOff();
}

void UIPopupOption::OnPreventScreenTurnOffToggle() {
  Options().SetIsPreventScreenTurnOff(preventScreenTurnOffToggle->IsOn());
}
void UIPopupOption::OnVibrationToggle() { Options().SetIsVibrationOn(vibrationToggle->IsOn()); }
void UIPopupOption::OnPostEffectToggle() { Options().SetIsPostEffectOn(postEffectToggle->IsOn()); }
void UIPopupOption::OnPerformanceMonitorToggle() {
  Options().SetIsPerformanceMonitorOn(performanceMonitorToggle->IsOn());
}
// The id is the position in kFrameRates; at() throws for one outside the array instead of reading
// past its end.
void UIPopupOption::OnFrameRateDropDown(int id) { Options().SetTargetFrameRate(kFrameRates.at(id)); }
void UIPopupOption::OnResolutionDropDown(int id) { Options().SetTargetDPI(kDpis.at(id)); }

void UIPopupOption::OnVoiceModeDropDown(int id) { Options().SetVoiceMode(static_cast<Voice>(id)); }
void UIPopupOption::OnSoundSlider() { Options().SetSoundVolume(ShowVolume(*soundFXSilder, *soundText)); }
void UIPopupOption::OnBGMSlider() { Options().SetBGMVolume(ShowVolume(*bgmSlider, *bgmText)); }
void UIPopupOption::OnVoiceSlider() { Options().SetVoiceVolume(ShowVolume(*voiceSlider, *voiceText)); }
// The reset buttons only move a slider. Its change report then runs the slider's handler, which
// stores the volume and rewrites the text.
void UIPopupOption::OnSoundFXResetButtonClick() { soundFXSilder->SetValue(kFullVolume); }
void UIPopupOption::OnBGMResetButtonClick() { bgmSlider->SetValue(kSoftVolume); }
void UIPopupOption::OnVoiceResetButtonClick() {
  // Japanese voices go back to 75%, the other voice modes to 100%.
  voiceSlider->SetValue(Options().VoiceMode() == Voice::ja ? kSoftVolume : kFullVolume);
}

void UIPopupOption::OnIDCoplyButtonClick() {
  // Copies the text on display, which RefreshAccount filled with the player id.
  Device::Current().SetClipboard(idValueText->text());
  Lobby().Alert("message_copy_id");
}

void UIPopupOption::OnCouponButtonClick() { Lobby().ShowCouponPopup(); }
void UIPopupOption::OnNicknameChangeButtonClick() { Lobby().ShowNicknamePopup(); }
void UIPopupOption::OnHelpButtonClick() { PageOpenController::Instance()->OpenHelp(); }
void UIPopupOption::OnCafeButtonClicked() { PageOpenController::Instance()->OpenCafe(); }
void UIPopupOption::OnAchievementButtonClick() { Lobby().ShowAchievement(); }
void UIPopupOption::OnLeaderboardButtonClick() { Lobby().ShowLeaderBoard(); }
void UIPopupOption::OnPlayLogoutButtonClick() { Lobby().ExplicitSignOutSocial(); }
void UIPopupOption::OnAccountBindingButtonClick() { Lobby().BindAuthToExistingGuestAccount(); }
void UIPopupOption::OnChangeAccountButtonClick() { Lobby().ShowReloginPopup(); }

}  // namespace lk
