#include "engine/render/raster.h"

#include <array>
#include <cstring>

#include "engine/render/row_loop.h"

namespace lk {
namespace {

constexpr int kChunk = 256;
constexpr float kFixedOne = 65536;
constexpr float kEverywhere = 1e9f;

// The blends of eight pixels are inlined wherever they are used (see pixel.h).
#pragma GCC diagnostic ignored "-Wpsabi"

constexpr int kEight = int(sizeof(Pixels) / sizeof(Pixel));

template <class P>
[[gnu::always_inline]] inline P Load(const Pixel* from) {
  P pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}

template <class P>
[[gnu::always_inline]] inline void Store(P pixels, Pixel* to) {
  std::memcpy(to, &pixels, sizeof pixels);
}

// Blends the pixels from i on, eight at a time, then one at a time for the rest.
template <class Blend>
[[gnu::always_inline]] inline void InEights(int count, Blend blend) {
  int i = 0;
  for (; i + kEight <= count; i += kEight) blend.template operator()<Pixels>(i);
  for (; i < count; ++i) blend.template operator()<Pixel>(i);
}

inline void Cover(const Pixel* __restrict from, Pixel* __restrict to, int count) {
  InEights(count, [&]<class P>(int i) { Store(Over(Load<P>(from + i), Load<P>(to + i)), to + i); });
}

// A loop, which becomes a call of the library's memcpy; GCC expands a memcpy of at most a chunk in place, as a string
// move a word at a time, which is slower.
inline void Copy(const Pixel* __restrict from, Pixel* __restrict to, int count) {
  for (int i = 0; i < count; ++i) to[i] = from[i];
}

inline void Add(const Pixel* __restrict from, Pixel* __restrict to, int count) {
  const auto* light = reinterpret_cast<const uint8_t*>(from);
  auto* channels = reinterpret_cast<uint8_t*>(to);
  for (int i = 0; i < count * 4; ++i) channels[i] += std::min<uint8_t>(light[i], ~channels[i]);
}

inline void Tint(const Pixel* __restrict from, Pixel color, Pixel* __restrict to, int count) {
  const EightTint tint(color);
  int i = 0;
  for (; i + kEight <= count; i += kEight) Store(tint(Load<Pixels>(from + i)), to + i);
  for (; i < count; ++i) to[i] = lk::Tint(from[i], color);
}

inline void MixRows(const Pixel* __restrict upper, const Pixel* __restrict lower, Pixel share, Pixel* __restrict to,
                    int count) {
  InEights(count, [&]<class P>(int i) { Store(Mix(Load<P>(upper + i), Load<P>(lower + i), share + P{}), to + i); });
}

// A straight path through a bitmap in 16.16 fixed point, with whole numbers at the centres of its pixels.
struct Walk {
  int at, step, low, high;

