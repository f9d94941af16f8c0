#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace lk {

// How points of the field (y up, z away from the eye) reach the screen. The eye looks straight ahead through a
// shifted lens, so upright things stay upright.
struct View {
  // From units on the plane z = 0 to pixels, with y down and the origin on the ground before the eye.
  Transform2 screen;
  Vec2 eye;
  float perspective = 0;  // One over the eye's distance from that plane.
  float zoom = 1;
  Rect bounds;  // Of the picture, in pixels.

  // From units around `point`, y down, to pixels. Things behind the eye shrink to nothing.
  Transform2 At(Vec3 point) const;
};

struct VisualState {
  DrawList& list;
  const View& view;
  Vec3 position;
  Vec2 scale;  // x is negative where the node is mirrored.
  Color tint;
};

// A node that is drawn on the field, or on a Stage of the interface.
class Visual : public Node {
  OBJECT(Visual, Node);

  virtual void Draw(const VisualState& /*state*/) {}

  int order = 0;      // Higher ones are drawn later; within one order, nearer ones.
  std::string layer;  // A camera can leave a layer out.
  Color color = kWhite;
  bool visible = true;  // Off hides it, but not its children.

 protected:
  // From the node's own units, y down, to pixels.
  Transform2 ToScreen(const VisualState& state) const;
};

// A still picture.
class Decal : public Visual {
  OBJECT(Decal, Visual);

  void Draw(const VisualState& state) override;

  Sprite src;
  float size = 1;  // Its width.
  Vec2 pivot{0.5f, 0.5f};
  Blend blend = Blend::Normal;
};

// Draws the visuals below a node, back to front. Widgets and what they hold are left out.
class VisualSorter {
 public:
  using LayerAlpha = std::function<float(const std::string& layer)>;
  void Draw(const Node& root, DrawList& list, const View& view, Color tint, const LayerAlpha& layer_alpha = {});

 private:
  struct Item {
    Visual* visual;
    Vec3 position;
    Vec2 scale;
    size_t index;
  };

  void Collect(const Node& parent, Vec3 origin, Vec2 parent_scale);

  std::vector<Item> items_;
};

}  // namespace lk
