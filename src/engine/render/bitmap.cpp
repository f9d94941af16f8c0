#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstring>
#include <span>
#include <utility>

#include "engine/render/row_loop.h"

namespace lk {
namespace {

using Channels = float __attribute__((vector_size(16)));

std::atomic<uint64_t> last_id = 0;

float CatmullRom(float x) {
  x = std::abs(x);
  if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
  return x < 2 ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

// How each new row or column is mixed from the old ones.
struct Filter {
  Filter(int from, int to) {
    const float step = float(from) / float(to), spread = std::max(step, 1.f);
    taps = std::min(from, int(std::ceil(4 * spread)));
    weights.resize(size_t(to) * taps);
    for (int i = 0; i < to; ++i) {
      const float centre = (float(i) + 0.5f) * step - 0.5f;
      const int start = std::clamp(int(std::floor(centre - 2 * spread)) + 1, 0, from - taps);
      float* own = &weights[size_t(i) * taps];
      float sum = 0;
      for (int k = 0; k < taps; ++k) sum += own[k] = CatmullRom((float(start + k) - centre) / spread);
      for (int k = 0; k < taps; ++k) own[k] /= sum;
      first.push_back(start);
    }
  }

  int taps;
  std::vector<int> first;
  std::vector<float> weights;
};

// The filter overshoots at edges; no channel may end up above the alpha.
inline Pixel Pack(Channels sum) {
  using Integers = int __attribute__((vector_size(16)));
  using Bytes = uint8_t __attribute__((vector_size(4)));
  Integers value = __builtin_convertvector(sum + 0.5f, Integers);
  const Integers limit = Integers{} + std::clamp(value[3], 0, 255);
  value = value < 0 ? Integers{} : value;
  value = value > limit ? limit : value;
  return std::bit_cast<Pixel>(__builtin_convertvector(value, Bytes));
}

ROW_LOOP void AddWeighted(const Pixel* __restrict row, float weight, float* __restrict sums, int width) {
  const auto* channels = reinterpret_cast<const uint8_t*>(row);
  for (int i = 0; i < width * 4; ++i) sums[i] += weight * float(channels[i]);
}

ROW_LOOP void FilterAcross(const float* __restrict channels, const Filter& filter, Pixel* __restrict to, int width) {
  const int taps = filter.taps;
  for (int x = 0; x < width; ++x) {
    const float *from = channels + filter.first[x] * 4, *weights = &filter.weights[size_t(x) * taps];
    Channels sum{}, tap;
    for (int k = 0; k < taps; ++k) {
      std::memcpy(&tap, from + k * 4, sizeof tap);
      sum += tap * weights[k];
    }
    to[x] = Pack(sum);
  }
}

// `row_at` is asked for rows from the top down, and never goes back by more than the filter's taps.
template <class RowAt>
void Resample(int width, const Filter& down, RowAt row_at, Bitmap& to) {
  const Filter across(width, to.width);
  std::vector<float> mixed(size_t(width) * 4);
  for (int y = 0; y < to.height; ++y) {
    std::fill(mixed.begin(), mixed.end(), 0.f);
    for (int k = 0; k < down.taps; ++k) {
      AddWeighted(row_at(down.first[y] + k), down.weights[size_t(y) * down.taps + k], mixed.data(), width);
    }
    FilterAcross(mixed.data(), across, to.Row(y), to.width);
  }
}

// Gives the bits that all of the pixels have set.
ROW_LOOP Pixel Premultiply(Pixel* pixels, int count) {
  Pixel common = ~0u;
  for (int i = 0; i < count; ++i) {
    common &= pixels[i];
    pixels[i] = (pixels[i] & kOpaqueBlack) | Scale(pixels[i] & ~kOpaqueBlack, ShareOf(pixels[i] >> 24));
  }
  return common;
}

// Decodes a file row by row. libpng reports a fault by jumping back to the last setjmp.
class PngReader {
 public:
  explicit PngReader(const std::string& path) : file_(std::fopen(path.c_str(), "rbe")) {
    if (!file_ || setjmp(png_jmpbuf(png_))) return;
    png_init_io(png_, file_);
    png_read_info(png_, info_);
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_bgr(png_);
    png_set_filler(png_, 255, PNG_FILLER_AFTER);
    png_read_update_info(png_, info_);
    sound_ = png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() {
    png_destroy_read_struct(&png_, &info_, nullptr);
    if (file_) std::fclose(file_);
  }

  int Width() const { return int(png_get_image_width(png_, info_)); }
  int Height() const { return int(png_get_image_height(png_, info_)); }
  // These speak of what has been read so far.
  bool IsSound() const { return sound_; }
  bool IsOpaque() const { return common_ >> 24 == 255; }

  void ReadRow(Pixel* row) {
    if (!std::exchange(sound_, false)) return;
    if (setjmp(png_jmpbuf(png_))) return;
    png_read_row(png_, reinterpret_cast<png_bytep>(row), nullptr);
    common_ &= Premultiply(row, Width());
    sound_ = true;
  }

 private:
  std::FILE* file_;
  png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info_ = png_create_info_struct(png_);
  bool sound_ = false;
  Pixel common_ = ~0u;
};

}  // namespace

Pixel ToPixel(Color color) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  // To the nearest, halves up, without a call of the library; what is not a number gives 0.
  const auto channel = [alpha](float value) {
    const float exact = std::clamp(value, 0.f, 1.f) * alpha * 255;
    if (!(exact > 0)) return Pixel(0);
    const auto whole = Pixel(exact);
    return whole + (exact - float(whole) >= 0.5f);
  };
  return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

PixelRect PixelRect::Of(const Rect& rect) {
  // The bias keeps an edge that two pictures share on one side of a pixel's centre despite rounding errors.
  // Comparisons rather than calls of the library, which plain x86-64 makes for rounding down: not a number counts as
  // far to the left or above.
  const auto snap = [](float edge) {
    edge = edge > -1e6f ? edge : -1e6f;
    edge = (edge < 1e6f ? edge : 1e6f) + 0.4937f;
    const int whole = int(edge);
    return float(whole) > edge ? whole - 1 : whole;
  };
  return {snap(rect.x), snap(rect.y), snap(rect.Right()), snap(rect.Bottom())};
}

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), id(++last_id), pixels_(size_t(width) * (height + 1) + 1) {}

std::shared_ptr<Bitmap> Bitmap::ReadPng(const std::string& file, int width, int height) {
  PngReader reader(file);
  if (!reader.IsSound()) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(width ? width : reader.Width(), height ? height : reader.Height());
  if (bitmap->width == reader.Width() && bitmap->height == reader.Height()) {
    for (int y = 0; y < bitmap->height; ++y) reader.ReadRow(bitmap->Row(y));
  } else {
    const Filter down(reader.Height(), bitmap->height);
    Bitmap ring(reader.Width(), down.taps);
    const auto row_at = [&, read = 0](int y) mutable {
      while (read <= y) reader.ReadRow(ring.Row(read++ % ring.height));
      return ring.Row(y % ring.height);
    };
    Resample(ring.width, down, row_at, *bitmap);
  }
  bitmap->opaque = reader.IsOpaque();
  return reader.IsSound() ? bitmap : nullptr;
}

bool Bitmap::WritePng(const std::string& file) const {
  std::vector<uint8_t> colors;
  colors.reserve(pixels_.size() * 3);
  for (const Pixel pixel : std::span(Row(0), Row(height))) {
    for (const int shift : {16, 8, 0}) colors.push_back(uint8_t(pixel >> shift));
  }
  png_image image{
      .version = PNG_IMAGE_VERSION, .width = uint32_t(width), .height = uint32_t(height), .format = PNG_FORMAT_RGB};
  return png_image_write_to_file(&image, file.c_str(), false, colors.data(), 0, nullptr);
}

namespace {

// The columns of the row from its first pixel that is not transparent to after its last; none are left == right.
std::pair<int, int> SpanOf(const Pixel* row, int left, int right) {
  const Pixel* first = std::find_if(row + left, row + right, [](Pixel p) { return p != 0; });
  if (first == row + right) return {left, left};
  const Pixel* last = std::find_if(std::reverse_iterator(row + right), std::reverse_iterator(first + 1), [](Pixel p) {
                        return p != 0;
                      }).base();
  return {int(first - row), int(last - row)};
}

// The corners of the least convex polygon around the points, in turn.
std::vector<Vec2> HullOf(std::vector<Vec2> points) {
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  const auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<Vec2> hull;
  // The lower chain from left to right, then the upper one back.
  for (int pass = 0; pass < 2; ++pass) {
    const size_t start = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    hull.pop_back();  // It begins the other chain.
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

}  // namespace

const Outline& Bitmap::OutlineOf(const PixelRect& area, bool with_hull) const {
  constexpr size_t kKept = 64;  // A sheet has some dozens of parts.
  // A figure asks for its parts in the same order in every frame, so the search starts after the part found last.
  auto known = visible_.end();
  for (size_t k = 0; k < visible_.size() && known == visible_.end(); ++k) {
    const size_t at = (searched_ + k) % visible_.size();
    if (visible_[at].first == area) known = visible_.begin() + ptrdiff_t(at);
  }
  const PixelRect within = area.Intersect(Bounds());
  if (known == visible_.end()) {
    if (visible_.size() == kKept) visible_.clear();
    Outline found{.opaque = !within.Empty()};
    PixelRect box{within.right, within.bottom, within.left, within.top};
    for (int y = within.top; y < within.bottom; ++y) {
      const Pixel* row = Row(y);
      found.opaque =
          found.opaque && std::all_of(row + within.left, row + within.right, [](Pixel p) { return p >= kOpaqueBlack; });
      const auto [left, right] = SpanOf(row, within.left, within.right);
      if (left < right) box = {std::min(box.left, left), std::min(box.top, y), std::max(box.right, right), y + 1};
    }
    if (!box.Empty()) found.box = box;
    known = visible_.emplace(visible_.end(), area, found);
  }
  searched_ = size_t(known - visible_.begin()) + 1;
  Outline& found = known->second;
  if (with_hull && !found.hull && !found.box.Empty()) {
    // Half a pixel, and a little more for the rounding of those who ask.
    constexpr float kGrown = 0.5f + 1 / 16.f;
    std::vector<Vec2> corners;
    for (int y = found.box.top; y < found.box.bottom; ++y) {
      const auto [left, right] = SpanOf(Row(y), found.box.left, found.box.right);
      if (left == right) continue;
      for (const float x : {float(left) - kGrown, float(right) + kGrown}) {
        corners.push_back({x, float(y) - kGrown});
        corners.push_back({x, float(y + 1) + kGrown});
      }
    }
    found.hull = std::make_shared<const std::vector<Vec2>>(HullOf(std::move(corners)));
  }
  return found;
}

std::shared_ptr<Bitmap> Bitmap::Resized(int new_width, int new_height) const {
  auto resized = std::make_shared<Bitmap>(new_width, new_height);
  resized->opaque = opaque;
  const auto row_at = [this](int y) { return Row(y); };
  Resample(width, Filter(height, new_height), row_at, *resized);
  return resized;
}

}  // namespace lk
