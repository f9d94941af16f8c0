#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/object.h"

namespace lk {

// Plays one clip at a time, in unscaled time, while its node is active:
//   <AudioSource name="audioSource" group="music" clip="Music/lobby" loop="true"/>
class AudioSource : public Behaviour {
  OBJECT(AudioSource, Behaviour);

  ~AudioSource() override { Mixer::Stop(playback_); }

  // From the clip's start. Without a clip it only stops.
  void Play() { PlayDelayed(0); }
  void PlayClip(AudioClip next);
  void PlayDelayed(float seconds);
  // On top of what is playing, and to its end.
  void PlayOneShot(AudioClip extra) const;
  void Stop();
  // Also while it waits for a delayed start.
  bool IsPlaying() const;

  void SetVolume(float share);
  float volume() const { return volume_; }

  AudioClip clip;
  AudioGroup group = AudioGroup::Effect;
  bool loop = false;      // Read when a clip is started.
  bool autoplay = false;  // Whenever the node becomes active.

 protected:
  void OnStart() override;
  void OnActiveChanged(bool active) override;

 private:
  Routine PlayAfter(float seconds, AudioClip waiting, bool looping);

  Mixer::Playback playback_ = 0;
  double ends_at_ = 0;
  float volume_ = 1;
};

}  // namespace lk
