/*
 * Finds a hero's key voice clip in the folder of the chosen voice mode and plays it.
 */
#include "screens/heroes_shop_account/heroes/hero_voice.h"

#include "engine/audio/audio_source.h"
#include "lobby/flow.h"

namespace lk {

void PlayKeyVoice(AudioSource& source, std::string_view heroId) {
  using enum OptionManager::VoiceModeType;
  const CharacterVisualInfoModel* visual = Balance().GetCharacterVisual(heroId);
  if (Options().VoiceMode() == NONE || !visual) return;
  // Modes other than ja share one folder, NONE having left above.
  const char* folder = Options().VoiceMode() == ja ? "Voices Japan" : "Voices";
  source.PlayClip(AudioClip::Find(Format("{0}/{1}_{2}", folder, heroId, visual->KeyVoice)));
}

}  // namespace lk
