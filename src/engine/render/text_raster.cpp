/*
 * Draws a laid-out text by stamping a coverage mask for each glyph into a bitmap. FreeType renders
 * a mask the first time that its font, glyph, size, shift and outline are asked for; later draws
 * take it from a cache. Colour is applied while stamping, so one mask serves text of different
 * colours.
 */
#include "engine/render/text_raster.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/render/font.h"
#include "engine/render/hash.h"

namespace lk {
namespace {

constexpr size_t kMaskBudget = 3 << 20;
constexpr int kPhases = 3;  // Places within a pixel at which a glyph can start.

}  // namespace

TextRaster::TextRaster() { FT_Init_FreeType(&library_); }
TextRaster::~TextRaster() { FT_Done_FreeType(library_); }

std::shared_ptr<Bitmap> TextRaster::Draw(const TextLayout& text, const TextLook& look, const PixelRect& area) {
  // The cache is emptied only here, while no reference from MaskOf is in use. One draw may
  // therefore run past the budget.
  if (mask_bytes_ > kMaskBudget) {
    masks_.clear();
    mask_bytes_ = 0;
  }
  auto bitmap = std::make_shared<Bitmap>(area.Width(), area.Height());
  const auto stamp_all = [&](int outline) {
    for (const TextLayout::Glyph& glyph : text.glyphs) {
      const Vec2 pen = glyph.pen * look.scale;
      const float size = glyph.size * look.scale, reach = 1.5f * size + look.outline;
      if (Rect{pen.x - reach, pen.y - reach, 2 * reach, 2 * reach}.Intersect(area.ToRect()).Empty()) continue;
      const Font::Glyph& found = Font::Find(glyph.character, text.style);
      // Counts in thirds of a pixel: a pen at 10.4 gives 31, which is pixel 10 and a shift of 1 *
      // 64 / 3 = 21.
      const int x = int(std::lround(pen.x * kPhases));
      const Mask& mask =
          MaskOf(*found.font, found.index, int(std::lround(size * 8)) * 8, x % kPhases * 64 / kPhases, outline);
      const Pixel color = outline ? look.outline_color : glyph.color.a > 0 ? ToPixel(glyph.color) : look.color;
      Stamp(mask, x / kPhases - area.left, int(std::lround(pen.y)) - area.top, color, *bitmap);
    }
  };
  // All outlines go down before the letters, or the outline of one glyph would cover its
  // neighbour. A width below 1/16 of a pixel rounds to 0 and gets no pass.
  if (const int outline = int(std::lround(look.outline * 8)) * 8; outline > 0) stamp_all(outline);
  stamp_all(0);
  return bitmap;
}

const TextRaster::Mask& TextRaster::MaskOf(const Font& font, uint32_t index, int size, int shift, int outline) {
  // A failure below leaves the empty mask in the cache, so the glyph is not tried again until the
  // masks are dropped.
  const auto [entry, fresh] = masks_.try_emplace(HashOf(&font, index, size, shift, outline));
  Mask& mask = entry->second;
  if (!fresh) return mask;

  FT_Face& face = faces_[&font];
  if (!face && FT_New_Face(library_, font.file, font.face, &face)) return mask;
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(face, 0, size, 72, 72) || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return mask;
  }
  if (FT_Stroker stroker = nullptr; outline && !FT_Stroker_New(library_, &stroker)) {
    FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  if (FT_Vector origin{shift, 0}; !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true)) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& rows = drawn->bitmap;
    // FreeType measures the top upwards from the baseline, while the box runs downwards: a top of
    // 12 with 15 rows gives -12 to 3.
    mask.box = {drawn->left, -drawn->top, drawn->left + int(rows.width), int(rows.rows) - drawn->top};
    for (unsigned y = 0; y < rows.rows; ++y) {
      const uint8_t* row = rows.buffer + ptrdiff_t(y) * rows.pitch;
      mask.cover.insert(mask.cover.end(), row, row + rows.width);
    }
  }
  FT_Done_Glyph(glyph);
  mask_bytes_ += sizeof mask + mask.cover.capacity();
  return mask;
}

void TextRaster::Stamp(const Mask& mask, int x, int y, Pixel color, Bitmap& target) {
  const PixelRect box{x + mask.box.left, y + mask.box.top, x + mask.box.right, y + mask.box.bottom};
  const PixelRect shown = box.Intersect(target.Bounds());
  for (int row = shown.top; row < shown.bottom; ++row) {
    for (int column = shown.left; column < shown.right; ++column) {
      // The offset is taken from the whole box, not from the clipped part, since the mask keeps
      // its hidden rows and columns.
      const Pixel cover = mask.cover[size_t(row - box.top) * box.Width() + column - box.left];
      Pixel& pixel = target.Row(row)[column];
      pixel = Over(Scale(color, ShareOf(cover)), pixel);
    }
  }
}

}  // namespace lk
