/*
 * Finds a glyph and its advance for each character, and the kerning between two, by shaping them
 * with HarfBuzz. A lookup tries the Latin font of the style's typeface first, then the fallback
 * font of its script. Each font remembers its answers, misses included, so a character or pair is
 * shaped at most once per font. Advances are in ems, to be multiplied by the text size.
 */
#include "engine/render/font.h"

#include <hb.h>

#include <iterator>
#include <optional>

namespace lk {
namespace {

constexpr int kUnitsPerEm = 2048;

Font& LatinFont(Typeface face) {
  static Font interface(LANTERN_INTERFACE_FONT, 0), title(LANTERN_TITLE_FONT, 0);
  return face == Typeface::Title ? title : interface;
}

Font& FallbackFont(Script script) {
  // The script's number indexes both arrays, so their order must follow the enum. Each face is
  // opened when first needed.
  constexpr int kFaces[] = {1, 0, 2, 3};  // The collection starts with Japanese.
  static std::optional<Font> fonts[std::size(kFaces)];
  auto& font = fonts[int(script)];
  if (!font) font.emplace(LANTERN_FALLBACK_FONT, kFaces[int(script)]);
  return *font;
}

}  // namespace

Font::Font(const char* file, int face) : file(file), face(face) {
  hb_blob_t* blob = hb_blob_create_from_file(file);
  hb_face_t* tables = hb_face_create(blob, face);
  shaper_ = hb_font_create(tables);
  hb_font_set_scale(shaper_, kUnitsPerEm, kUnitsPerEm);
  // The font holds its own reference to the face, and the face to the blob, so these calls give up
  // only the local ones.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
}

Font::~Font() { hb_font_destroy(shaper_); }

const Font::Glyph& Font::Find(char32_t character, const TextStyle& style) {
  if (const Glyph* glyph = LatinFont(style.face).Own(character)) return *glyph;
  Font& fallback = FallbackFont(style.script);
  if (const Glyph* glyph = fallback.Own(character)) return *glyph;
  if (const Glyph* mark = LatinFont(Typeface::Title).Own(U'\uFFFD')) return *mark;
  if (const Glyph* box = fallback.Own(U'\u25A1')) return *box;
  // Own has already stored an entry for the missing character, so this finds glyph 0 with an
  // advance of half an em.
  return fallback.glyphs_.at(character);
}

const Font::Glyph* Font::Own(char32_t character) {
  auto [entry, fresh] = glyphs_.try_emplace(character, Glyph{this, 0, 0.5f});
  if (hb_codepoint_t index = 0; fresh && hb_font_get_nominal_glyph(shaper_, character, &index)) {
    entry->second = Shape({&character, 1});
  }
  return entry->second.index ? &entry->second : nullptr;
}

// What shaping the pair together adds to the separate advances: 1.10 - 0.60 - 0.55 gives -0.05.
// The order of the pair matters, and it stays 0 if this font lacks either character.
float Font::Kerning(char32_t left, char32_t right) {
  constexpr char32_t kFirstUnkerned = 0x2100;
  if (left >= kFirstUnkerned || right >= kFirstUnkerned) return 0;
  auto [entry, fresh] = kerning_.try_emplace(uint64_t(left) << 32 | right);
  if (fresh && Own(left) && Own(right)) {
    const char32_t pair[] = {left, right};
    entry->second = Shape({pair, 2}).advance - Own(left)->advance - Own(right)->advance;
  }
  return entry->second;
}

// The first glyph, with the advance of all. Digits stand on the baseline, and letters are never joined.
Font::Glyph Font::Shape(std::u32string_view characters) {
  constexpr unsigned kEnd = HB_FEATURE_GLOBAL_END;
  constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'n', 'u', 'm'), 1, 0, kEnd},
                                        {HB_TAG('l', 'i', 'g', 'a'), 0, 0, kEnd},
                                        {HB_TAG('c', 'a', 'l', 't'), 0, 0, kEnd}};
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(characters.data()), int(characters.size()), 0, -1);
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shaper_, buffer, kFeatures, std::size(kFeatures));

  unsigned count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  Glyph glyph{this, count ? hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint : 0, 0};
  // Positions come in the scale set by the constructor, so 1024 units become 0.5 em.
  for (unsigned i = 0; i < count; ++i) glyph.advance += float(positions[i].x_advance) / kUnitsPerEm;
  hb_buffer_destroy(buffer);
  return glyph;
}

}  // namespace lk
