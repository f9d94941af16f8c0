#pragma once

#include "engine/ui/image.h"

namespace lk {

// A light behind something that was just upgraded: it rises quickly and dies down. Its children are switched on anew
// each time, which replays their particles.
class UpgradeGlow : public Image {
  OBJECT(UpgradeGlow, Image);

  // Takes over from one that is still running.
  void Play(Color light);
  // In a picture of its own colours instead.
  void Play(const Sprite& picture);
  void Stop();

 private:
  void OnCreate() override { Stop(); }
  void OnActiveChanged(bool) override { Stop(); }
  Routine RiseAndFall();
};

}  // namespace lk
