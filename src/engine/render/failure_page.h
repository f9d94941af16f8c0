#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"

namespace lk {

// What the program shows, alone on the screen, when it cannot start: a panel with a title, the reason and how to
// close it.
struct FailurePage {
  std::string title, message, hint;
  Script script = Script::Korean;

  void Draw(Vec2 screen_size, DrawList& list) const;
};

}  // namespace lk
