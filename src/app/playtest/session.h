#pragma once

#include <set>

#include "app/game.h"
#include "app/playtest/frame_meter.h"
#include "app/playtest/inspection.h"
#include "app/playtest/tamperer.h"
#include "engine/render/failure_page.h"
#include "engine/ui/input.h"

namespace lk::playtest {

// The game on simulated time, watched for faults. It starts when it is first needed.
class Session {
 public:
  explicit Session(GameOptions options);
  ~Session();

  // Throws once the game has quit.
  Game& game();
  bool IsStarted() const { return game_ != nullptr; }
  // Whether the game could not start; a screenshot then shows what the window would.
  bool FailedToStart() const { return failure_page_.has_value(); }
  // Quits, and forgets the device and the embedded backend's world.
  void Reinstall();
  bool HasQuit() const { return game_ && game_->world().quit_requested; }
  void Restart();
  // The transport that fails on request. Throws in a live game.
  ScriptedTransport& Scripted();

  void Run(double seconds);
  void RunFrames(int count, float seconds_each);
  // False when the time ran out first.
  bool RunUntil(const std::function<bool()>& done, double seconds);
  // Gives animations and requests the time that a player would.
  void Settle();
  // Runs on while a cover is up; throws when it stays for no reason.
  void WaitOutCover();

  void Tap(Vec2 pixel);
  void Drag(Vec2 pixel, Vec2 by, int frames = 8);
  void Press(Key key);
  void Pause(double seconds);
  void Shoot(const std::string& file);
  // Notes the blemishes of the screen as faults, and ticks off its popup.
  void Look(const std::string& name);

  // Draws the screen, and notes the texts that overflow. Errors in the log are noted as they come.
  void Inspect();
  // Adds a text to the faults that have been noted since the last call.
  void ExplainNewFaults(const std::function<std::string()>& explanation);
  // Inspects first. Each fault is given once.
  std::vector<std::string> TakeNewFaults();

  GameOptions options;
  std::optional<FrameMeter> meter;
  std::optional<Tamperer> tamperer;
  std::function<void(Game&)> before_first_frame;  // Of the first start only.
  std::string shots_folder;                       // Where each look is saved, if anywhere.
  PopupChecklist popups;

 private:
  static constexpr float kFrame = 1.f / 30;

  void Step(float seconds = kFrame);
  void Note(std::string fault);

  std::optional<FailurePage> failure_page_;
  std::unique_ptr<Game> game_;
  double covered_for_ = 0;
  std::vector<std::string> faults_;
  size_t explained_ = 0;
  std::set<std::string> known_faults_;
};

// Makes the folder that a file is to be written in.
void MakeFolderFor(const std::string& file);

}  // namespace lk::playtest
