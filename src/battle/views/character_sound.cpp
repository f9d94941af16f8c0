/*
 * Plays a fighter's attack and death lines, adding a delayed behaviour sound on death.
 */
#include "battle/views/character_sound.h"

#include "engine/scene/bind.h"

namespace lk {

BIND(CharacterSound, attackSource, behaviorSource, voiceSource, behaviorSoundList);

void CharacterSound::PlayAttackVoice(int slot) {
  // An attack line may cut off the clip of slot 0, but not another that is still playing.
  const bool is_saying_more_than_a_shout = voiceSource->IsPlaying() && voiceSource->clip != voiceList[0];
  if (voiceList.at(slot) && !is_saying_more_than_a_shout) voiceSource->PlayClip(voiceList[slot]);
}

void CharacterSound::PlayDieVoice() {
  if (voiceList.back()) voiceSource->PlayClip(voiceList.back());
  behaviorSource->clip = behaviorSoundList.at(0);
  behaviorSource->PlayDelayed(0.15f);
}

}  // namespace lk
