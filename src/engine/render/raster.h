#pragma once

#include "engine/render/quad.h"

namespace lk {

// Both give the same pixels. The plain way has none of the shortcuts, and is the reference for the fast one.
enum class Raster { Fast, Plain };

// What a quad can change: a part of its source, and the pixels of the screen where that lands. The fast way leaves out
// what is clear, since filtering clear pixels gives clear ones and these leave what lies beneath as it was. Of a turned
// quad it also leaves out what lies outside the hull of the source's visible pixels.
struct Reach {
  Rect source;
  PixelRect screen;
  bool opaque = false;                            // Nothing behind it shows anywhere on `screen`.
  std::shared_ptr<const std::vector<Vec2>> hull;  // In the source's pixels; none where all of `source` may show.
};
Reach ReachOf(const Quad& quad, Raster raster);

// Draws the part of the quad that lies in `area`, with bilinear filtering unless it maps pixel to pixel.
void DrawQuad(const Quad& quad, const PixelRect& area, const Surface& target, Raster raster = Raster::Fast);
void DrawQuad(const Quad& quad, const Reach& reach, const PixelRect& area, const Surface& target);

// Applies the paint's overlay, sweep and radial fill. `to_unit` takes the bitmap's pixels to the picture's unit square.
void ApplyEffects(const Paint& paint, const Transform2& to_unit, Bitmap& bitmap);

}  // namespace lk
