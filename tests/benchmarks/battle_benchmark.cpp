#include <benchmark/benchmark.h>

#include <chrono>

#include "../battle/teams.h"
#include "battle/combat/ingame_controller.h"
#include "battle/setup/battle_simulation.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace lk {
namespace {

// Two even teams with the showiest skills of the game.
void BuildFourAgainstFour(BattleSimulation& simulation) {
  simulation.HandOff().BuildArenaBattle(Team({17, 32, 48, 21}, 50), Team({13, 18, 19, 14}, 50), 0, {});
}

// Update, layout and draw list of each frame of a battle. The budget is 1 ms at the 99th percentile.
void BattleFrame(benchmark::State& state) {
  using Stopwatch = std::chrono::steady_clock;
  BattleSimulation simulation;
  BuildFourAgainstFour(simulation);
  simulation.Start();
  DrawList list;
  std::vector<double> seconds;
  for (auto _ : state) {
    if (simulation.Controller().IsBattleEnded) simulation.Start();
    const auto start = Stopwatch::now();
    simulation.Tick();
    list.Reset(World::Current().screen_size);
    Canvas::DrawAll(list);
    state.SetIterationTime(seconds.emplace_back(std::chrono::duration<double>(Stopwatch::now() - start).count()));
  }
  std::ranges::sort(seconds);
  state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1000;
  state.counters["worst_ms"] = seconds.back() * 1000;
}
BENCHMARK(BattleFrame)->UseManualTime()->Iterations(10000)->Unit(benchmark::kMicrosecond);

// Whole battles, loading included, without drawing. The goal is 500 times real time.
void BattleWithoutDrawing(benchmark::State& state) {
  BattleSimulation simulation;
  BuildFourAgainstFour(simulation);
  simulation.Play();  // Reads the layouts, which happens once.
  const double start = Time().now;
  for (auto _ : state) benchmark::DoNotOptimize(simulation.Play());
  state.counters["times_real_time"] = benchmark::Counter(Time().now - start, benchmark::Counter::kIsRate);
}
BENCHMARK(BattleWithoutDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lk
