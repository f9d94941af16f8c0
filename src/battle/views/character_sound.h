#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"

namespace lk {

// A fighter's voice and the sounds of its skills.
class CharacterSound : public Behaviour {
  OBJECT(CharacterSound, Behaviour);

  void PlayAttackVoice(int slot);
  void PlayDieVoice();
  void PlayAttackEffectSound(AudioClip clip) { attackSource->PlayClip(clip); }

  // The three skills, then death. Any may be empty.
  std::array<AudioClip, 4>& VoiceList() { return voiceList; }

 private:
  Ref<AudioSource> attackSource, behaviorSource, voiceSource;
  std::vector<AudioClip> behaviorSoundList;
  std::array<AudioClip, 4> voiceList;
};

}  // namespace lk
