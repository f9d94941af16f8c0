/*
 * Draws the visual nodes of a scene tree in perspective. One pass walks the tree and gathers
 * visible nodes with their accumulated position and scale; the list is then sorted back to front,
 * and each item draws itself through a transform made from its place and the view. A node's turn
 * about z affects only its own picture, as just position and scale pass to children.
 */
#include "engine/animation/visual.h"

#include <tuple>

#include "engine/scene/bind.h"
#include "engine/ui/image.h"

namespace lk {

BIND(Visual, order, layer, color, visible);
BIND(Decal, src, size, pivot, blend);

namespace {

bool FacesLeft(const Node& node) {
  const float yaw = node.angles.y * kPi / 180;
  // True for a yaw between 135 and 315 degrees: 180 mirrors, 90 does not.
  return yaw != 0 && std::cos(yaw) + std::sin(yaw) < 0;
}

}  // namespace

Transform2 View::At(Vec3 point) const {
  constexpr float kNearest = 0.1f;
  const float distance = 1 + point.z * perspective;
  const float size = distance > kNearest ? 1 / distance : 0;
  // At z = 0 the eye's height cancels out and y becomes -point.y; far points tend to -eye.y, the
  // horizon.
  return screen * Transform2{size, 0, 0, size, (point.x - eye.x) * size, (eye.y - point.y) * size - eye.y};
}

Transform2 Visual::ToScreen(const VisualState& state) const {
  return state.view.At(state.position) * Transform2::Of({}, 0, state.scale) * Transform2::Of({}, -angles.z, {1, 1});
}

void Decal::Draw(const VisualState& state) {
  if (!src) return;
  const Vec2 extent = src.Size() * (size / src.Size().x);
  state.list.Draw(src, {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y}, ToScreen(state),
                  {state.tint, blend});
}

void VisualSorter::Draw(const Node& root, DrawList& list, const View& view, Color tint, const LayerAlpha& layer_alpha) {
  items_.clear();
  Collect(root, {}, {1, 1});
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    // The swapped z puts farther items first; the index keeps tree order among equals, which
    // std::sort alone does not.
    return std::tie(a.visual->order, b.position.z, a.index) < std::tie(b.visual->order, a.position.z, b.index);
  });
  for (const Item& item : items_) {
    Visual& visual = *item.visual;
    const float alpha = layer_alpha && !visual.layer.empty() ? layer_alpha(visual.layer) : 1;
    if (alpha > 0) visual.Draw({list, view, item.position, item.scale, (tint * visual.color).Faded(alpha)});
  }
}

void VisualSorter::Collect(const Node& parent, Vec3 origin, Vec2 parent_scale) {
  for (const auto& child : parent.children()) {
    if (!child->IsActive() || child->As<Widget>()) continue;
    const Vec3& local = child->position;
    const Vec3 position = origin + Vec3{local.x * parent_scale.x, local.y * parent_scale.y, local.z};
    const Vec2 scale = parent_scale * child->scale * Vec2{FacesLeft(*child) ? -1.f : 1.f, 1};
    if (auto* visual = child->As<Visual>(); visual && visual->visible) {
      items_.push_back({visual, position, scale, items_.size()});
    }
    Collect(*child, position, scale);
  }
}

}  // namespace lk
