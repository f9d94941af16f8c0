#include "engine/render/compositor.h"

#include "engine/render/hash.h"
#include "engine/render/painter.h"
#include "engine/render/raster.h"

namespace lk {
namespace {

constexpr int kTile = 32;

int TilesIn(int pixels) { return (pixels + kTile - 1) / kTile; }

uint64_t Digest(const Quad& quad) {
  const Transform2& t = quad.transform;
  const Rect& s = quad.source;
  const PixelRect& b = quad.bounds;
  return HashOf(quad.bitmap ? quad.bitmap->id : 0, s.x, s.y, s.w, s.h, t.a, t.b, t.c, t.d, t.tx, t.ty, b.left, b.top,
                b.right, b.bottom, quad.color, quad.blend);
}

void Redraw(const std::vector<Quad>& quads, const PixelRect& area, const Surface& target, Raster raster) {
  const auto hides_all = [&](const Quad& quad) { return quad.bounds.Intersect(area) == area && quad.IsOpaque(); };
  auto first = std::find_if(quads.rbegin(), quads.rend(), hides_all).base();
  if (first == quads.begin()) {
    DrawQuad({.bounds = area, .color = kOpaqueBlack}, area, target, raster);
  } else {
    --first;
  }
  for (; first != quads.end(); ++first) DrawQuad(*first, area, target, raster);
}

}  // namespace

const std::vector<PixelRect>& Compositor::Draw(const std::vector<Quad>& quads, const Surface& target) {
  FindDamage(quads, target.Bounds());
  for (const PixelRect& area : damage_) Redraw(quads, area, target, raster_);
  return damage_;
}

void Compositor::FindDamage(const std::vector<Quad>& quads, const PixelRect& screen) {
  const int columns = TilesIn(screen.right), rows = TilesIn(screen.bottom);
  wanted_.assign(size_t(columns) * rows, 0);
  for (const Quad& quad : quads) {
    const PixelRect box = quad.bounds.Intersect(screen);
    const uint64_t digest = Digest(quad);
    for (int y = box.top / kTile; y < TilesIn(box.bottom); ++y) {
      uint64_t* row = &wanted_[size_t(y) * columns];
      for (int x = box.left / kTile; x < TilesIn(box.right); ++x) row[x] = HashOf(row[x], digest);
    }
  }

  const bool all = drawn_.empty() || screen != screen_;
  damage_.clear();
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      if (const size_t i = size_t(y) * columns + x; !all && wanted_[i] == drawn_[i]) continue;
      const PixelRect tile = screen.Intersect({x * kTile, y * kTile, (x + 1) * kTile, (y + 1) * kTile});
      if (!damage_.empty() && damage_.back().top == tile.top && damage_.back().right == tile.left) {
        damage_.back().right = tile.right;
      } else {
        damage_.push_back(tile);
      }
    }
  }
  drawn_.swap(wanted_);
  screen_ = screen;
}

std::shared_ptr<Bitmap> Screenshot(const DrawList& list, Vec2 screen_size) {
  auto picture = std::make_shared<Bitmap>(int(screen_size.x), int(screen_size.y));
  Compositor().Draw(Painter().Paint(list, screen_size), picture->surface());
  return picture;
}

}  // namespace lk
