#pragma once

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"

namespace lk {

// Turns the volume settings, from 0 to 1, into mixer levels, and plays the interface's sounds.
class SoundManager : public Behaviour {
  OBJECT(SoundManager, Behaviour);

  static SoundManager* Instance() { return Single<SoundManager>(); }
  // What the interface's buttons play.
  static constexpr const char* kClickSound = "Click";

  void SetBGMVolume(float volume);
  void SetEffectVolume(float volume);
  void SetVoiceVolume(float volume);
  // At the end of the frame.
  void SetBGMVolumeDelayed(float volume) { Start(AtEndOfFrame(&SoundManager::SetBGMVolume, volume)); }
  void SetEffectVolumeDelayed(float volume) { Start(AtEndOfFrame(&SoundManager::SetEffectVolume, volume)); }
  void SetVoiceVolumeDelayed(float volume) { Start(AtEndOfFrame(&SoundManager::SetVoiceVolume, volume)); }
  void MuteBGM() { SetBGMVolume(0); }

  // "Button", "Upgrade" or "UpgradeFail"; any other name does nothing.
  void PlaySound(std::string_view soundName);
  // Any sound of the content's Sounds folder.
  static void PlayEffect(std::string_view name);
  // On the next frame, plays the source of the object named "BGM".
  void PlayBGM() { Start(PlaySceneMusic()); }
  // False when the clip was allowed to play only an instant ago.
  bool CountAudioClipPlay(AudioClip clipToPlay);

 protected:
  void OnCreate() override;

 private:
  void Update() override { timePassed += Time().delta; }
  Routine AtEndOfFrame(void (SoundManager::*set)(float), float volume);
  Routine PlaySceneMusic();

  float timePassed = 0;
  std::map<AudioClip, float> audioClipPlayrecords;
};

}  // namespace lk
