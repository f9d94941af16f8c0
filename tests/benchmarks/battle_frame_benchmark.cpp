/*
 * Measures the whole game in software, from update to finished pixels, by ticking a scripted Game
 * and painting each frame into a bitmap. It works in a temporary data folder and puts the shared
 * device and preferences back afterwards.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/game.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/render/compositor.h"
#include "engine/render/painter.h"

namespace lk {
namespace {

// The first fifteen seconds of the test battle at 1280 by 720, as a player without a graphics card gets them.
void SoftwareBattleFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr Vec2 kScreen{1280, 720};
  constexpr float kFrame = 1.f / 30;
  std::string folder = std::filesystem::temp_directory_path() / "lanternkeeps-XXXXXX";
  // mkdtemp writes the final name over the X's, so the folder string holds the real path from here
  // on.
  if (!mkdtemp(folder.data())) return state.SkipWithError("cannot make a temporary folder");

  Device::Current().screen_size = kScreen;
  {
    Game game({.data_folder = folder, .first_scene = "Ingame", .scripted = true});
    Painter painter;
    Compositor compositor;
    Bitmap screen(kScreen.x, kScreen.y);
    for (auto _ : state) {
      const auto start = Clock::now();
      game.Tick(kFrame);
      compositor.Draw(painter.Paint(game.Draw(), kScreen), screen.surface());
      state.counters["late_frames"] += std::chrono::duration<float>(Clock::now() - start).count() > kFrame;
    }
  }
  // The game is destroyed by now, so its folder can be removed.
  Device::Current() = {};
  Preferences::Open("");
  std::filesystem::remove_all(folder);
}
// 450 frames of 1/30 second make the fifteen seconds.
BENCHMARK(SoftwareBattleFrame)->Iterations(450)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lk
