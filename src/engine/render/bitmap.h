#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/render/pixel.h"

namespace lk {

Pixel ToPixel(Color color);

// Whole pixels; the right and bottom edges are outside.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  // The pixels whose centres lie in `rect`.
  static PixelRect Of(const Rect& rect);

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  int64_t Area() const { return Empty() ? 0 : int64_t(Width()) * Height(); }
  Rect ToRect() const { return {float(left), float(top), float(Width()), float(Height())}; }
  PixelRect Intersect(const PixelRect& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  }
  // The least rectangle that holds both.
  PixelRect Around(const PixelRect& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  PixelRect Moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
  bool operator==(const PixelRect&) const = default;
};

// Pixels that belong to someone else.
struct Surface {
  Pixel* pixels = nullptr;
  int width = 0, height = 0, stride = 0;

  Pixel* Row(int y) const { return pixels + ptrdiff_t(y) * stride; }
  PixelRect Bounds() const { return {0, 0, width, height}; }
};

// Where the pixels of an area that are not transparent lie: each such pixel is in `box`, and every point within half a
// pixel of its square in the convex `hull`, which is what a filter that takes a pixel's neighbours needs.
struct Outline {
  PixelRect box;
  std::shared_ptr<const std::vector<Vec2>> hull;  // Its corners in turn. Shared, for a frame may need them longer.
  bool opaque = false;                            // Every pixel of the area is.
};

class Bitmap {
 public:
  // Transparent.
  Bitmap(int width, int height);
  // Nothing when the file is not a picture. Given a size, it resamples while it decodes, so that the original never
  // takes up memory.
  static std::shared_ptr<Bitmap> ReadPng(const std::string& file, int width = 0, int height = 0);
  // Ignores the alpha.
  bool WritePng(const std::string& file) const;

  std::shared_ptr<Bitmap> Resized(int new_width, int new_height) const;

  Pixel* Row(int y) {
    visible_.clear();
    return pixels_.data() + ptrdiff_t(y) * width;
  }
  const Pixel* Row(int y) const { return pixels_.data() + ptrdiff_t(y) * width; }
  Surface surface() {
    visible_.clear();
    return {pixels_.data(), width, height, width};
  }
  // The least rectangle that holds all pixels in `area` that are not transparent. Kept until the pixels may change, so
  // only for the thread that draws.
  PixelRect Visible(const PixelRect& area) const { return OutlineOf(area).box; }
  // The same, and the hull around them where asked.
  const Outline& OutlineOf(const PixelRect& area, bool with_hull = false) const;
  PixelRect Bounds() const { return {0, 0, width, height}; }
  size_t Bytes() const { return size_t(width) * height * sizeof(Pixel); }

  const int width, height;
  const uint64_t id;  // Never used twice.
  bool opaque = false;

 private:
  // With a row and a pixel to spare, since a filter reads pairs, and the lower pair at the same place a row further
  // down.
  std::vector<Pixel> pixels_;
  mutable std::vector<std::pair<PixelRect, Outline>> visible_;
  mutable size_t searched_ = 0;  // Where the next search of `visible_` starts.
};

}  // namespace lk
