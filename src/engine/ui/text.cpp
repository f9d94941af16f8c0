/*
 * Lays out a label's text, fits it to its box and draws it. Two layouts are cached: unwrapped_
 * serves measuring, and fitted_ holds the wrapped, shrunk or balanced lines for the box size in
 * fitted_for_. Setters that alter text or style go through Changed, which drops both and asks for
 * a new layout. Lines rebuilds the fitted one on demand, and LinesRect and drawing build on it.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/scene/bind.h"

namespace lk {
namespace {

// A line's height includes air above and below its letters, which may stick out of the box.
bool FitsIn(const TextLayout& lines, Vec2 box) {
  // At font size 40 the lines may be 10 units taller than the box; half a unit of width absorbs
  // rounding.
  return lines.size.x <= box.x + 0.5f && lines.size.y <= box.y + lines.style.size * 0.25f;
}

int BreaksWithoutBlank(const TextLayout& lines) {
  int count = 0;
  for (size_t i = 1; i < lines.glyphs.size(); ++i)
    count += lines.glyphs[i].pen.y != lines.glyphs[i - 1].pen.y && lines.glyphs[i - 1].character != U' ';
  return count;
}

// Narrows a short block for as long as it gains no line and splits no word, so that its last line is no stub.
std::shared_ptr<const TextLayout> Balanced(const std::string& text, std::shared_ptr<const TextLayout> lines) {
  constexpr float kMostHeight = 4, kStep = 0.88f;  // Three lines, in font sizes; and a share of the width.
  constexpr int kMostSteps = 4;
  for (int step = 0; step < kMostSteps && lines->size.y < kMostHeight * lines->style.size; ++step) {
    const auto narrower = LayOutText(text, lines->style, lines->size.x * kStep);
    // The first narrowing that costs a line or a word ends the search, and the layout before it is
    // kept.
    if (narrower->size.y > lines->size.y || BreaksWithoutBlank(*narrower) > BreaksWithoutBlank(*lines)) break;
    lines = narrower;
  }
  return lines;
}

}  // namespace

BIND(Text, SetText, SetFont, SetFace, SetMarkup, SetTextAlign, key, color, outline, outlineColor, wrap, shrink);

void Text::OnCreate() {
  if (prepare) prepare(*this);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetFont(float size) {
  if (std::exchange(style_.size, size) != size) Changed();
}

void Text::SetFace(Typeface face) {
  if (std::exchange(style_.face, face) != face) Changed();
}

void Text::SetScript(Script script) {
  if (std::exchange(style_.script, script) != script) Changed();
}

void Text::SetMarkup(bool markup) {
  if (std::exchange(style_.markup, markup) != markup) Changed();
}

void Text::SetTextAlign(Anchor anchor) {
  text_align_ = anchor;
  // Only the horizontal part affects the layout; the vertical one is applied in LinesRect.
  style_.align = anchor.x;
  Changed();
}

void Text::Changed() {
  unwrapped_ = fitted_ = nullptr;
  Invalidate();
}

const TextLayout& Text::Unwrapped() {
  if (!unwrapped_) unwrapped_ = LayOutText(text_, style_);
  return *unwrapped_;
}

float Text::ContentWidth() { return std::ceil(Unwrapped().size.x); }

float Text::ContentHeight(float width) {
  // Wraps only under the same half unit tolerance as Lines, so measured and drawn text agree on
  // when to break.
  return wrap && Unwrapped().size.x > width + 0.5f ? LayOutText(text_, style_, width)->size.y : Unwrapped().size.y;
}

const TextLayout& Text::Lines() {
  const Vec2 box = Inner().Size();
  if (fitted_ && fitted_for_ == box) return *fitted_;
  fitted_for_ = box;
  // Unwrapped has to be called first: it fills unwrapped_, which the next line takes directly,
  // even when wrap is off.
  const bool wraps = Unwrapped().size.x > box.x + 0.5f && wrap;
  fitted_ = wraps ? LayOutText(text_, style_, box.x) : unwrapped_;
  const float smallest = style_.size * shrink;
  for (TextStyle smaller = style_; !FitsIn(*fitted_, box) && smaller.size > smallest;) {
    // From size 40 this tries 38, 36, 34 and so on, down to 26 with a shrink of 0.65. Clamping to
    // the smallest size ends the loop even if the text still does not fit.
    smaller.size = std::max(std::floor(smaller.size * 0.95f), smallest);
    fitted_ = LayOutText(text_, smaller, wrap ? box.x : 0);
  }
  if (wraps && style_.align == 0.5f) fitted_ = Balanced(text_, fitted_);
  return *fitted_;
}

bool Text::Fits() { return text_.empty() || FitsIn(Lines(), Inner().Size()); }

Rect Text::LinesRect() {
  // Shares out the spare room: a line of 120 in a box of 200 starts 40 in when centred. Text
  // larger than its box gives a negative share and sticks out.
  const Vec2 size = Lines().size, origin = Inner().Origin() + (Inner().Size() - size) * text_align_;
  return {origin.x, origin.y, size.x, size.y};
}

void Text::Draw(const DrawState& state) {
  if (text_.empty()) return;
  // Goes through Lines, so fitted_ is up to date when it is drawn below.
  const Rect place = LinesRect();
  state.list.DrawText(fitted_, place, state.transform, color * state.tint, outline,
                      outlineColor * state.tint.WithAlpha(1));
}

}  // namespace lk
