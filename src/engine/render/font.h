#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/text_layout.h"

struct hb_font_t;

namespace lk {

// One font file's measures, in ems. Fonts are opened on first use and stay.
class Font {
 public:
  struct Glyph {
    Font* font;
    uint32_t index;
    float advance;
  };

  // From the style's own font if it has the character, else from the fallback, else the replacement mark.
  static const Glyph& Find(char32_t character, const TextStyle& style);

  Font(const char* file, int face);
  Font(const Font&) = delete;
  ~Font();

  // How much further apart than usual the two stand.
  float Kerning(char32_t left, char32_t right);

  const char* const file;
  const int face;  // Its place in a collection.

 private:
  // Nothing when the font lacks the character.
  const Glyph* Own(char32_t character);
  Glyph Shape(std::u32string_view characters);

  hb_font_t* shaper_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> kerning_;
};

}  // namespace lk