  int At(int i) const { return std::clamp(at + step * i, low, high); }
  // The pixel after the one at `position`, where that is needed at all.
  static int Next(int position) { return (position + 0xFF00) >> 16; }
  static Pixel Share(int position) { return position >> 8 & 255; }
};

// Four pairs of neighbours in a row of the source: those of pixels 0, 2, 4, 6 of a block, or of 1, 3, 5, 7.
using Pairs = uint64_t __attribute__((vector_size(32)));
constexpr uint64_t kFirstOfPair = 0xFFFFFFFF;

// The pixels at four positions, every other one from `at` on, each with the pixel after it.
[[gnu::always_inline]] inline Pairs PairsAt(const Pixel* pixels, const int* at) {
  const auto pair = [pixels](int at) {
    uint64_t both;
    std::memcpy(&both, pixels + at, sizeof both);
    return both;
  };
  return Pairs{pair(at[0]), pair(at[2]), pair(at[4]), pair(at[6])};
}

// The left and the right neighbours of the eight pixels of a block, in order, from the pairs of its even and odd ones.
[[gnu::always_inline]] inline Pixels Firsts(Pairs even, Pairs odd) { return Pixels((even & kFirstOfPair) | odd << 32); }
[[gnu::always_inline]] inline Pixels Seconds(Pairs even, Pairs odd) {
  return Pixels(even >> 32 | (odd & ~kFirstOfPair));
}

// The positions have a loop of their own, since the fetching cannot be vectorised. Each pixel's neighbours are read
// as a pair: where the second lies beyond the one at `position`, its share is 0, and so is what it adds.
inline void SampleRow(const Pixel* __restrict row, Walk x, Pixel* __restrict to, int count) {
  int left_at[kChunk];
  Pixel across[kChunk];
  for (int i = 0; i < count; ++i) {
    const int u = x.At(i);
    left_at[i] = u >> 16;
    across[i] = Walk::Share(u);
  }
  InEights(count, [&]<class P>(int i) {
    if constexpr (std::is_same_v<P, Pixel>) {
      to[i] = Mix(row[left_at[i]], row[left_at[i] + 1], across[i]);
    } else {
      const Pairs even = PairsAt(row, left_at + i), odd = PairsAt(row, left_at + i + 1);
      Store(Mix(Firsts(even, odd), Seconds(even, odd), Load<Pixels>(across + i)), to + i);
    }
  });
}

// Where the second of two neighbours lies outside the source, its share is 0. `count` is a multiple of eight.
inline void SampleSlanted(const Pixel* __restrict pixels, int stride, Walk x, Walk y, Pixel* __restrict to, int count) {
  int upper_at[kChunk];
  Pixel across[kChunk], down[kChunk];
  for (int i = 0; i < count; ++i) {
    const int left = x.At(i), top = y.At(i);
    across[i] = Walk::Share(left);
    down[i] = Walk::Share(top);
    upper_at[i] = (top >> 16) * stride + (left >> 16);
  }
  // The lower neighbours are read a row below the upper ones. `Walk::Next` gives the same row again only where the
  // share is 0, so what is read instead, at the bitmap's last row from its spare one, is multiplied by 0 and the bits
  // are the same. That spares half of the loads of positions. Only the fetching cannot be vectorised.
  const Pixel* lower = pixels + stride;
  for (int i = 0; i < count; i += kEight) {
    const Pairs upper_even = PairsAt(pixels, upper_at + i), upper_odd = PairsAt(pixels, upper_at + i + 1);
    const Pairs lower_even = PairsAt(lower, upper_at + i), lower_odd = PairsAt(lower, upper_at + i + 1);
    Store(Bilinear(Firsts(upper_even, upper_odd), Seconds(upper_even, upper_odd), Firsts(lower_even, lower_odd),
                   Seconds(lower_even, lower_odd), Load<Pixels>(across + i), Load<Pixels>(down + i)),
          to + i);
  }
}

// The whole numbers next to `x`, found by truncating, which the vectoriser takes where it refuses to round.
inline int Up(float x) {
  const int whole = int(x);
  return whole + int(float(whole) < x);
}
inline int Down(float x) {
  const int whole = int(x);
  return whole - int(float(whole) > x);
}

// Narrows each row's [first, last) to the x for which low <= start + step * x < high, where `start` gives the row's
// start. A loop of its own, so that the divisions are vectorised.
template <class Start>
__attribute__((always_inline)) inline void NarrowRows(Start start, float step, float low, float high, int count,
                                                      int* __restrict firsts, int* __restrict lasts) {
  if (std::abs(step) < 1e-6f) {
    for (int i = 0; i < count; ++i) {
      if (start(i) < low || start(i) >= high) lasts[i] = firsts[i];
    }
    return;
  }
  const float enter = step > 0 ? low : high, leave = step > 0 ? high : low;
  for (int i = 0; i < count; ++i) {
    const float at = start(i);
    const int first = Up(std::min(std::max((enter - at) / step, float(firsts[i])), float(lasts[i])));
    lasts[i] = Up(std::min(std::max((leave - at) / step, float(first)), float(lasts[i])));
    firsts[i] = first;
  }
}

// The pixels of the bitmap that the quad filters from.
PixelRect SourcePixels(const Quad& quad) {
  const Rect& s = quad.source;
  const auto pixel = [](float at, int size) { return std::clamp(int(at), 0, size - 1); };
  const int left = pixel(s.x + 0.01f, quad.bitmap->width), top = pixel(s.y + 0.01f, quad.bitmap->height);
  return {left, top, std::max(left, pixel(s.Right() - 0.01f, quad.bitmap->width)) + 1,
          std::max(top, pixel(s.Bottom() - 0.01f, quad.bitmap->height)) + 1};
}

// Narrows the rows to where the pixels' centres fall within the reach of the source, and within its hull. Loops of
// their own, so that the divisions are vectorised.
inline void ClipRows(const Transform2& inverse, const Reach& reach, int top, int count, int left, int right,
                     int* __restrict firsts, int* __restrict lasts) {
  // In whole blocks of eight rows, which spares the loops their ends; the arrays hold a chunk.
  count = (count + 7) & ~7;
  const Rect& from = reach.source;
  std::fill_n(firsts, count, left);
  std::fill_n(lasts, count, right);
  const auto start = [&](int i) { return inverse({0.5f, float(top + i) + 0.5f}); };
  NarrowRows([&](int i) { return start(i).x; }, inverse.a, from.x, from.Right(), count, firsts, lasts);
  NarrowRows([&](int i) { return start(i).y; }, inverse.b, from.y, from.Bottom(), count, firsts, lasts);
  if (!reach.hull) return;
  const std::vector<Vec2>& hull = *reach.hull;
  for (size_t k = 0; k < hull.size(); ++k) {
    // Inside lies to the left of each side, where the turn from it is positive. Along a row it grows by `across`.
    const Vec2 corner = hull[k], side = hull[(k + 1) % hull.size()] - corner;
    const auto turn = [side](Vec2 v) { return side.x * v.y - side.y * v.x; };
    const float at_top = turn(inverse({0.5f, float(top) + 0.5f}) - corner), down = turn({inverse.c, inverse.d});
    const float across = turn({inverse.a, inverse.b});
    if (std::abs(across) < 1e-6f) {
      for (int i = 0; i < count; ++i) lasts[i] = at_top + down * float(i) < 0 ? firsts[i] : lasts[i];
      continue;
    }
    // Where the turn is 0, in pixels from the left edge of the screen: it moves along a line from row to row, which
    // spares each row the division that `NarrowRows` makes.
    const float edge = -at_top / across, edge_down = -down / across;
    const float low = float(left), high = float(right);
    const auto at = [=](int i) { return std::min(std::max(edge + edge_down * float(i), low), high); };
    if (across > 0) {
      for (int i = 0; i < count; ++i) firsts[i] = std::max(firsts[i], Up(at(i)));
    } else {
      for (int i = 0; i < count; ++i) lasts[i] = std::min(lasts[i], Down(at(i)) + 1);
    }
  }
}

// Gives a quad's pixels, before tinting, for stretches of the screen's rows.
class Sampler {
 public:
  Sampler(const Quad& quad, const Reach& reach) : quad_(quad), inverse_(quad.transform.Inverse()), reach_(reach) {
    const Transform2& t = quad.transform;
    const bool whole = quad.IsUpright() && t.d == 1 && t.tx == std::floor(t.tx) && t.ty == std::floor(t.ty);
    direct_ = whole && t.a == 1;
    mirrored_ = whole && t.a == -1;
    if (!quad.bitmap) return;
    const PixelRect from = SourcePixels(quad);
    x_ = {0, Fixed(inverse_.a), from.left << 16, (from.right - 1) << 16};
    y_ = {0, Fixed(inverse_.b), from.top << 16, (from.bottom - 1) << 16};
  }

