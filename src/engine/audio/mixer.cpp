/*
 * Plays sounds through SDL_mixer on 24 effect channels and one music stream. Play gives each sound
 * a new, larger number and fills a slot; later calls find the slot by that number and do nothing
 * once another sound has taken it. Effects are decoded whole into a cache with a budget, while
 * music is opened from its file each time. Pausing gives the device back and notes what to
 * restart; the slots survive, so resuming can sound them again.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/log.h"

namespace lk::Mixer {
namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024;
// Channels 0 to 23 share their number with their slot; the music slot comes after them as 24.
constexpr int kChannels = 24, kMusicSlot = kChannels;
constexpr size_t kDecodedBudget = 8 << 20;

struct Slot {
  Playback playback = 0;
  AudioGroup group = AudioGroup::Effect;
  float volume = 1;
  AudioClip clip;
  bool loop = false;
};

struct Decoded {
  Mix_Chunk* chunk;
  Playback last_played;
};

struct State {
  bool open = false;
  std::array<float, 3> levels{};
  std::array<Slot, kChannels + 1> slots;
  std::map<AudioClip, Decoded> decoded;
  size_t decoded_bytes = 0;
  Mix_Music* music = nullptr;
  // While paused: the slots that are to sound again, and where the music stood.
  std::optional<std::vector<int>> interrupted;
  double music_seconds = 0;
} state;

// Kept outside state so that Close does not reset it and an old handle cannot match a new sound.
Playback latest = 0;

void ApplyVolume(int index) {
  const Slot& slot = state.slots[index];
  const float level = Level(slot.group);
  const float gain = level <= kSilence ? 0 : std::pow(10.f, level / 20) * std::clamp(slot.volume, 0.f, 1.f);
  // At -20 dB and full volume the gain is 0.1, and 12.8 of 128 becomes 13. Rounding up keeps a
  // quiet sound from turning into silence.
  const int volume = int(std::ceil(gain * MIX_MAX_VOLUME));
  index == kMusicSlot ? Mix_VolumeMusic(volume) : Mix_Volume(index, volume);
}

int SlotOf(Playback playback) {
  // 0 is the handle of nothing and also what unused slots hold, so it must not be searched for.
  for (int i = 0; playback && i <= kMusicSlot; ++i) {
    if (state.slots[i].playback == playback) return i;
  }
  return -1;
}

// A free channel, or else the one that has played for longest.
int PickChannel() {
  int oldest = 0;
  for (int i = 0; i < kChannels; ++i) {
    if (!Mix_Playing(i)) return i;
    // Handles only grow, so the smallest belongs to the earliest start.
    if (state.slots[i].playback < state.slots[oldest].playback) oldest = i;
  }
  return oldest;
}

Mix_Chunk* Decode(AudioClip clip) {
  if (!state.decoded.contains(clip)) {
    // Checked before loading, so the cache can exceed its 8 MiB by the last clip loaded. Freeing a
    // chunk also halts a channel still playing it.
    while (state.decoded_bytes > kDecodedBudget) {
      const auto oldest = std::min_element(state.decoded.begin(), state.decoded.end(), [](auto& a, auto& b) {
        return a.second.last_played < b.second.last_played;
      });
      state.decoded_bytes -= oldest->second.chunk->alen;
      Mix_FreeChunk(oldest->second.chunk);
      state.decoded.erase(oldest);
    }
    Mix_Chunk* chunk = Mix_LoadWAV(clip.recording()->file.c_str());
    if (!chunk) return nullptr;
    state.decoded_bytes += chunk->alen;
    state.decoded[clip].chunk = chunk;
  }
  Decoded& decoded = state.decoded[clip];
  decoded.last_played = latest;
  return decoded.chunk;
}

void StopMusic() {
  if (state.music) Mix_FreeMusic(state.music);
  state.music = nullptr;
}

void Sound(int index) {
  const Slot& slot = state.slots[index];
  ApplyVolume(index);
  if (index == kMusicSlot) {
    StopMusic();
    state.music = Mix_LoadMUS(slot.clip.recording()->file.c_str());
    if (state.music) Mix_PlayMusic(state.music, slot.loop ? -1 : 0);
  } else if (Mix_Chunk* chunk = Decode(slot.clip)) {
    Mix_PlayChannel(index, chunk, slot.loop ? -1 : 0);
  }
}

void ReleaseDevice() {
  if (!std::exchange(state.open, false)) return;
  StopMusic();
  for (const auto& [clip, decoded] : std::exchange(state.decoded, {})) Mix_FreeChunk(decoded.chunk);
  state.decoded_bytes = 0;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

void SetLevel(AudioGroup group, float decibels) {
  state.levels[int(group)] = decibels > kSilence ? std::min(decibels, 0.f) : kSilence;
  for (int i = 0; state.open && i <= kMusicSlot; ++i) ApplyVolume(i);
}

float Level(AudioGroup group) { return state.levels[int(group)]; }

void Open() {
  // Asked for a card that is not there, ALSA fills the terminal with complaints.
  if (access("/dev/snd", F_OK) != 0) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
  state.open =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  if (state.open) {
    Mix_AllocateChannels(kChannels);
  } else {
    Log(std::string("Mixer.Open: running silent: ") + SDL_GetError());
  }
}

void Close() {
  ReleaseDevice();
  // Levels go back to 0 dB as well. The release comes first, because this drops the pointers that
  // it frees.
  state = {};
}

// An open device wakes the game forty times a second even for silence, so it is given back.
void SetPaused(bool paused) {
  if (paused && state.open) {
    state.interrupted.emplace();
    for (int i = 0; i < kChannels; ++i) {
      // Effects that play once are not resumed; music is, looping or not.
      if (state.slots[i].loop && Mix_Playing(i)) state.interrupted->push_back(i);
    }
    if (Mix_PlayingMusic()) state.interrupted->push_back(kMusicSlot);
    state.music_seconds = state.music ? Mix_GetMusicPosition(state.music) : 0;
    ReleaseDevice();
  } else if (!paused && state.interrupted) {
    Open();
    // The list is kept, so the next SetPaused(false) tries again.
    if (!state.open) return;
    for (const int index : *state.interrupted) Sound(index);
    if (state.music) Mix_SetMusicPosition(state.music_seconds);
    state.interrupted.reset();
  }
}

Playback Play(AudioClip clip, AudioGroup group, float volume, bool loop) {
  if (!state.open || !clip) return 0;
  const int index = group == AudioGroup::Music ? kMusicSlot : PickChannel();
  state.slots[index] = {++latest, group, volume, clip, loop};
  Sound(index);
  return latest;
}

void SetVolume(Playback playback, float volume) {
  const int index = SlotOf(playback);
  if (index < 0) return;
  // Stored even while the device is closed, so that a resumed sound takes it up.
  state.slots[index].volume = volume;
  if (state.open) ApplyVolume(index);
}

void Stop(Playback playback) {
  const int index = SlotOf(playback);
  // While paused nothing sounds, so stopping means striking the slot off the list of those to
  // resume; -1 matches none.
  if (state.interrupted) {
    std::erase(*state.interrupted, index);
  } else if (index == kMusicSlot) {
    StopMusic();
  } else if (index >= 0) {
    Mix_HaltChannel(index);
  }
}

}  // namespace lk::Mixer
