/*
 * Plays the battle's looping music, and later the result's music once, on one shared audio source.
 */
#include "battle/effects/bgm_controller.h"

#include "base/strings.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(BGMController, audioSource, bgmList, victoryBgm, lostBgm);

void ParseValue(std::string_view text, DungeonBGM& value) {
  // Needs two words, or at() throws. A clip path with a space in it would be cut at the space.
  const std::vector<std::string> words = Split(Trim(text), ' ');
  value.DungeonId = words.at(0);
  ParseValue(words.at(1), value.AudioClip);
}

BGMController* BGMController::Instance() { return Single<BGMController>(); }

void BGMController::PlayBGM(std::string_view dungeonId) {
  // The flag is set before the search, so a dungeon with no entry uses up the one call and starts
  // no music.
  if (std::exchange(isPlaying, true)) return;
  const auto entry =
      std::find_if(bgmList.begin(), bgmList.end(), [&](const DungeonBGM& bgm) { return bgm.DungeonId == dungeonId; });
  if (entry == bgmList.end()) return;
  audioSource->loop = true;
  audioSource->PlayClip(entry->AudioClip);
}

void BGMController::PlayResultBGM(bool didWin) {
  audioSource->Stop();
  // PlayBGM may have left the source looping.
  audioSource->loop = false;
  audioSource->clip = didWin ? victoryBgm : lostBgm;
  audioSource->PlayDelayed(0.2f);
}

}  // namespace lk