  // Gives the stretch of each row from `top` on that lies within the source. An upright quad fills the box.
  void Clip(int top, int count, int left, int right, int* firsts, int* lasts) const {
    if (quad_.IsUpright()) {
      std::fill_n(firsts, count, left);
      std::fill_n(lasts, count, right);
    } else {
      ClipRows(inverse_, reach_, top, count, left, right, firsts, lasts);
    }
  }

  // Asks at once for all the source's pixels that the box may need, which a frame seldom finds still in the caches.
  // Kept out of the inlined drawing, where its loop came out slower.
  __attribute__((noinline)) void Fetch(const PixelRect& box) const {
    if (!quad_.bitmap || direct_ || mirrored_) return;
    const Bitmap& bitmap = *quad_.bitmap;
    const PixelRect from = SourcePixels(quad_);
    const PixelRect need = PixelRect::Of(inverse_.Bounds(box.ToRect()));
    const PixelRect lines = from.Intersect({need.left - 1, need.top - 1, need.right + 1, need.bottom + 1});
    // Each line of the cache once, from the one of the row's first pixel to the one of the pixel after its last, which
    // a filter reads in pairs.
    constexpr uintptr_t kLine = 64;
    const auto line = [](const Pixel* pixel) { return reinterpret_cast<uintptr_t>(pixel) & ~(kLine - 1); };
    for (int row = lines.top; row < lines.bottom; ++row) {
      const Pixel* pixels = bitmap.Row(row);
      for (uintptr_t at = line(pixels + lines.left); at <= line(pixels + lines.right); at += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(at));
      }
    }
  }

  bool IsDirect() const { return direct_; }

