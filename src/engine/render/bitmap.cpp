#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>

namespace lk {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Channels = float __attribute__((vector_size(16)));

uint64_t last_id = 0;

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
Pixel Pack(Channels sum) {
  using Integers = int __attribute__((vector_size(16)));
  Integers value = __builtin_convertvector(sum + 0.5f, Integers);
  const Integers limit = Integers{} + std::clamp(value[3], 0, 255);
  value = value < 0 ? Integers{} : value;
  value = value > limit ? limit : value;
  return Pixel(value[3]) << 24 | value[2] << 16 | value[1] << 8 | value[0];
}

}  // namespace

Pixel ToPixel(Color color) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  const auto channel = [alpha](float value) { return Pixel(std::clamp(value, 0.f, 1.f) * alpha * 255 + 0.5f); };
  return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

PixelRect PixelRect::Of(const Rect& rect) {
  // The bias keeps an edge that two pictures share on one side of a pixel's centre despite rounding errors.
  const auto snap = [](float edge) { return int(std::floor(std::fmin(std::fmax(edge, -1e6f), 1e6f) + 0.4937f)); };
  return {snap(rect.x), snap(rect.y), snap(rect.Right()), snap(rect.Bottom())};
}

Bitmap::Bitmap(int width, int height) : width(width), height(height), id(++last_id), pixels_(size_t(width) * height) {}

std::shared_ptr<Bitmap> Bitmap::ReadPng(const std::string& file) {
  SdlSurface read(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (read && read->format->palette) read.reset(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!read) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(read->w, read->h);
  SDL_ConvertPixels(read->w, read->h, read->format->format, read->pixels, read->pitch, SDL_PIXELFORMAT_ARGB8888,
                    bitmap->Row(0), read->w * int(sizeof(Pixel)));
  Pixel common = ~0u;
  for (Pixel& pixel : bitmap->pixels_) {
    common &= pixel;
    pixel = (pixel & kOpaqueBlack) | Scale(pixel & ~kOpaqueBlack, ShareOf(pixel >> 24));
  }
  bitmap->opaque = common >> 24 == 255;
  return bitmap;
}

bool Bitmap::WritePng(const std::string& file) const {
  const SdlSurface copy(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  if (!copy) return false;
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, Row(0), width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGB24,
                    copy->pixels, copy->pitch);
  return IMG_SavePNG(copy.get(), file.c_str()) == 0;
}

std::shared_ptr<Bitmap> Bitmap::Resized(int new_width, int new_height) const {
  auto resized = std::make_shared<Bitmap>(new_width, new_height);
  resized->opaque = opaque;
  const Filter across(width, new_width), down(height, new_height);
  const int channel_count = width * 4;
  std::vector<float> mixed(channel_count);
  for (int y = 0; y < new_height; ++y) {
    std::fill(mixed.begin(), mixed.end(), 0.f);
    for (int k = 0; k < down.taps; ++k) {
      const float weight = down.weights[size_t(y) * down.taps + k];
      const uint8_t* __restrict from = reinterpret_cast<const uint8_t*>(Row(down.first[y] + k));
      float* __restrict to = mixed.data();
      for (int i = 0; i < channel_count; ++i) to[i] += weight * float(from[i]);
    }
    Pixel* row = resized->Row(y);
    for (int x = 0; x < new_width; ++x) {
      Channels sum{}, tap;
      for (int k = 0; k < across.taps; ++k) {
        std::memcpy(&tap, &mixed[size_t(across.first[x] + k) * 4], sizeof tap);
        sum += tap * across.weights[size_t(x) * across.taps + k];
      }
      row[x] = Pack(sum);
    }
  }
  return resized;
}

}  // namespace lk
