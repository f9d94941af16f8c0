#pragma once

#include "engine/scene/world.h"

namespace lk {

// Chooses the resolution and the frame rate of the battle and of the lobby.
class PerformanceManager : public Behaviour {
  OBJECT(PerformanceManager, Behaviour);

  static PerformanceManager* Instance() { return Single<PerformanceManager>(); }
  // The next battle at the automatic rate starts from the default again.
  static void ForgetFrameRateCap();

  // Works out the battle's resolution, without touching the screen.
  void ApplySettings();
  // For the battle.
  void AdjustDPIAndFramerate();
  // For the lobby.
  void ResetDPIAndFramerate();
  // Measures the frame rate for a while, and keeps a cap that the device can hold. Each battle at the automatic rate
  // starts one, also while an earlier one still runs, as between the battles of a series.
  Routine CheckFrameCap();

 protected:
  void OnCreate() override;

 private:
  static constexpr int kDefaultFrameRateCap = 60;

  float originalWidth = -1, originalHeight = -1, originalDPI = -1;
  float currentDPI = -1, currentWidth = -1, currentHeight = -1;
  int frameRateCap = kDefaultFrameRateCap;
};

}  // namespace lk
