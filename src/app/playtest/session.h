#pragma once

#include <set>

#include "app/game.h"
#include "app/playtest/inspection.h"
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
  // Quits, and forgets the device and the embedded backend's world.
  void Reinstall();
  bool HasQuit() const { return game_ && game_->world().quit_requested; }
  void Restart();

  void Run(double seconds);
  // False when the time ran out first.
  bool RunUntil(const std::function<bool()>& done, double seconds);
  // Gives animations and requests the time that a player would.
  void Settle();
  // Runs on while a cover is up; throws when it stays for no reason.
  void WaitOutCover();

  void Tap(Vec2 pixel);
  void Drag(Vec2 pixel, Vec2 by);
  void Press(Key key);
  void Pause(double seconds);
  void Shoot(const std::string& file);
  // Notes the blemishes of the screen as faults, and ticks off its popup.
  void Look(const std::string& name);

  // Errors in the log and texts that overflow; each is given once.
  std::vector<std::string> TakeNewFaults();

  GameOptions options;
  std::function<void(Game&)> before_first_frame;  // Of the first start only.
  std::string shots_folder;                       // Where each look is saved, if anywhere.
  PopupChecklist popups;

 private:
  void Step();

  std::unique_ptr<Game> game_;
  double covered_for_ = 0;
  std::vector<std::string> faults_;
  std::set<std::string> known_faults_;
};

// Makes the folder that a file is to be written in.
void MakeFolderFor(const std::string& file);

}  // namespace lk::playtest