  const Pixel* Sample(int x, int y, int count) {
    const Bitmap& bitmap = *quad_.bitmap;
    if (direct_) return bitmap.Row(y - int(quad_.transform.ty)) + (x - int(quad_.transform.tx));
    if (mirrored_) {
      // Filtering would take each pixel whole as well: the screen's pixel x shows the bitmap's tx - 1 - x.
      std::reverse_copy(bitmap.Row(y - int(quad_.transform.ty)) + (int(quad_.transform.tx) - x - count),
                        bitmap.Row(y - int(quad_.transform.ty)) + (int(quad_.transform.tx) - x), sampled_);
      return sampled_;
    }

    Place(x, y);
    const int left = std::min(x_.At(0), x_.At(count - 1)) >> 16;
    const int span = Walk::Next(std::max(x_.At(0), x_.At(count - 1))) + 1 - left;
    if (y_.step != 0 || span >= int(std::size(between_))) {
      // In whole blocks of eight, which spares the loops their ends; the walk keeps the extra pixels within the source.
      SampleSlanted(bitmap.Row(0), bitmap.width, x_, y_, sampled_, (count + 7) & ~7);
      return sampled_;
    }
    const int v = y_.At(0), shift = left << 16;
    MixRows(bitmap.Row(v >> 16) + left, bitmap.Row(Walk::Next(v)) + left, Walk::Share(v), between_, span);
    between_[span] = 0;  // Read as the second of a pair, with a share of 0.
    // The ends differ in most rows, which spares them the comparison of the whole.
    if (between_[0] == between_[span - 1] && std::equal(between_ + 1, between_ + span, between_)) {
      std::fill_n(sampled_, count, between_[0]);  // The usual middle of a panel.
    } else {
      SampleRow(between_, {x_.at - shift, x_.step, x_.low - shift, x_.high - shift}, sampled_, count);
    }
    return sampled_;
  }

 private:
  static int Fixed(float step) { return int(std::clamp(step, -4096.f, 4096.f) * kFixedOne); }

  // Counted from the quad's own edge, so that a pixel does not depend on which area is being redrawn.
  void Place(int x, int y) {
    const Vec2 start = inverse_({float(quad_.bounds.left) + 0.5f, float(y) + 0.5f});
    const int64_t skipped = x - quad_.bounds.left;
    x_.at = int(int64_t((start.x - 0.5f) * kFixedOne) + skipped * x_.step);
    y_.at = int(int64_t((start.y - 0.5f) * kFixedOne) + skipped * y_.step);
  }

  const Quad& quad_;
  Transform2 inverse_;
  const Reach& reach_;
  bool direct_, mirrored_;
  Walk x_{}, y_{};
  Pixel between_[2 * kChunk + 1], sampled_[kChunk];
};

ROW_LOOP void Wash(Pixel* pixels, size_t count, Pixel color, Pixel share) {
  for (size_t i = 0; i < count; ++i) {
    const Pixel washed = (Scale(color, ShareOf(pixels[i] >> 24)) & 0xFFFFFF) | (pixels[i] & 0xFF000000);
    pixels[i] = Mix(pixels[i], washed, share);
  }
}

Pixel Swept(Pixel pixel, Vec2 at, float sweep) {
  constexpr float kSlant = 0.3f, kHalfWidth = 0.16f, kStrength = 0.7f;
  const float offset = at.x - 0.5f + (at.y - 0.5f) * kSlant - sweep * (0.5f + kSlant / 2 + kHalfWidth);
  const float light = 1 - std::abs(offset) / kHalfWidth;
  if (light <= 0) return pixel;
  return Mix(pixel, (pixel >> 24) * 0x01010101, Pixel(light * light * (3 - 2 * light) * kStrength * 256));
}

// How much of a pixel lies in the slice from the top to `edge`; `at` is in pixels from the middle.
float SliceCover(Vec2 at, Vec2 edge, bool over_half) {
  const float after_start = std::clamp(at.x + 0.5f, 0.f, 1.f);
  const float before_end = std::clamp(at.x * edge.y - at.y * edge.x + 0.5f, 0.f, 1.f);
  return over_half ? std::max(after_start, before_end) : std::min(after_start, before_end);
}

}  // namespace

