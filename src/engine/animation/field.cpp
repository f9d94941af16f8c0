/*
 * Draws visuals into the interface, through a sorter of each canvas or widget. Field takes its
 * view from the main camera and draws nothing without one; Stage builds its view from its own box.
 */
#include "engine/animation/field.h"

#include "engine/animation/camera.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(Field, darkness, vignette);
BIND(Stage, unit);

void Field::Draw(const DrawState& state) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const View view = camera->CurrentView();
  // This goes down before the visuals, so it shows through a layer that is faded or gone.
  if (!camera->ShowsAllLayers()) state.list.Draw(darkness, view.bounds, {}, {});
  sorter_.Draw(World::Current().root(), state.list, view, state.tint, [camera](const std::string& layer) {
    return layer == "Glow" && !camera->postEffect ? 0 : camera->LayerAlpha(layer);
  });
  if (!camera->postEffect) return;
  // Two strips blend far fewer pixels than a picture over the whole screen.
  const Rect edge{0, 0, view.bounds.w / 8, view.bounds.h};
  state.list.Draw(vignette, edge, {}, {});
  // The scale of -1 mirrors the left strip: its x of 0 lands on the right edge, and its inner side
  // at 7/8 of the width.
  state.list.Draw(vignette, edge, Transform2::Of({view.bounds.w, 0}, 0, {-1, 1}), {});
}

void Stage::Draw(const DrawState& state) {
  View view;
  view.screen = state.transform * Transform2::Of(Size() / 2, 0, {unit, unit});
  view.bounds = state.transform.Bounds({0, 0, Size().x, Size().y});
  sorter_.Draw(*this, state.list, view, state.tint);
}

}  // namespace lk
