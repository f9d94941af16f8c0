/*
 * Runs the game in a window. The command line fills in local variables, from which the window is
 * opened and then the game started. The frame loop ticks the world, shows what it draws and
 * handles events until the next frame is due. It ends when the window is closed or the world asks
 * to quit, and an exception on the way goes back to the command line, which prints it.
 */
#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "app/command_line.h"
#include "app/game.h"
#include "app/start_failure.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/audio/mixer.h"
#include "engine/device/window.h"
#include "platform/backend_client.h"

namespace lk {
namespace {

constexpr int kDefaultFrameRate = 30, kAnsweringFrameRate = 120;
constexpr double kLongestSleep = 60;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::string DefaultDataFolder() {
  // The XDG base directory specification calls for an absolute path here, so a relative one is
  // passed over in favour of HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
    return data + std::string("/lanternkeeps");
  if (const char* home = std::getenv("HOME"); home && home[0]) return home + std::string("/.local/share/lanternkeeps");
  throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
}

Window::Renderer ParseRenderer(const std::string& name) {
  if (name == "auto") return Window::Renderer::Automatic;
  if (name == "gpu") return Window::Renderer::Gpu;
  if (name == "software") return Window::Renderer::Software;
  throw std::runtime_error("--renderer takes auto, gpu or software");
}

// Blocks until the window is restored or closed. After a close the world and the mixer stay
// paused, as the frame loop ends right afterwards.
void WaitInBackground(Game& game, Window& window) {
  game.world().SetPaused(true);
  Mixer::SetPaused(true);
  while (window.IsMinimised() && !window.WasClosed()) window.HandleEvents(kLongestSleep);
  if (window.WasClosed()) return;
  Mixer::SetPaused(false);
  game.world().SetPaused(false);
}

// Asked again for every frame: 120 while the embedded backend owes an answer, otherwise the
// device's own rate, or 30 when that is zero or negative.
int FrameRate(Game& game) {
  // The embedded backend answers within moments, and a chain of requests should not wait a whole frame for each.
  if (game.embedded_backend() && game.client().Outstanding() > 0) return kAnsweringFrameRate;
  const int chosen = Device::Current().target_frame_rate;
  return chosen > 0 ? chosen : kDefaultFrameRate;
}

void RunFrames(Game& game, Window& window) {
  World& world = game.world();
  double last_frame = Now(), due = last_frame;
  while (!window.WasClosed() && !world.quit_requested) {
    if (window.IsMinimised()) {
      WaitInBackground(game, window);
      // Starts the frame clock afresh. Without this, ten minutes in the background would reach the
      // world as a single step of 600 seconds.
      last_frame = Now();
      continue;
    }
    const double now = Now();
    world.screen_size = window.RenderSize();
    game.Tick(float(now - std::exchange(last_frame, now)));
    window.Show(game.Draw(), world.screen_size);

    // At 30 frames a second, a frame due at 1.000 puts the next at 1.033. If the clock already
    // says 1.050, that is taken instead, so a slow frame is not followed by a burst of short ones.
    due = std::max(due + 1.0 / FrameRate(game), Now());
    // Events are handled at least once a frame, even when it is already late. The loop covers a
    // wait that returns before the time is up.
    do {
      window.HandleEvents(due - Now());
    } while (Now() < due && !window.WasClosed());
  }
}

}  // namespace
}  // namespace lk

int main(int argc, char** argv) {
  using namespace lk;
  GameOptions options{.seed = Random::FreshSeed()};
  std::string size = "1280x720", renderer = "auto", store = "android";
  bool fullscreen = false, verbose = false;
  // The entries point at the locals above, so the values given there are the defaults.
  const CommandLine command_line{
      "lanternkeeps",
      "Lantern x Keeps, a fantasy party role-playing game.",
      {{"--data-dir", "DIR", "Where settings and the embedded world are kept (default: the XDG data folder)",
        &options.data_folder},
       {"--server", "URL", "The backend to play on (default: the embedded one)", &options.server_url},
       {"--size", "WxH", "The window's size (default: 1280x720)", &size},
       {"--renderer", "KIND", "auto, gpu or software", &renderer},
       {"--store-build", "KIND", "The phone to stand in for: android (default), android-second or ios", &store}},
      {{"--fullscreen", "Fill the screen", &fullscreen}, {"--verbose", "Print the whole log", &verbose}}};

  return command_line.Run(argc, argv, [&] {
    if (verbose) SetLogLevel(LogLevel::Info);
    if (!Device::Current().SetStoreBuild(store)) {
      throw std::runtime_error("--store-build takes android, android-second or ios");
    }
    // Worked out only when no folder was named, so that a missing HOME does not matter with
    // --data-dir.
    if (options.data_folder.empty()) options.data_folder = DefaultDataFolder();
    Window window(
        {"Lantern x Keeps", "Faces/face_character_001", ParseScreenSize(size), fullscreen, ParseRenderer(renderer)});
    // A damaged world or a lost guest stops the start; the player may not be looking at a terminal.
    std::optional<Game> game;
    try {
      game.emplace(options);
    } catch (const std::exception& error) {
      window.ShowFailure(DescribeStartFailure(error));
      // Thrown on so that CommandLine::Run also prints the reason and the process ends with code
      // 2.
      throw;
    }
    Mixer::Open();
    RunFrames(*game, window);
    return 0;
  });
}
