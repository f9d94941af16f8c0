#pragma once

#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/render/text_layout.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace lk {

class Font;

struct TextLook {
  float scale = 1;    // Pixels for each unit.
  float outline = 0;  // In pixels.
  Pixel color = 0, outline_color = 0;
};

// Turns blocks of text into bitmaps, from glyphs that are drawn at their size on the screen.
class TextRaster {
 public:
  TextRaster();
  TextRaster(const TextRaster&) = delete;
  ~TextRaster();

  // `area` is in pixels from the block's top left.
  std::shared_ptr<Bitmap> Draw(const TextLayout& text, const TextLook& look, const PixelRect& area);

 private:
  struct Mask {
    PixelRect box;  // From the pen.
    std::vector<uint8_t> cover;
  };

  // `size`, `shift` and `outline` are in 64ths of a pixel.
  const Mask& MaskOf(const Font& font, uint32_t index, int size, int shift, int outline);
  static void Stamp(const Mask& mask, int x, int y, Pixel color, Bitmap& target);

  FT_LibraryRec_* library_ = nullptr;
  std::unordered_map<const Font*, FT_FaceRec_*> faces_;
  std::unordered_map<uint64_t, Mask> masks_;
  size_t mask_bytes_ = 0;
};

}  // namespace lk
