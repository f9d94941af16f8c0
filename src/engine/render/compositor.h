#pragma once

#include "engine/render/raster.h"

namespace lk {

// Draws quads without a graphics card, and only where they differ from those it drew last.
class Compositor {
 public:
  explicit Compositor(Raster raster = Raster::Fast) : raster_(raster) {}

  // Gives the areas that it drew anew. `target` must still hold the last picture, unless its size is another.
  const std::vector<PixelRect>& Draw(const std::vector<Quad>& quads, const Surface& target);
  // The next picture is drawn whole.
  void Forget() { drawn_.clear(); }

 private:
  void FindDamage(const std::vector<Quad>& quads, const PixelRect& screen);

  std::vector<uint64_t> drawn_, wanted_;  // For each tile, a digest of the quads that touch it.
  std::vector<PixelRect> damage_;
  PixelRect screen_;
  Raster raster_;
};

// A whole picture of the list, as a window would show it.
std::shared_ptr<Bitmap> Screenshot(const DrawList& list, Vec2 screen_size);

}  // namespace lk
