#include <benchmark/benchmark.h>

#include "engine/render/compositor.h"
#include "engine/render/painter.h"
#include "engine/scene/layout.h"
#include "engine/ui/ui.h"

namespace lk {
namespace {

constexpr Vec2 kScreen{1280, 720};
constexpr float kFrame = 1.f / 30;

// Update, layout and draw list of 1,000 visible objects, of which one changes its size in every frame.
void InterfaceFrame(benchmark::State& state) {
  DefineLayout("BenchmarkGrid", R"(<canvas><grid name="cells" size="fill" gap="4"/></canvas>)");
  DefineLayout("BenchmarkCell", R"(
    <area size="116 70" flow="column" bg="UI/card">
      <row gap="2"><image src="Icons/gem" size="30"/><text name="amount" text="12" font="24"/></row>
      <text text="Lantern" font="24"/>
    </area>)");
  World world;
  world.screen_size = kScreen;
  Node& cells = *world.scene().Add("BenchmarkGrid").Find("cells");
  for (int i = 0; i < 200; ++i) cells.Add("BenchmarkCell");
  Text& amount = *cells.Find("amount")->As<Text>();

  DrawList list;
  for (auto _ : state) {
    amount.SetNumber(Time().frame % 1000);
    world.Tick(kFrame);
    Canvas::DrawAll(list);
  }
  state.counters["commands"] = double(list.commands().size());
}
BENCHMARK(InterfaceFrame)->Unit(benchmark::kMicrosecond);

// Whole frames as a player without a graphics card gets them: four figures before a backdrop that may pan or zoom.
void SoftwareFrame(benchmark::State& state, float pan, float zoom) {
  DefineLayout("BenchmarkLobby", R"(
    <canvas>
      <image name="backdrop" src="Backdrops/lobby" size="fill" fit="cover"/>
      <row at="bottom" y="-160">
        <Figure size="300 440" id="character_001"/><Figure size="300 440" id="character_002"/>
        <Figure size="300 440" id="character_003"/><Figure size="300 440" id="character_004"/>
      </row>
      <row at="bottom" style="panel"><button repeat="6" text="Dungeon"/></row>
    </canvas>)");
  World world;
  world.screen_size = kScreen;
  Node& backdrop = *world.scene().Add("BenchmarkLobby").Find("backdrop");
  DrawList list;
  Painter painter;
  Compositor compositor;
  Bitmap screen(kScreen.x, kScreen.y);
  const auto frame = [&] {
    const auto step = float(Time().frame % 20);
    backdrop.position.x = pan * step;
    backdrop.scale = Vec2{1, 1} * (1 + zoom * step);
    world.Tick(kFrame);
    Canvas::DrawAll(list);
    compositor.Draw(painter.Paint(list, kScreen), screen.surface());
  };
  for (int i = 0; i < 3; ++i) frame();
  for (auto _ : state) frame();
}
BENCHMARK_CAPTURE(SoftwareFrame, idle, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareFrame, panning, 3, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareFrame, zooming, 0, 0.01f)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lk
