#pragma once

#include "engine/ui/widget.h"

namespace lk {

inline constexpr Vec2 kReferenceSize{1920, 1080};

// The root of a tree of widgets: it covers the screen and scales its units from 1920 by 1080. A canvas that is not
// enabled draws nothing and takes no taps, but its objects stay active and can be found.
class Canvas : public Widget {
  OBJECT(Canvas, Widget);

  enum class Match { Both, Width, Height };  // Both: never less room than the reference has.

  Canvas();
  ~Canvas() override;

  // The canvases that show, back to front.
  static std::vector<Canvas*> Showing();
  // Lays out and draws them all.
  static void DrawAll(DrawList& list);
  static Widget* HitTestAll(Vec2 pixel);

  float PixelsPerUnit() const;
  void LayOut();

  bool enabled = true;
  int order = 0;
  Match match = Match::Both;
};

}  // namespace lk
