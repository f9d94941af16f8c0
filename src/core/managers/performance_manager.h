#pragma once

#include "engine/scene/world.h"

namespace lk {

class Text;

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
  // Measures the frame rate for a while, and keeps a cap that the device can hold.
  Routine CheckFrameCap();

 protected:
  void OnCreate() override;

 private:
  static constexpr int kDefaultFrameRateCap = 60;

  float originalWidth = -1, originalHeight = -1, originalDPI = -1;
  float currentDPI = -1, currentWidth = -1, currentHeight = -1;
  int frameRateCap = kDefaultFrameRateCap;
  RoutineHandle probe_;
};

// Shows the frame rate on the label that carries it, if the player wants that.
class FPSCounter : public Behaviour {
  OBJECT(FPSCounter, Behaviour);

 protected:
  void OnStart() override;

 private:
  static constexpr double fpsMeasurePeriod = 0.5;
  static constexpr std::string_view display = "{0}fps";

  void Update() override;

  int m_FpsAccumulator = 0;
  double m_FpsNextPeriod = 0, m_LastFrameTime = 0;
  int m_CurrentFps = 0;
  Ref<Text> m_Text;
};

}  // namespace lk
