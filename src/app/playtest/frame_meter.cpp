#include "app/playtest/frame_meter.h"

#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/game.h"
#include "app/playtest/screen.h"
#include "base/json.h"
#include "engine/render/compositor.h"
#include "engine/render/painter.h"

namespace lk::playtest {
namespace {

double MillisecondsOf(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMebibytes() {
  double mapped = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return resident * getpagesize() / (1 << 20);
}

}  // namespace

struct FrameMeter::State {
  Json NewlyOpened() {
    Json opened = Json::Array();
    std::set<std::string> shown;
    for (const Node* popup : FindShown("UIPopup")) {
      if (shown.insert(popup->ClassName()).second && !popups.contains(popup->ClassName()))
        opened.Add(popup->ClassName());
    }
    popups = std::move(shown);
    return opened;
  }

  std::ofstream file;
  Painter painter;
  Compositor compositor;
  std::optional<Bitmap> screen;
  std::set<std::string> popups;
  double input = 0;
};

FrameMeter::FrameMeter(const std::string& file) : state_(std::make_unique<State>(std::ofstream(file))) {
  if (!state_->file) throw std::runtime_error("cannot write " + file);
}

FrameMeter::~FrameMeter() = default;

void FrameMeter::Handle(const Action& input) { state_->input += MillisecondsOf(input); }

void FrameMeter::RunFrame(Game& game, float seconds) {
  State& state = *state_;
  const DrawList* list = nullptr;
  Handle([&] {
    game.Tick(seconds);
    list = &game.Draw();
  });
  const Vec2 size = game.world().screen_size;
  if (!state.screen || state.screen->Bounds().ToRect().Size() != size) state.screen.emplace(size.x, size.y);
  const double raster =
      MillisecondsOf([&] { state.compositor.Draw(state.painter.Paint(*list, size), state.screen->surface()); });

  const Json line{{"frame", Time().frame},
                  {"scene", game.world().SceneName()},
                  {"opened", state.NewlyOpened()},
                  {"logic", std::exchange(state.input, 0)},
                  {"raster", raster},
                  {"memory", ResidentMebibytes()}};
  state.file << line.Dump() << '\n';
}

}  // namespace lk::playtest
