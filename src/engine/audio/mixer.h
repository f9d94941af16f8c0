#pragma once

#include "engine/audio/audio_clip.h"

namespace lk {

enum class AudioGroup { Music, Effect, Voice };
inline const char* ChoiceNames(AudioGroup) { return "music effect voice"; }

// The sound card. Until it is opened, and where there is none, everything works but nothing is heard.
namespace Mixer {

inline constexpr float kSilence = -80;

// In decibels, from kSilence to 0. Every group starts at 0.
void SetLevel(AudioGroup group, float decibels);
float Level(AudioGroup group);

void Open();
// Also puts the levels back.
void Close();
void SetPaused(bool paused);

// Tells one playing of a clip from another; 0 is none.
using Playback = unsigned;
// Music is streamed from its file, one piece at a time; other sounds are decoded and kept while there is room.
Playback Play(AudioClip clip, AudioGroup group, float volume, bool loop);
void SetVolume(Playback playback, float volume);
void Stop(Playback playback);

}  // namespace Mixer
}  // namespace lk
