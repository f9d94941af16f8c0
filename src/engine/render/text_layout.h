#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace lk {

enum class Typeface { Interface, Title };
// Which regional forms the shared CJK characters take.
enum class Script { Korean, Japanese, SimplifiedChinese, TraditionalChinese };

struct TextStyle {
  Typeface face = Typeface::Interface;
  Script script = Script::Korean;
  float size = 32;
  float align = 0.5f;   // Of each line within the block: 0 left, 1 right.
  bool markup = false;  // Reads <size=30> and <color=#rrggbb>, with their closing tags.
  bool operator==(const TextStyle&) const = default;
};

// A block of text in layout units, with its origin at the top left. It does not depend on the window's scale.
struct TextLayout {
  struct Glyph {
    char32_t character;
    Vec2 pen;  // On the baseline.
    float size;
    float advance;
    Color color = kClear;  // Set by markup; clear means the colour of the text.
  };

  TextStyle style;
  std::vector<Glyph> glyphs;  // One for each character, spaces included; line breaks and markup have none.
  Vec2 size;                  // The widest line by the height of all lines. A line is 1.25 times its font size high.
};

// Breaks lines at "\n", and where one would be wider than `wrap_width` if that is above 0.
std::shared_ptr<const TextLayout> LayOutText(std::string_view utf8, const TextStyle& style, float wrap_width = 0);

}  // namespace lk
