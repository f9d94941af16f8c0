/*
 * Keeps a list of the existing canvases, draws them and finds the widget under a pixel. Showing
 * gives the visible ones back to front; DrawAll follows that order and HitTestAll reverses it, so
 * the front canvas answers first. Both lay a canvas out before using it, so the current screen
 * size counts.
 */
#include "engine/ui/canvas.h"

#include "engine/render/draw_list.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {
namespace {

std::vector<Canvas*>& AllCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

BIND(Canvas, enabled, order);

Canvas::Canvas() {
  pivot = {};
  AllCanvases().push_back(this);
}

// The list holds plain pointers, so a canvas must leave it before it is gone.
Canvas::~Canvas() { std::erase(AllCanvases(), this); }

std::vector<Canvas*> Canvas::Showing() {
  std::vector<Canvas*> showing = AllCanvases();
  std::erase_if(showing, [](const Canvas* canvas) { return !canvas->enabled || !canvas->IsActiveInHierarchy(); });
  // A stable sort keeps canvases of equal order as they were built, the later one on top.
  std::stable_sort(showing.begin(), showing.end(),
                   [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
  return showing;
}

void Canvas::DrawAll(DrawList& list) {
  list.Reset(World::Current().screen_size);
  for (Canvas* canvas : Showing()) {
    // Contained one by one, so a canvas that throws does not keep the others from being drawn.
    Contain([&] {
      canvas->LayOut();
      canvas->DrawTree({list, {}, kWhite});
    });
  }
}

Widget* Canvas::HitTestAll(Vec2 pixel) {
  const std::vector<Canvas*> showing = Showing();
  for (auto canvas = showing.rbegin(); canvas != showing.rend(); ++canvas) {
    (*canvas)->LayOut();
    if (Widget* hit = (*canvas)->HitTest(pixel)) return hit;
  }
  return nullptr;
}

float Canvas::PixelsPerUnit() const {
  const Vec2 screen = World::Current().screen_size;
  const float across = screen.x / kReferenceSize.x, down = screen.y / kReferenceSize.y;
  // On a 2400 by 1080 screen, across is 1.25 and down is 1. Both takes 1 and has 2400 by 1080
  // units; Width takes 1.25 and has 1920 by 864.
  return match == Match::Width ? across : match == Match::Height ? down : std::min(across, down);
}

void Canvas::LayOut() {
  const float pixels = PixelsPerUnit();
  const Vec2 size = World::Current().screen_size / pixels;
  scale = {pixels, pixels};
  Place({0, 0, size.x, size.y});
}

}  // namespace lk