Reach ReachOf(const Quad& quad, Raster raster) {
  if (raster == Raster::Plain || !quad.bitmap || quad.IsOpaque()) return {quad.source, quad.bounds, quad.IsOpaque()};
  const Outline& outline = quad.bitmap->OutlineOf(SourcePixels(quad), !quad.IsUpright());
  const PixelRect& visible = outline.box;
  if (visible.Empty()) return {};
  // The filter takes only pixels of the source, so where all of them are opaque, so is every pixel it gives.
  if (outline.opaque && quad.IsUpright() && quad.blend == Blend::Normal && quad.color >> 24 == 255) {
    return {quad.source, quad.bounds, true};
  }
  // A pixel whose centre lands further out than this from the visible ones is filtered from clear ones only.
  constexpr float kMargin = 2;
  Reach reach{Rect{float(visible.left) - kMargin, float(visible.top) - kMargin, visible.Width() + 2 * kMargin,
                   visible.Height() + 2 * kMargin}
                  .Intersect(quad.source)};
  if (quad.IsUpright()) {
    if (reach.source == quad.source) return {reach.source, quad.bounds, false};
  } else {
    reach.hull = outline.hull;
  }
  // The box around where the source's corners land, and where the hull's do.
  const auto around = [&quad](auto&& corners) {
    Vec2 near{kEverywhere, kEverywhere}, far{-kEverywhere, -kEverywhere};
    for (const Vec2 corner : corners) {
      const Vec2 at = quad.transform(corner);
      near = {std::min(near.x, at.x), std::min(near.y, at.y)};
      far = {std::max(far.x, at.x), std::max(far.y, at.y)};
    }
    return Rect{near.x, near.y, far.x - near.x, far.y - near.y};
  };
  const Rect& from = reach.source;
  Rect shown = around(std::array{from.Origin(), Vec2{from.Right(), from.y}, Vec2{from.Right(), from.Bottom()},
                                 Vec2{from.x, from.Bottom()}});
  if (reach.hull) shown = shown.Intersect(around(*reach.hull));
  if (shown.w < 0 || shown.h < 0) return {};
  // With a pixel to spare, for the edges are snapped to the pixels' centres, and a turned quad's found row by row.
  const PixelRect box = PixelRect::Of(shown);
  reach.screen = quad.bounds.Intersect({box.left - 1, box.top - 1, box.right + 1, box.bottom + 1});
  return reach;
}

void DrawQuad(const Quad& quad, const PixelRect& area, const Surface& target, Raster raster) {
  DrawQuad(quad, ReachOf(quad, raster), area, target);
}

ROW_LOOP __attribute__((flatten)) void DrawQuad(const Quad& quad, const Reach& reach, const PixelRect& area,
                                                const Surface& target) {
  const PixelRect box = reach.screen.Intersect(area);
  if (box.Empty()) return;
  Sampler sampler(quad, reach);
  sampler.Fetch(box);
  const bool opaque = reach.opaque;
  Pixel tinted[kChunk];
  if (!quad.bitmap) std::fill_n(tinted, kChunk, quad.color);

  // A bitmap copied one to one is read where it lies, so its rows need no cutting into chunks.
  const int chunk = quad.bitmap && sampler.IsDirect() && quad.color == kOpaqueWhite ? box.Width() : kChunk;
  int firsts[kChunk], lasts[kChunk];
  for (int y = box.top; y < box.bottom; ++y) {
    const int row = (y - box.top) % kChunk;
    if (row == 0) sampler.Clip(y, std::min(kChunk, box.bottom - y), box.left, box.right, firsts, lasts);
    const int first = firsts[row], last = lasts[row];
    for (int x = first; x < last; x += chunk) {
      const int count = std::min(chunk, last - x);
      const Pixel* from = quad.bitmap ? sampler.Sample(x, y, count) : tinted;
      if (quad.bitmap && quad.color != kOpaqueWhite) {
        Tint(from, quad.color, tinted, count);
        from = tinted;
      }
      Pixel* to = target.Row(y) + x;
      if (opaque) {
        Copy(from, to, count);
      } else {
        quad.blend == Blend::Add ? Add(from, to, count) : Cover(from, to, count);
      }
    }
  }
}

void ApplyEffects(const Paint& paint, const Transform2& to_unit, Bitmap& bitmap) {
  if (paint.overlay.a > 0) {
    const auto share = Pixel(std::min(paint.overlay.a, 1.f) * 256);
    Wash(bitmap.Row(0), size_t(bitmap.width) * bitmap.height, ToPixel(paint.overlay.WithAlpha(1)), share);
  }
  const bool swept = std::abs(paint.sweep) < 1, sliced = paint.radial < 1;
  if (!swept && !sliced) return;

  const float pixels_across = 1 / std::sqrt(std::abs(to_unit.Determinant()));
  const Vec2 edge{std::sin(paint.radial * 2 * kPi), -std::cos(paint.radial * 2 * kPi)};
  for (int y = 0; y < bitmap.height; ++y) {
    Pixel* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.width; ++x) {
      if (!row[x]) continue;
      const Vec2 at = to_unit({float(x) + 0.5f, float(y) + 0.5f});
      if (swept) row[x] = Swept(row[x], at, paint.sweep);
      if (!sliced) continue;
      const float cover = SliceCover((at - Vec2{0.5f, 0.5f}) * pixels_across, edge, paint.radial > 0.5f);
      row[x] = Scale(row[x], Pixel(cover * 256));
    }
  }
}

}  // namespace lk
