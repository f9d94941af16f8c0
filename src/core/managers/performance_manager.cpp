/*
 * Computes a reduced battle resolution from the chosen dpi and switches the device between battle
 * and lobby settings. ApplySettings must run before the other two methods, which use the sizes it
 * records. At the automatic rate a battle also starts a probe, whose result is stored for later
 * battles.
 */
#include "core/managers/performance_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "base/rounding.h"
#include "core/managers/option_manager.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/bind.h"
#include "engine/ui/text.h"

namespace lk {
namespace {

constexpr std::string_view kFrameRateCapKey = "frame_rate_cap";
constexpr float kMaxBattleLines = 1080;
constexpr float kProbeSeconds = 30;
// Over the 30 seconds of the probe these mean averages of 115 and 45 frames a second.
constexpr int kFramesFor120 = 3450, kFramesFor60 = 1350;

void LogSetting(const std::string& line) { Log("PerformanceManager.ApplySettings: " + line); }

}  // namespace

BIND(PerformanceManager);

void PerformanceManager::OnCreate() { frameRateCap = Preferences::GetInt(kFrameRateCapKey, kDefaultFrameRateCap); }

void PerformanceManager::ForgetFrameRateCap() {
  Preferences::DeleteKey(kFrameRateCapKey);
  if (auto* manager = Instance()) manager->frameRateCap = kDefaultFrameRateCap;
}

void PerformanceManager::ApplySettings() {
  const float targetDPI = Options().TargetDPI();
  const Device& device = Device::Current();
  // -1 means not yet read. The screen's own size is taken once, before any reduction, so later
  // changes scale from it and don't add up.
  if (originalWidth == -1 || originalHeight == -1 || originalDPI == -1) {
    currentWidth = originalWidth = device.screen_size.x;
    currentHeight = originalHeight = device.screen_size.y;
    currentDPI = originalDPI = device.dpi;
    LogSetting(Format("Original Resolution: {0}x{1}", originalWidth, originalHeight));
    LogSetting(Format("Original DPI: {0}", originalDPI));
  }
  const float dpi = std::min(targetDPI, originalDPI);
  if (dpi == currentDPI) return;
  currentDPI = dpi;
  // For example, 3200x1440 at 480 dpi with a target of 400 gives about 2667x1200, which the limit
  // below turns into 2400x1080.
  currentWidth = originalWidth * dpi / originalDPI;
  currentHeight = originalHeight * dpi / originalDPI;
  if (currentHeight > kMaxBattleLines) {
    // The width uses the old height, so it must be set first.
    currentWidth = kMaxBattleLines * currentWidth / currentHeight;
    currentHeight = kMaxBattleLines;
    LogSetting("Adjusted Resolution: 1080p");
  } else {
    LogSetting(Format("Adjusted Resolution: {0}x{1}", TruncateToInt(currentWidth), TruncateToInt(currentHeight)));
    LogSetting(Format("Adjusted DPI: {0}", dpi));
  }
}

void PerformanceManager::AdjustDPIAndFramerate() {
  Device& device = Device::Current();
  device.SetResolution(TruncateToInt(currentWidth), TruncateToInt(currentHeight));
  const int chosen = Options().TargetFrameRate();
  const bool automatic = chosen == OptionManager::kAutomaticFrameRate;
  device.target_frame_rate = automatic ? frameRateCap : chosen;
  if (automatic) Start(CheckFrameCap());
}

void PerformanceManager::ResetDPIAndFramerate() {
  Device::Current().SetResolution(TruncateToInt(originalWidth), TruncateToInt(originalHeight));
  Device::Current().target_frame_rate = Options().TargetFrameRate() == 120 ? 120 : 30;
  // Ends a running probe, which would otherwise count the lobby's frames.
  StopRoutines();
}

Routine PerformanceManager::CheckFrameCap() {
  const int firstFrame = Time().frame;
  float passed = 0;
  while ((passed += Time().unscaled_delta) < kProbeSeconds) co_await NextFrame();
  // 1800 frames keep 60, while 1200 lower the cap to 30.
  const int frames = Time().frame - firstFrame;
  Log(Format("{0} frames during {1} seconds.", frames, passed));
  const int cap = frames >= kFramesFor120 ? 120 : frames >= kFramesFor60 ? 60 : 30;
  if (cap != frameRateCap) Preferences::SetInt(kFrameRateCapKey, cap);
  Device::Current().target_frame_rate = frameRateCap = cap;
}

}  // namespace lk
