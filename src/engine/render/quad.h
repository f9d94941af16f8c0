#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace lk {

// All that a renderer has to know how to draw: a tinted part of a bitmap, or a plain colour.
struct Quad {
  std::shared_ptr<const Bitmap> bitmap;
  Rect source;           // In the bitmap's pixels.
  Transform2 transform;  // From there to the screen.
  PixelRect bounds;      // Nothing is drawn outside.
  Pixel color = kOpaqueWhite;
  Blend blend = Blend::Normal;

  bool IsUpright() const { return transform.b == 0 && transform.c == 0; }
  // Nothing behind it shows anywhere in its bounds.
  bool IsOpaque() const {
    return IsUpright() && blend == Blend::Normal && color >> 24 == 255 && (!bitmap || bitmap->opaque);
  }
};

}  // namespace lk
