/*
 * Measures frames by running their parts as closures between two readings of a wall clock and of
 * the thread's processor clock. Handle and RunFrame add to the same logic cost, which RunFrame
 * takes out and resets when it writes its line. A hook on the game times the embedded backend
 * during the tick so that its share can be subtracted. The painter, the compositor and the bitmap
 * are kept from frame to frame.
 */
#include "app/playtest/frame_meter.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <set>

#include "app/game.h"
#include "app/playtest/screen.h"
#include "base/json.h"
#include "engine/render/compositor.h"
#include "engine/render/painter.h"
#include "platform/backend_client.h"

namespace lk::playtest {
namespace {

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// On a busy machine only this thread's processor time is of any use.
struct Cost {
  double wall = 0, cpu = 0;

  // Adds to the totals instead of replacing them, so several pieces of work can share one Cost.
  void Add(const Action& work) {
    const Cost start{Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
    work();
    cpu += Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start.cpu;
    wall += Milliseconds(CLOCK_MONOTONIC) - start.wall;
  }
};

// The second number in statm counts resident pages, so 25600 pages of 4096 bytes give 100 MiB. The
// first number is read only to get past it.
double ResidentMebibytes() {
  double mapped = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return resident * getpagesize() / (1 << 20);
}

}  // namespace

struct FrameMeter::State {
  // Compares classes, not objects: two popups of one class count once. The stored set becomes what
  // is shown now, so a class that closes and opens again later is reported again.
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
  Cost logic;
};

FrameMeter::FrameMeter(const std::string& file) : state_(std::make_unique<State>()) {
  state_->file.open(file);
  if (!state_->file) throw std::runtime_error("cannot write " + file);
}

FrameMeter::~FrameMeter() = default;

void FrameMeter::Handle(const Action& input) { state_->logic.Add(input); }

void FrameMeter::RunFrame(Game& game, float seconds) {
  State& state = *state_;
  // Read before the tick, which may answer the requests and bring the count to zero.
  const bool serves = game.client().Outstanding() > 0;
  const DrawList* list = nullptr;
  // The windowed game leaves this to another thread.
  Cost backend;
  game.around_request = [&](const Action& serve) { backend.Add(serve); };
  Handle([&] {
    game.Tick(seconds);
    list = &game.Draw();
  });
  // The hook refers to `backend`, a local of this call, and must not outlive it.
  game.around_request = nullptr;
  const Vec2 size = game.world().screen_size;
  // The bitmap is made again only when the screen size changes.
  if (!state.screen || state.screen->Bounds().ToRect().Size() != size) state.screen.emplace(size.x, size.y);
  Cost raster;
  raster.Add([&] { state.compositor.Draw(state.painter.Paint(*list, size), state.screen->surface()); });

  const Cost logic = std::exchange(state.logic, {});
  // If the tick took 12 ms and the backend 5 ms of it, 7 ms are written as logic.
  const Json line{{"frame", Time().frame}, {"scene", game.world().SceneName()},  {"opened", state.NewlyOpened()},
                  {"serves", serves},      {"logic", logic.wall - backend.wall}, {"logic_cpu", logic.cpu - backend.cpu},
                  {"raster", raster.wall}, {"raster_cpu", raster.cpu},           {"memory", ResidentMebibytes()}};
  state.file << line.Dump() << '\n';
}

}  // namespace lk::playtest
