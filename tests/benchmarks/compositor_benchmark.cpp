#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/playtest/commands.h"
#include "base/clock.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/render/compositor.h"
#include "engine/render/painter.h"

namespace lk {
namespace {

constexpr Vec2 kScreen{1280, 720};

// The quads of consecutive frames of a late player's lobby and of a battle, at 1280 by 720.
struct Recording {
  std::vector<std::vector<Quad>> lobby, battle;
};

const Recording& Recorded() {
  static const Recording recording = [] {
    Recording recorded;
    std::string folder = std::filesystem::temp_directory_path() / "lanternkeeps-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
    Device::Current().screen_size = kScreen;
    Clock::Simulate(1798286400);
    {
      playtest::Session session({.data_folder = folder, .scripted = true});
      Painter painter;
      const auto play = [&](const char* line) {
        for (const auto& command : playtest::ReadLine(line, "benchmark")) playtest::Execute(command, session);
      };
      const auto record = [&](std::vector<std::vector<Quad>>& frames, int count) {
        for (int frame = 0; frame < count; ++frame) {
          session.RunFrames(1, 1.f / 30);
          frames.push_back(painter.Paint(session.game().Draw(), kScreen));
        }
      };
      for (const char* line : {"account late", "until profileButton", "until_gone \"Fade Canvas\"", "dismiss"}) {
        play(line);
      }
      record(recorded.lobby, 90);
      for (const char* line :
           {"tap OnDungeonButtonClicked", "dismiss", "tap OnDungeonButtonClicked", "tap OnStageItemClicked",
            "tap OnStartButtonClicked", "tap OnBattleStartButtonClicked", "until_gone \"Fade Canvas\"", "wait 2"}) {
        play(line);
      }
      record(recorded.battle, 90);
    }
    Device::Current() = {};
    Preferences::Open("");
    std::filesystem::remove_all(folder);
    return recorded;
  }();
  return recording;
}

// The window's picture kept from frame to frame, as the frames come one after another; the first is drawn whole.
void DrawFrames(benchmark::State& state, const std::vector<std::vector<Quad>>& frames) {
  Compositor compositor;
  Bitmap screen(int(kScreen.x), int(kScreen.y));
  size_t next = 0;
  double pixels = 0;
  compositor.Draw(frames[0], screen.surface());
  for (auto _ : state) {
    next = next + 1 < frames.size() ? next + 1 : 1;
    for (const PixelRect& area : compositor.Draw(frames[next], screen.surface()))
      pixels += area.Width() * area.Height();
  }
  state.counters["changed_share"] = pixels / double(state.iterations()) / (kScreen.x * kScreen.y);
}

// As in the window, where between two frames the game, the display server and the rest of the machine use the caches:
// a frame whose pictures are no longer near at hand costs about half as much again.
void CompositorIdleLobbyFromColdCaches(benchmark::State& state) {
  const auto& frames = Recorded().lobby;
  Compositor compositor;
  Bitmap screen(int(kScreen.x), int(kScreen.y));
  std::vector<uint64_t> other(64 << 20 >> 3, 1);  // More than all the processor's caches.
  uint64_t sum = 0;
  size_t next = 0;
  compositor.Draw(frames[0], screen.surface());
  for (auto _ : state) {
    state.PauseTiming();
    for (uint64_t& word : other) sum += word++;
    state.ResumeTiming();
    next = next + 1 < frames.size() ? next + 1 : 1;
    compositor.Draw(frames[next], screen.surface());
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(CompositorIdleLobbyFromColdCaches)->Unit(benchmark::kMillisecond);

// As in the window, which waits for the next frame: on a shared machine the pause alone leaves the caches cold.
void CompositorIdleLobbyAfterAPause(benchmark::State& state) {
  const auto& frames = Recorded().lobby;
  Compositor compositor;
  Bitmap screen(int(kScreen.x), int(kScreen.y));
  size_t next = 0;
  compositor.Draw(frames[0], screen.surface());
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 30));
    state.ResumeTiming();
    next = next + 1 < frames.size() ? next + 1 : 1;
    compositor.Draw(frames[next], screen.surface());
  }
}
BENCHMARK(CompositorIdleLobbyAfterAPause)->Unit(benchmark::kMillisecond);

// One lobby frame again and again: only finding that nothing changed.
void CompositorStillLobby(benchmark::State& state) {
  const auto& lobby = Recorded().lobby;
  DrawFrames(state, {lobby[0], lobby[0]});
}
BENCHMARK(CompositorStillLobby)->Unit(benchmark::kMicrosecond);

// The lobby with nothing touched: the heroes breathe, the pick-up figure and the tutorial hand move.
void CompositorIdleLobby(benchmark::State& state) { DrawFrames(state, Recorded().lobby); }
BENCHMARK(CompositorIdleLobby)->Unit(benchmark::kMillisecond);

void CompositorBattle(benchmark::State& state) { DrawFrames(state, Recorded().battle); }
BENCHMARK(CompositorBattle)->Unit(benchmark::kMillisecond);

// What the window costs without any of the shortcuts: every frame drawn whole by the plain rasteriser.
void CompositorBattleWholeAndPlain(benchmark::State& state) {
  const auto& battle = Recorded().battle;
  Bitmap screen(int(kScreen.x), int(kScreen.y));
  size_t next = 0;
  for (auto _ : state) Compositor(Raster::Plain).Draw(battle[next++ % battle.size()], screen.surface());
}
BENCHMARK(CompositorBattleWholeAndPlain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lk
