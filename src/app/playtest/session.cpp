/*
 * Drives one game at a time, with simulated time moved on by Step and Pause. The running methods
 * all go through Step, which ticks the game, lays out its canvases and watches for a cover that
 * stays up. Faults come in through Note, from the log, Inspect and Look, and leave through
 * TakeNewFaults.
 */
#include "app/playtest/session.h"

#include <unistd.h>

#include <stdexcept>

#include "app/playtest/screen.h"
#include "app/start_failure.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/device/device.h"
#include "engine/render/compositor.h"
#include "engine/ui/canvas.h"
#include "platform/backend_client.h"
#include "platform/scripted_transport.h"

namespace lk::playtest {
namespace {

constexpr double kSettleSeconds = 0.5, kLongestRequestChain = 5;
constexpr double kLongestIdleCover = 15;  // The platform's sign-in may take ten.

}  // namespace

Session::Session(GameOptions options) : options(std::move(options)) {
  SetLogListener([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) Note("logged: " + std::string(line));
  });
}

Session::~Session() {
  // The game goes first, while the listener can still note what it logs on the way out. The
  // listener holds `this`, so it must be gone before the members are.
  game_.reset();
  SetLogListener(nullptr);
}

Game& Session::game() {
  if (HasQuit()) throw std::runtime_error("the game has quit");
  if (!game_) {
    try {
      game_ = std::make_unique<Game>(options);
    } catch (const std::exception& error) {
      // Kept so that Shoot can draw the page after the exception has passed on.
      failure_page_ = DescribeStartFailure(error);
      throw;
    }
    // Read at each start only, so a tamperer set later has no effect until a restart.
    if (tamperer && game_->embedded_backend()) {
      Scripted().observer = [this](const std::string& name, const std::string& request) {
        tamperer->TamperWith(*game_->embedded_backend(), name, request);
      };
    }
    // The exchange empties the hook, so a restart does not run it again. `game_` is already set,
    // so the Step calls below do not start a second game.
    if (const auto prepare = std::exchange(before_first_frame, nullptr)) prepare(*game_);
    Run(2 * kFrame);
  }
  return *game_;
}

void Session::Reinstall() {
  game_.reset();
  covered_for_ = 0;
  // Each call goes one folder deeper, so no earlier data is found: "data", "data/reinstalled",
  // "data/reinstalled/reinstalled".
  options.data_folder += "/reinstalled";
}

void Session::Restart() {
  // Dropping the old game also clears HasQuit, without which game() would throw.
  game_.reset();
  covered_for_ = 0;
  ++options.seed;
  game();
}

ScriptedTransport& Session::Scripted() {
  if (!options.scripted) throw std::runtime_error("the requests of a live game cannot be made to fail");
  // Goes round game() when there is one, so the transport can still be read after the game has
  // quit.
  return *(game_ ? *game_ : game()).scripted_transport();
}

void Session::Step(float seconds) {
  if (HasQuit()) return;
  Game& running = game();
  // A live backend answers in real time, so the game must not run ahead of it.
  if (!options.scripted && running.client().Outstanding() > 0) usleep(useconds_t(seconds * 1e6));
  Clock::Advance(seconds);
  meter ? meter->RunFrame(running, seconds) : running.Tick(seconds);
  for (Canvas* canvas : Canvas::Showing()) Contain([canvas] { canvas->LayOut(); });

  const auto cover = running.client().Outstanding() == 0 ? CoverInFront() : std::nullopt;
  // A step without a cover, or with a request outstanding, starts the count again.
  covered_for_ = cover ? covered_for_ + seconds : 0;
  if (covered_for_ > kLongestIdleCover) throw std::runtime_error(*cover + " stays up with no request outstanding");
}

void Session::Run(double seconds) {
  // Rounds to whole frames of 1/30 second: 0.5 gives 15, while 0.01 gives none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

void Session::RunFrames(int count, float seconds_each) {
  for (; count > 0; --count) Step(seconds_each);
}

bool Session::RunUntil(const std::function<bool()>& done, double seconds) {
  game();
  for (double passed = 0; !done(); passed += kFrame) {
    if (passed >= seconds) return false;
    // Throws if the game quit in the last step. Step alone would return silently and let the time
    // run out.
    game();
    Step();
  }
  return true;
}

void Session::Settle() {
  double quiet = 0;
  for (double passed = 0; quiet < kSettleSeconds && passed < kLongestRequestChain; passed += kFrame) {
    Step();
    // Any outstanding request resets the quiet time, so it takes about 15 quiet frames in a row,
    // or five seconds in all, to end.
    quiet = game_->client().Outstanding() == 0 ? quiet + kFrame : 0;
  }
}

// After a quit Step no longer updates the count, so without the second test this would never end.
void Session::WaitOutCover() {
  while (covered_for_ > 0 && !HasQuit()) Step();
}

void Session::Tap(Vec2 pixel) {
  const auto tap = [pixel] {
    Input::Current().PointerDown(pixel);
    Input::Current().PointerUp(pixel);
  };
  meter ? meter->Handle(tap) : tap();
}

void Session::Drag(Vec2 pixel, Vec2 by, int frames) {
  Input::Current().PointerDown(pixel);
  for (int frame = 1; frame <= frames; ++frame) {
    // A drag by 80 over 8 frames moves 10 a frame and ends exactly on the full distance.
    Input::Current().PointerMove(pixel + by * (float(frame) / frames));
    Step();
  }
  RunFrames(frames, kFrame);  // Held still, so that the list does not glide on.
  Input::Current().PointerUp(pixel + by);
}

void Session::Press(Key key) {
  game();
  Input::Current().KeyDown(key);
  Step();
}

void Session::Pause(double seconds) {
  game().world().SetPaused(true);
  // The time passes in one jump, with no frame run in between.
  Clock::Advance(seconds);
  game().world().SetPaused(false);
}

void Session::Shoot(const std::string& file) {
  MakeFolderFor(file);
  if (!game_ && failure_page_) {
    DrawList page;
    failure_page_->Draw(Device::Current().screen_size, page);
    if (!Screenshot(page, Device::Current().screen_size)->WritePng(file))
      throw std::runtime_error("cannot write " + file);
    return;
  }
  Game& shown = game_ ? *game_ : game();
  if (!Screenshot(shown.Draw(), shown.world().screen_size)->WritePng(file)) {
    throw std::runtime_error("cannot write " + file);
  }
}

void Session::Look(const std::string& name) {
  game();
  popups.TickOffFront();
  for (std::string& blemish : Blemishes()) Note(std::move(blemish));
  if (!shots_folder.empty()) Shoot(shots_folder + "/" + name + ".png");
}

void Session::Note(std::string fault) {
  // Known faults outlive TakeNewFaults, so a repeat stays silent for the whole session. The set
  // holds the bare text, so explanations added later do not upset the comparison.
  if (known_faults_.insert(fault).second) faults_.push_back(std::move(fault));
}

void Session::Inspect() {
  if (!game_) return;
  game_->Draw();
  for (std::string& text : OverflowingTexts()) Note(std::move(text));
}

void Session::ExplainNewFaults(const std::function<std::string()>& explanation) {
  while (explained_ < faults_.size()) faults_[explained_++] += explanation();
}

std::vector<std::string> Session::TakeNewFaults() {
  Inspect();
  // The list is about to be emptied, so the index of the first unexplained fault must return to 0.
  explained_ = 0;
  return std::exchange(faults_, {});
}

void MakeFolderFor(const std::string& file) {
  if (const size_t slash = file.rfind('/'); slash != file.npos) MakeFolder(file.substr(0, slash));
}

}  // namespace lk::playtest
