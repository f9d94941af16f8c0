#include "engine/render/text_layout.h"

#include <linebreak.h>

#include <span>

#include "base/strings.h"
#include "base/utf8.h"
#include "engine/render/font.h"

namespace lk {
namespace {

using Glyph = TextLayout::Glyph;

constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.97f;  // Puts capitals and CJK characters in the middle of the line.
constexpr float kWrapTolerance = 0.01f;

bool IsBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }
bool IsHangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
// Katakana, with the prolonged sound mark and the small and half-width forms, but not the middle dot between words.
bool IsKatakana(char32_t c) {
  return (c >= 0x30A1 && c <= 0x30FF && c != 0x30FB) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

// The prolonged sound mark, small kana and iteration marks lean on the letter before them, so no line may begin with
// one; the line breaking tables allow it.
bool LeansBack(char32_t c) {
  constexpr std::u32string_view kLeaning = U"ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々〻ゝゞヽヾｰｧｨｩｪｫｬｭｮｯ";
  return kLeaning.find(c) != kLeaning.npos || (c >= 0x31F0 && c <= 0x31FF);
}

// The sizes and colours that the tags read so far have opened.
struct Markup {
  std::vector<float> sizes;
  std::vector<Color> colors{kClear};

  // The length of the tag that `text` starts with, or 0.
  size_t Read(std::u32string_view text) {
    constexpr size_t kLongestTag = 24;
    const size_t end = text.substr(0, kLongestTag).find(U'>');
    if (text[0] != U'<' || end == text.npos) return 0;
    return Apply(Utf8::Encode(text.substr(1, end - 1))) ? end + 1 : 0;
  }

  bool Apply(std::string_view tag) {
    if (tag == "/size" && sizes.size() > 1) {
      sizes.pop_back();
    } else if (tag == "/color" && colors.size() > 1) {
      colors.pop_back();
    } else if (tag.starts_with("size=") && ParseFloat(tag.substr(5))) {
      sizes.push_back(std::clamp(*ParseFloat(tag.substr(5)), 1.f, 400.f));
    } else if (tag.starts_with("color=") && Color::FromHtml(tag.substr(6))) {
      colors.push_back(*Color::FromHtml(tag.substr(6)));
    } else {
      return false;
    }
    return true;
  }
};

// Every character with its size, colour and advance; line breaks are still among them.
std::vector<Glyph> Measure(std::u32string_view text, const TextStyle& style) {
  std::vector<Glyph> glyphs;
  glyphs.reserve(text.size());
  Markup markup{{style.size}};
  const Font* previous = nullptr;
  for (size_t i = 0; i < text.size(); ++i) {
    if (const size_t tag = style.markup ? markup.Read(text.substr(i)) : 0) {
      i += tag - 1;
      continue;
    }
    if (text[i] == U'\r') continue;
    const char32_t drawn = text[i] < U' ' ? U' ' : text[i];
    const Font::Glyph& found = Font::Find(drawn, style);
    const float size = markup.sizes.back();
    if (found.font == previous) glyphs.back().advance += found.font->Kerning(glyphs.back().character, drawn) * size;
    previous = found.font;
    // Outlines eat into the gaps between words, which the title face keeps narrow.
    const float advance = drawn == U' ' ? std::max(found.advance, 0.27f) : found.advance;
    glyphs.push_back({text[i] == U'\n' ? U'\n' : drawn, {}, size, advance * size, markup.colors.back()});
  }
  return glyphs;
}

// For each glyph, whether a line may end after it.
std::vector<char> FindBreaks(const std::vector<Glyph>& glyphs, Script script) {
  std::vector<utf32_t> text;
  text.reserve(glyphs.size());
  for (const Glyph& glyph : glyphs) text.push_back(glyph.character);
  std::vector<char> breaks(text.size());
  const char* language = script == Script::Korean ? "" : script == Script::Japanese ? "ja" : "zh";
  set_linebreaks_utf32(text.data(), text.size(), language, breaks.data());
  for (size_t i = 0; i < text.size(); ++i) {
    // Korean is written with spaces, and reads badly when its words are cut. So does a word of katakana, which is
    // most often one borrowed word; a line that it does not fit into still cuts it.
    const bool inside_word = i + 1 < text.size() && ((IsHangul(text[i + 1]) && !IsBlank(text[i])) ||
                                                     (IsKatakana(text[i]) && IsKatakana(text[i + 1])));
    const bool leaning = i + 1 < text.size() && LeansBack(text[i + 1]);
    breaks[i] = breaks[i] <= LINEBREAK_ALLOWBREAK && !inside_word && !leaning;
  }
  return breaks;
}

// Where the line that starts at `first` ends. A word that is wider than the line is cut.
size_t LineEnd(const std::vector<Glyph>& glyphs, const std::vector<char>& breaks, size_t first, float wrap_width) {
  float width = 0;
  size_t last_break = first, i = first;
  for (; i < glyphs.size() && glyphs[i].character != U'\n'; ++i) {
    if (wrap_width <= 0) continue;
    width += glyphs[i].advance;
    if (width > wrap_width + kWrapTolerance && i > first && !IsBlank(glyphs[i].character)) {
      return last_break > first ? last_break : i;
    }
    if (breaks[i]) last_break = i + 1;
  }
  return i;
}

// Appends a line that starts at x = 0, and gives its width.
float AddLine(TextLayout& layout, std::span<const Glyph> line, bool count_trailing_blanks) {
  float size = line.empty() ? layout.style.size : 0;
  for (const Glyph& glyph : line) size = std::max(size, glyph.size);
  Vec2 pen{0, layout.size.y + size * kBaseline};
  float width = 0;
  for (const Glyph& glyph : line) {
    layout.glyphs.emplace_back(glyph).pen = pen;
    pen.x += glyph.advance;
    if (count_trailing_blanks || !IsBlank(glyph.character)) width = pen.x;
  }
  layout.size = {std::max(layout.size.x, width), layout.size.y + size * kLineHeight};
  return width;
}

// How many letters lie between `first` and the end of its paragraph, leaving out closing punctuation.
int LettersLeft(const std::vector<Glyph>& glyphs, size_t first) {
  constexpr std::u32string_view kClosing = U"。、，．！？：；」』）〕】";
  int letters = 0;
  for (size_t i = first; i < glyphs.size() && glyphs[i].character != U'\n'; ++i) {
    letters += kClosing.find(glyphs[i].character) == kClosing.npos;
  }
  return letters;
}

// Where a line of Japanese or Chinese had better end: a paragraph that would end in a line of a single letter
// takes one more break's worth from the line before.
size_t LineEndWithoutOrphan(const std::vector<Glyph>& glyphs, const std::vector<char>& breaks, size_t first, size_t end,
                            float wrap_width) {
  if (end >= glyphs.size() || glyphs[end].character == U'\n' || LettersLeft(glyphs, end) > 1) return end;
  const size_t paragraph_end = LineEnd(glyphs, breaks, end, wrap_width);
  if (paragraph_end < glyphs.size() && glyphs[paragraph_end].character != U'\n') return end;
  for (size_t earlier = end - 1; earlier > first + 1; --earlier) {
    if (breaks[earlier - 1]) return LineEnd(glyphs, breaks, earlier, wrap_width) == paragraph_end ? earlier : end;
  }
  return end;
}

}  // namespace

std::shared_ptr<const TextLayout> LayOutText(std::string_view utf8, const TextStyle& style, float wrap_width) {
  const std::vector<Glyph> glyphs = Measure(Utf8::Decode(utf8), style);
  const auto breaks = wrap_width > 0 && !glyphs.empty() ? FindBreaks(glyphs, style.script) : std::vector<char>();
  auto layout = std::make_shared<TextLayout>();
  layout->style = style;
  layout->glyphs.reserve(glyphs.size());

  std::vector<std::pair<size_t, float>> lines;  // Where each ends among the glyphs, and its width.
  for (size_t first = 0; first <= glyphs.size();) {
    size_t end = LineEnd(glyphs, breaks, first, wrap_width);
    if (style.script != Script::Korean) end = LineEndWithoutOrphan(glyphs, breaks, first, end, wrap_width);
    const float width = AddLine(*layout, std::span(glyphs).subspan(first, end - first), wrap_width <= 0);
    lines.emplace_back(layout->glyphs.size(), width);
    first = end == glyphs.size() || glyphs[end].character == U'\n' ? end + 1 : end;
  }

  size_t i = 0;
  for (const auto& [end, width] : lines) {
    for (; i < end; ++i) layout->glyphs[i].pen.x += (layout->size.x - width) * style.align;
  }
  return layout;
}

}  // namespace lk
