#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace lk {
class Game;
}

namespace lk::playtest {

// Draws every frame as the software renderer would, and writes a line of JSON about each: its scene, the popups that
// it opened, the milliseconds up to the draw list and from there to the pixels, and the resident memory.
class FrameMeter {
 public:
  // Throws when the file cannot be written.
  explicit FrameMeter(const std::string& file);
  ~FrameMeter();

  // The time that it takes counts towards the next frame.
  void Handle(const Action& input);
  void RunFrame(Game& game, float seconds);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lk::playtest
