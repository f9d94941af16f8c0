#pragma once

#include "engine/animation/visual.h"

namespace lk {

// A band of scenery that repeats sideways across the whole picture. Without a picture it fills all with its colour.
class MapLayer : public Visual {
  OBJECT(MapLayer, Visual);

  void Draw(const VisualState& state) override;

  Sprite src;
  float top = 0;  // In a picture 1080 high.
  float enlarge = 1;
  float parallax = 0;      // 0 stays with the camera, 1 with the ground.
  float scrollOffset = 0;  // In widths of the picture.
  Blend blend = Blend::Normal;
};

// The scene that "Maps/<name>.json" describes, on the layer "Background"; nothing when there is no such map.
std::unique_ptr<Node> MakeMapScene(std::string_view name);

}  // namespace lk
