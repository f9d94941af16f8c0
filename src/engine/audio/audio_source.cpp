/*
 * Drives one mixer playback for a node. A start first stops the old playback and any start still
 * waiting, then a routine sits out the delay and hands the clip to the mixer, whose handle later
 * calls use. Whether it plays is judged by the clock, not by the mixer.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(AudioSource, clip, group, loop, autoplay, SetVolume, Play, Stop);

void AudioSource::PlayClip(AudioClip next) {
  clip = next;
  Play();
}

void AudioSource::PlayDelayed(float seconds) {
  Stop();
  if (!clip || !node().IsActiveInHierarchy()) return;
  // At time 10, a delay of 2 and a clip of 3 seconds end at 15; a loop lasts until Stop.
  ends_at_ = loop ? std::numeric_limits<double>::infinity() : Time().real + seconds + clip.Length();
  Start(PlayAfter(seconds, clip, loop));
}

Routine AudioSource::PlayAfter(float seconds, AudioClip waiting, bool looping) {
  if (seconds > 0) co_await RealSeconds(seconds);
  playback_ = Mixer::Play(waiting, group, volume_, looping);
}

void AudioSource::PlayOneShot(AudioClip extra) const {
  if (!node().IsActiveInHierarchy()) return;
  // The mixer has a single music slot, so an extra sound there would cut off the music.
  Mixer::Play(extra, group == AudioGroup::Music ? AudioGroup::Effect : group, volume_, false);
}

void AudioSource::Stop() {
  StopRoutines();
  Mixer::Stop(std::exchange(playback_, 0));
  ends_at_ = 0;
}

bool AudioSource::IsPlaying() const { return Time().real < ends_at_; }

void AudioSource::SetVolume(float share) {
  volume_ = share;
  Mixer::SetVolume(playback_, share);
}

void AudioSource::OnStart() {
  if (autoplay && !IsPlaying()) Play();
}

void AudioSource::OnActiveChanged(bool active) { active&& autoplay ? Play() : Stop(); }

}  // namespace lk
