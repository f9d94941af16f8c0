#pragma once

#include "engine/scene/world.h"

namespace lk {

class Text;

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
