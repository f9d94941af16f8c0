/*
 * Holds the player's device settings in memory and mirrors them in the preferences. LoadData fills
 * the fields, with defaults that depend partly on the device's language and dpi; it runs in the
 * creation step, or earlier if a getter is called first. The Set methods pass a value on to the
 * Save methods, which update the field, then the preferences, and then, where one is concerned,
 * the SoundManager or PerformanceManager. PerformanceManager reads back through the getters, so a
 * field must hold its new value before that manager is told.
 */
#include "core/managers/option_manager.h"

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "core/managers/font_setter.h"
#include "core/managers/performance_manager.h"
#include "core/managers/sound_manager.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/bind.h"

namespace lk {
namespace {

using LanguageMode = OptionManager::LanguageModeType;

// These keys name values already stored on devices. Changing one, even its spelling, loses the
// player's earlier choice.
constexpr std::string_view kLoginMode = "option_login_mode";
constexpr std::string_view kLanguage = "option_language_type";
constexpr std::string_view kPreventScreenTurnOff = "option_prevent_screen_turn_off";
constexpr std::string_view kVoiceMode = "option_voice_mode";
constexpr std::string_view kSoundVolume = "option_sound_voulume";
constexpr std::string_view kVoiceVolume = "option_voice_voulume";
constexpr std::string_view kBgmVolume = "option_bgm_volume";
constexpr std::string_view kVibration = "option_is_vibration_on";
constexpr std::string_view kPostEffect = "option_is_post_effect_on";
constexpr std::string_view kPerformanceMonitor = "option_is_performance_monitor_on";
constexpr std::string_view kResolution = "option_target_resolution";
constexpr std::string_view kFrameRate = "option_target_framerate";

// Indexed by LanguageModeType, so the order must follow the enum: zh_cht is 3 and finds "zh_cht".
// The names are also what SaveLanguage stores.
constexpr const char* kLanguageNames[] = {"en", "ko", "zh_chs", "zh_cht", "ja"};

LanguageMode DeviceLanguage() {
  switch (Device::Current().language) {
    case SystemLanguage::Korean: return LanguageMode::ko;
    case SystemLanguage::Japanese: return LanguageMode::ja;
    case SystemLanguage::ChineseSimplified: return LanguageMode::zh_chs;
    case SystemLanguage::ChineseTraditional: return LanguageMode::zh_cht;
    default: return LanguageMode::en;
  }
}

// Sorts the screen into three steps: 180 dpi gives 160, 220 gives 200 and 420 gives 240. A result
// above the screen's own dpi does no harm, since ApplySettings takes the lower of the two.
float DefaultDpi() {
  const float dpi = Device::Current().dpi;
  return dpi <= 200 ? 160 : dpi <= 240 ? 200 : 240;
}

std::optional<OptionManager::BuildManifestData> ReadManifest() {
  const std::optional<Json> json = Json::Parse(ReadResource("build_manifest.json").value_or(""));
  if (!json) {
    Log("OptionManager.LoadData: No cloud manifest");
    return std::nullopt;
  }
  // A key absent from the manifest becomes an empty string instead of an error.
  const auto text = [&](const char* key) { return json->Has(key) ? (*json)[key].AsString() : ""; };
  // Filled by position, and every field is a string, so the compiler won't notice two that are
  // swapped. Keep the order of BuildManifestData.
  return {{text("scmCommitId"), text("scmBranch"), text("buildNumber"), text("buildStartTime"), text("projectId"),
           text("bundleId"), text("engineVersion"), text("iosToolVersion"), text("buildTargetName")}};
}

// Passes a volume to the mixer only if one was stored. A fallback is just returned;
// SoundManager::OnCreate sets the levels from the options in any case.
float LoadVolume(std::string_view key, float fallback, void (SoundManager::*apply)(float)) {
  if (!Preferences::HasKey(key)) return fallback;
  const float volume = Preferences::GetFloat(key, fallback);
  if (auto* sound = SoundManager::Instance()) (sound->*apply)(volume);
  return volume;
}

template <class T>
void Store(std::string_view key, T value, const char* label) {
  Log(Format("OptionManager.{0}: {1}", label, value));
  // Floats keep their own type, while flags, enums and whole numbers are stored as int. LoadData
  // must read each key back with the matching getter.
  if constexpr (std::is_same_v<T, float>) {
    Preferences::SetFloat(key, value);
  } else {
    Preferences::SetInt(key, static_cast<int>(value));
  }
}

void ApplyPerformanceSettings() {
  if (auto* performance = PerformanceManager::Instance()) performance->ApplySettings();
}

}  // namespace

BIND(OptionManager);

const char* OptionManager::LanguageName(LanguageModeType mode) { return kLanguageNames[static_cast<int>(mode)]; }

// A name outside the table gives nullopt, on which StoredLanguage turns to the device's language.
std::optional<LanguageMode> OptionManager::LanguageNamed(std::string_view name) {
  for (size_t i = 0; i < std::size(kLanguageNames); ++i) {
    if (name == kLanguageNames[i]) return static_cast<LanguageMode>(i);
  }
  return std::nullopt;
}

OptionManager& OptionManager::Loaded() {
  if (!isValueLoaded) LoadData();
  return *this;
}

void OptionManager::LoadData() {
  using Preferences::GetInt;
  // Set before the work, because ApplyPerformanceSettings below calls back into TargetDPI and so
  // into Loaded, which would otherwise start LoadData again without end.
  isValueLoaded = true;
  loginMode = static_cast<LoginModeType>(GetInt(kLoginMode));
  language = StoredLanguage();
  isPreventScreenTurnOff = GetInt(kPreventScreenTurnOff, 1) == 1;
  // Needs the language read above: Korean defaults to the Korean voice, every other language to
  // the Japanese one. The voice in turn decides the default voice volume, 1 for Korean and 0.75
  // otherwise, so these steps must keep their order.
  const VoiceModeType defaultVoice = language == LanguageMode::ko ? VoiceModeType::ko : VoiceModeType::ja;
  voiceMode = static_cast<VoiceModeType>(GetInt(kVoiceMode, static_cast<int>(defaultVoice)));
  soundVolume = LoadVolume(kSoundVolume, 1, &SoundManager::SetEffectVolumeDelayed);
  voiceVolume =
      LoadVolume(kVoiceVolume, voiceMode == VoiceModeType::ko ? 1 : 0.75f, &SoundManager::SetVoiceVolumeDelayed);
  bgmVolume = LoadVolume(kBgmVolume, 0.75f, &SoundManager::SetBGMVolumeDelayed);
  isVibrationOn = GetInt(kVibration, 1) == 1;
  manifestData = ReadManifest();
  isPostEffectOn = GetInt(kPostEffect, 1) != 0;
  isPerformanceMonitorOn = GetInt(kPerformanceMonitor) == 1;
  targetDPI = Preferences::GetFloat(kResolution, DefaultDpi());
  targetFrameRate = GetInt(kFrameRate, kAutomaticFrameRate);
  // Comes after targetDPI is read, since ApplySettings asks for it.
  ApplyPerformanceSettings();
}

// Needs no manager and leaves the loaded fields alone, so it can be asked before any manager
// exists.
OptionManager::LoginModeType OptionManager::StoredLoginMode() {
  return static_cast<LoginModeType>(Preferences::GetInt(kLoginMode));
}

OptionManager::LanguageModeType OptionManager::StoredLanguage() {
  return LanguageNamed(Preferences::GetString(kLanguage)).value_or(DeviceLanguage());
}

// English has no case of its own and shares the Korean forms through the default.
Script OptionManager::ScriptOf(LanguageModeType language) {
  using enum LanguageModeType;
  switch (language) {
    case ja: return Script::Japanese;
    case zh_chs: return Script::SimplifiedChinese;
    case zh_cht: return Script::TraditionalChinese;
    default: return Script::Korean;
  }
}

// Stays false while the language merely follows the device, because StoredLanguage doesn't write
// its fallback.
bool OptionManager::IsLanguageSelected() const { return Preferences::HasKey(kLanguage); }

void OptionManager::SetLoginMode(LoginModeType mode) {
  // The getter loads the settings first, so the comparison is with the stored choice and not with
  // the field's initial value. The other setters rely on this too.
  if (mode != LoginMode()) SaveLoginMode(mode);
}

void OptionManager::SaveLoginMode(LoginModeType mode) {
  loginMode = mode;
  Store(kLoginMode, mode, "SaveLoginMode");
}

void OptionManager::SetIsPreventScreenTurnOff(bool isOn) {
  if (isOn != IsPreventScreenTurnOff()) SaveIsPreventScreenTurnOff(isOn);
}

void OptionManager::SaveIsPreventScreenTurnOff(bool isOn) {
  isPreventScreenTurnOff = isOn;
  Store(kPreventScreenTurnOff, isOn, "isPreventScreenTurnOff");
}

void OptionManager::SetBGMVolume(float value) {
  if (value != BGMVolume()) SaveBGM(value);
}

void OptionManager::SaveBGM(float value) {
  bgmVolume = value;
  Store(kBgmVolume, value, "SaveBGM.Volume");
  // The manager may not exist yet. The level isn't lost, as SoundManager::OnCreate reads it from
  // here.
  if (auto* sound = SoundManager::Instance()) sound->SetBGMVolume(value);
}

void OptionManager::SetSoundVolume(float value) {
  if (value != SoundVolume()) SaveSound(value);
}

void OptionManager::SaveSound(float value) {
  soundVolume = value;
  Store(kSoundVolume, value, "SaveSound.Voulume");
  if (auto* sound = SoundManager::Instance()) sound->SetEffectVolume(value);
}

void OptionManager::SetVoiceVolume(float value) {
  if (value != VoiceVolume()) SaveVoice(value);
}

void OptionManager::SaveVoice(float value) {
  voiceVolume = value;
  Store(kVoiceVolume, value, "SaveVoice.Voulume");
  if (auto* sound = SoundManager::Instance()) sound->SetVoiceVolume(value);
}

void OptionManager::SetVoiceMode(VoiceModeType mode) {
  if (mode != VoiceMode()) SaveVoiceMode(mode);
}

// Leaves voiceVolume as it is. If no voice volume was ever stored, the new voice's default takes
// effect at the next LoadData.
void OptionManager::SaveVoiceMode(VoiceModeType mode) {
  voiceMode = mode;
  Store(kVoiceMode, mode, "SaveVoiceMode");
}

void OptionManager::SetIsVibrationOn(bool isOn) {
  if (isOn != IsVibrationOn()) SaveVibration(isOn);
}

void OptionManager::SaveVibration(bool isOn) {
  isVibrationOn = isOn;
  Store(kVibration, isOn, "SaveVibration");
}

void OptionManager::SetIsPerformanceMonitorOn(bool isOn) {
  if (isOn != IsPerformanceMonitorOn()) SavePerformanceMonitor(isOn);
}

void OptionManager::SavePerformanceMonitor(bool isOn) {
  isPerformanceMonitorOn = isOn;
  Store(kPerformanceMonitor, isOn, "SavePerformanceMonitor");
}

void OptionManager::SetIsPostEffectOn(bool isOn) {
  if (isOn != IsPostEffectOn()) SavePostEffect(isOn);
}

void OptionManager::SavePostEffect(bool isOn) {
  isPostEffectOn = isOn;
  Store(kPostEffect, isOn, "SavePostEffect");
}

void OptionManager::SetLanguage(LanguageModeType mode) {
  if (mode == Language()) return;
  SaveLanguage(mode);
  // Both flags describe fonts of the previous language, so they start over. Calling SaveLanguage
  // directly skips this step.
  FontSetter::didSetMinimumFontSize = FontSetter::didSetMinimumFontSizeForSecondary = false;
}

void OptionManager::SaveLanguage(LanguageModeType mode) {
  language = mode;
  Log(Format("OptionManager.SaveLanguage: {0}", LanguageName(mode)));
  Preferences::SetString(kLanguage, LanguageName(mode));
}

void OptionManager::SetTargetDPI(float factor) { SaveResolution(factor); }

// The check for a change sits here rather than in the setter, so direct callers get it too. The
// new size reaches the screen when AdjustDPIAndFramerate next runs.
void OptionManager::SaveResolution(float factor) {
  if (factor == TargetDPI()) return;
  targetDPI = factor;
  Store(kResolution, factor, "SaveResolution");
  ApplyPerformanceSettings();
}

void OptionManager::SetTargetFrameRate(int frame) { SaveTargetFrameRate(frame); }

void OptionManager::SaveTargetFrameRate(int frame) {
  if (frame == TargetFrameRate()) return;
  targetFrameRate = frame;
  Store(kFrameRate, frame, "SaveTargetFrameRate");
  ApplyPerformanceSettings();
  // Drops the measured cap, so a return to the automatic rate begins at the default and measures
  // afresh.
  PerformanceManager::ForgetFrameRateCap();
}

}  // namespace lk
