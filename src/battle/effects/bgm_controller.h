#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace lk {

struct DungeonBGM {
  std::string DungeonId;
  lk::AudioClip AudioClip;
};
// "dungeon_01 Music/Battle_01"
void ParseValue(std::string_view text, DungeonBGM& value);

// The music of the battle and of its result.
class BGMController : public Behaviour {
  OBJECT(BGMController, Behaviour);

  static BGMController* Instance();

  // Only the scene's first call counts.
  void PlayBGM(std::string_view dungeonId);
  void PlayResultBGM(bool didWin);

 private:
  Ref<AudioSource> audioSource;
  std::vector<DungeonBGM> bgmList;
  AudioClip victoryBgm, lostBgm;
  bool isPlaying = false;
};

}  // namespace lk
