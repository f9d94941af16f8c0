#pragma once

#include <optional>

#include "engine/render/text_layout.h"
#include "engine/scene/world.h"

namespace lk {

// The player's settings for this device.
class OptionManager : public Behaviour {
  OBJECT(OptionManager, Behaviour);

  enum class LoginModeType { UNSET, GUEST, PLATFORM_DEFAULT };
  enum class LanguageModeType { en, ko, zh_chs, zh_cht, ja };
  enum class VoiceModeType { NONE, ja, ko };
  static constexpr int kAutomaticFrameRate = -1;

  struct BuildManifestData {
    std::string scmCommitId, scmBranch, buildNumber, buildStartTime, projectId, bundleId;
    std::string engineVersion, iosToolVersion, buildTargetName;
  };

  static OptionManager* Instance() { return Single<OptionManager>(); }
  static const char* LanguageName(LanguageModeType mode);
  // The sign-in chosen on this device, read from the preferences alone.
  static LoginModeType StoredLoginMode();
  // The language chosen on this device, else the system's, read from the preferences alone.
  static LanguageModeType StoredLanguage();
  // The regional forms of the shared CJK characters that suit the language.
  static Script ScriptOf(LanguageModeType language);
  static std::optional<LanguageModeType> LanguageNamed(std::string_view name);

  // Each of these loads the settings if another manager asks before this one's creation step has run.
  const std::optional<BuildManifestData>& ManifestData() { return Loaded().manifestData; }
  LoginModeType LoginMode() { return Loaded().loginMode; }
  bool IsPreventScreenTurnOff() { return Loaded().isPreventScreenTurnOff; }
  float BGMVolume() { return Loaded().bgmVolume; }
  float SoundVolume() { return Loaded().soundVolume; }
  float VoiceVolume() { return Loaded().voiceVolume; }
  VoiceModeType VoiceMode() { return Loaded().voiceMode; }
  bool IsVibrationOn() { return Loaded().isVibrationOn; }
  LanguageModeType Language() { return Loaded().language; }
  bool IsPerformanceMonitorOn() { return Loaded().isPerformanceMonitorOn; }
  bool IsPostEffectOn() { return Loaded().isPostEffectOn; }
  float TargetDPI() { return Loaded().targetDPI; }
  int TargetFrameRate() { return Loaded().targetFrameRate; }
  bool IsLanguageSelected() const;

  // These store only a change.
  void SetLoginMode(LoginModeType mode);
  void SetIsPreventScreenTurnOff(bool isOn);
  void SetBGMVolume(float value);
  void SetSoundVolume(float value);
  void SetVoiceVolume(float value);
  void SetVoiceMode(VoiceModeType mode);
  void SetIsVibrationOn(bool isOn);
  void SetLanguage(LanguageModeType mode);
  void SetIsPerformanceMonitorOn(bool isOn);
  void SetIsPostEffectOn(bool isOn);
  void SetTargetDPI(float factor);
  void SetTargetFrameRate(int frame);

  // These always store, the last two aside.
  void SaveLoginMode(LoginModeType mode);
  void SaveIsPreventScreenTurnOff(bool isOn);
  void SaveBGM(float value);
  void SaveSound(float value);
  void SaveVoice(float value);
  void SaveVoiceMode(VoiceModeType mode);
  void SaveVibration(bool isOn);
  void SaveLanguage(LanguageModeType mode);
  void SavePerformanceMonitor(bool isOn);
  void SavePostEffect(bool isOn);
  void SaveResolution(float factor);
  void SaveTargetFrameRate(int frame);

  void LoadData();

  // Kept only for the run.
  bool IsPushOff = false, IsAutoRetry = false, IsFoldLeftHorizontalButtons = false;

 protected:
  void OnCreate() override { LoadData(); }

 private:
  OptionManager& Loaded();

  std::optional<BuildManifestData> manifestData;
  LoginModeType loginMode = LoginModeType::UNSET;
  bool isPreventScreenTurnOff = true;
  float bgmVolume = 0.75f, soundVolume = 1, voiceVolume = 1;
  VoiceModeType voiceMode = VoiceModeType::NONE;
  bool isVibrationOn = true;
  LanguageModeType language = LanguageModeType::en;
  bool isPerformanceMonitorOn = false, isPostEffectOn = true;
  float targetDPI = 240;
  int targetFrameRate = kAutomaticFrameRate;
  bool isValueLoaded = false;
};

// Throws when there is no manager.
inline OptionManager& Options() { return *Ref<OptionManager>(OptionManager::Instance()); }

}  // namespace lk
