/*
 * Counts frames and, about every half second, writes their average rate to the label; with the
 * monitor option off, it deactivates its node at the start.
 */
#include "core/managers/fps_counter.h"

#include "base/format.h"
#include "base/rounding.h"
#include "core/managers/option_manager.h"
#include "engine/scene/bind.h"
#include "engine/ui/text.h"

namespace lk {

BIND(FPSCounter);

void FPSCounter::OnStart() {
  if (!Options().IsPerformanceMonitorOn()) return node().SetActive(false);
  m_LastFrameTime = Time().real;
  m_FpsNextPeriod = m_LastFrameTime + fpsMeasurePeriod;
  m_Text = node().Get<Text>();
}

void FPSCounter::Update() {
  ++m_FpsAccumulator;
  const double now = Time().real;
  if (now <= m_FpsNextPeriod || !m_Text) return;
  // Divides by the time that really passed, not by the nominal period: 30 frames in 0.51 seconds
  // show as 59.
  m_CurrentFps = RoundToInt(m_FpsAccumulator / (now - m_LastFrameTime));
  m_FpsNextPeriod += fpsMeasurePeriod;
  m_FpsAccumulator = 0;
  m_LastFrameTime = now;
  m_Text->SetText(Format(display, m_CurrentFps));
}

}  // namespace lk
