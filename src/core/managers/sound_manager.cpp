/*
 * Sets the mixer's group levels from the option volumes and plays interface sounds and scene
 * music. Creation hooks PlayEffect into the buttons and takes over the options' volumes; later
 * changes arrive from OptionManager.
 */
#include "core/managers/sound_manager.h"

#include "core/managers/option_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/bind.h"
#include "engine/ui/controls.h"

namespace lk {
namespace {

constexpr float kReplayGapSeconds = 0.05f;

void SetLevel(AudioGroup group, float volume) {
  // The fourth root raises low volumes: 0.0625 lands halfway between silence and full level.
  // Negative input is clamped, since its root would be NaN.
  Mixer::SetLevel(group, Lerp(Mixer::kSilence, 0.f, std::pow(std::max(volume, 0.f), 0.25f)));
}

}  // namespace

BIND(SoundManager, PlaySound, PlayBGM);

void SoundManager::OnCreate() {
  Button::play_sound = PlayEffect;
  // The groups start where the options' sliders stand, also when no volume was ever stored: what is heard matches them.
  if (auto* options = OptionManager::Instance()) {
    SetBGMVolume(options->BGMVolume());
    SetEffectVolume(options->SoundVolume());
    SetVoiceVolume(options->VoiceVolume());
  }
}

void SoundManager::SetBGMVolume(float volume) { SetLevel(AudioGroup::Music, volume); }
void SoundManager::SetEffectVolume(float volume) { SetLevel(AudioGroup::Effect, volume); }
void SoundManager::SetVoiceVolume(float volume) { SetLevel(AudioGroup::Voice, volume); }

Routine SoundManager::AtEndOfFrame(void (SoundManager::*set)(float), float volume) {
  co_await EndOfFrame();
  (this->*set)(volume);
}

void SoundManager::PlaySound(std::string_view soundName) {
  // "Button" is an alias; the other two names are the clips' own.
  if (soundName == "Button") PlayEffect(kClickSound);
  if (soundName == "Upgrade" || soundName == "UpgradeFail") PlayEffect(soundName);
}

void SoundManager::PlayEffect(std::string_view name) {
  // A clip that doesn't load is skipped silently.
  if (const AudioClip clip = AudioClip::Load("Sounds/" + std::string(name)))
    Mixer::Play(clip, AudioGroup::Effect, 1, false);
}

Routine SoundManager::PlaySceneMusic() {
  // Waits a frame before the lookup, so the node is sought in the scene as it stands then.
  co_await NextFrame();
  Node* music = World::Current().Find("BGM");
  if (auto* source = music ? music->Get<AudioSource>() : nullptr) source->Play();
}

bool SoundManager::CountAudioClipPlay(AudioClip clipToPlay) {
  const auto [record, isFirst] = audioClipPlayrecords.try_emplace(clipToPlay, timePassed);
  // A clip allowed at 1.00 is refused at 1.03 and allowed at 1.06; a refusal doesn't restart the
  // gap.
  if (!isFirst && timePassed - record->second < kReplayGapSeconds) return false;
  record->second = timePassed;
  return true;
}

}  // namespace lk
