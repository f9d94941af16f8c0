/*
 * Edits text that a child label displays. text_ and caret_ hold what is committed, counted in code
 * points, while composition_ is kept apart and joined in at the caret only for display. Typing,
 * keys, presses and SetText go through Edit, which replaces text and caret, drops the composition,
 * refreshes the label through Show and then reports a change. Show lays out the canvas before it
 * measures the caret, since the caret's place comes from the label's laid out glyphs.
 */
#include "engine/ui/input_field.h"

#include "base/utf8.h"
#include "engine/render/draw_list.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {
namespace {

constexpr float kStroke = 3;
constexpr double kBlinkSeconds = 1.1;

}  // namespace

BIND(InputField, change, submit, characterLimit, multiline, inputLabel, inputPlaceholder);

std::string InputField::text() const { return Utf8::Encode(text_); }

void InputField::SetText(std::string_view utf8) {
  std::u32string text = Utf8::Decode(utf8);
  if (characterLimit > 0) text = text.substr(0, characterLimit);
  // Read before the move, because the arguments of the call may be evaluated in either order.
  const size_t end = text.size();
  Edit(std::move(text), end);
}

void InputField::Insert(std::string_view utf8) {
  std::u32string typed = Utf8::Decode(utf8);
  std::erase_if(typed, [&](char32_t c) { return Utf8::IsControl(c) && !(multiline && c == U'\n'); });
  // With a limit of 10 and 8 characters present, 2 more fit. The signed subtraction and the floor
  // of 0 keep text already over the limit from turning into a huge count.
  if (characterLimit > 0) typed = typed.substr(0, std::max(characterLimit - static_cast<int>(text_.size()), 0));
  Edit(std::u32string(text_).insert(caret_, typed), caret_ + typed.size());
}

void InputField::Compose(std::string_view utf8) {
  composition_ = Utf8::Decode(utf8);
  Show();
}

void InputField::EndComposition() {
  // Insert ends in Edit, which clears composition_; the character limit applies here too.
  if (!composition_.empty()) Insert(Utf8::Encode(composition_));
}

void InputField::Press(Key key) {
  if (!composition_.empty()) return;  // The input method has the keys.
  // At the start of the text this equals caret_, so Backspace erases nothing and Left stays put.
  const size_t before = caret_ - (caret_ > 0);
  switch (key) {
    case Key::Backspace: return Edit(std::u32string(text_).erase(before, caret_ - before), before);
    // Erasing at the very end is valid and removes nothing.
    case Key::Delete: return Edit(std::u32string(text_).erase(caret_, 1), caret_);
    case Key::Left: return Edit(text_, before);
    case Key::Right: return Edit(text_, std::min(caret_ + 1, text_.size()));
    case Key::Up:
    case Key::Home: return Edit(text_, 0);
    case Key::Down:
    case Key::End: return Edit(text_, text_.size());
    case Key::Enter: return multiline ? Insert("\n") : submit.Fire(text());
    case Key::Back: return Input::Current().Focus(nullptr);
    case Key::Space: return;
  }
}

void InputField::OnPressChanged(bool pressed, Vec2 point) {
  if (!pressed) return;
  // Moving the caret under a composition would leave it to go on elsewhere; it stays where it was typed.
  EndComposition();
  // Height weighs 20 times as much as width, so the pressed line wins over a nearer column: 100
  // units sideways count 100, 30 units up or down count 600.
  const auto distance = [&](size_t index) { return ((CaretRect(index).Center() - point) * Vec2{1, 20}).Length(); };
  size_t nearest = 0;
  for (size_t index = 1; index <= text_.size(); ++index) {
    if (distance(index) < distance(nearest)) nearest = index;
  }
  Edit(text_, nearest);
}

void InputField::Edit(std::u32string text, size_t caret) {
  // Compared before text_ is overwritten, so moving the caret alone fires no change.
  const bool changed = text != text_;
  text_ = std::move(text);
  caret_ = caret;
  composition_.clear();
  edited_at_ = Time().real;
  Show();
  // Fires last, when text, caret and label agree, so a handler may read or set the text.
  if (changed) change.Fire(this->text());
}

void InputField::Show() {
  inputLabel->SetText(Utf8::Encode(std::u32string(text_).insert(caret_, composition_)));
  inputPlaceholder->SetActive(inputLabel->text().empty());
  // The label is as large as its text, and slides under the field's clip to keep the caret in view.
  inputLabel->wrap = multiline;
  // CaretRect includes the label's position, so the old slide is cleared before measuring.
  inputLabel->position = {};
  ForceLayout();
  const Rect caret = CaretRect(caret_ + composition_.size()), inner = Inner();
  if (inner.Empty()) return;
  // A caret ending at 230 in a field whose inside ends at 200 moves the label by -30; one already
  // inside leaves it at 0.
  inputLabel->position = {std::min(inner.Right() - caret.Right(), 0.f), std::min(inner.Bottom() - caret.Bottom(), 0.f),
                          0};
}

void InputField::ArrangeContent(const Rect& inner) {
  Base::ArrangeContent(inner);
  // A label of one line may grow wider than the field, which gives it room to slide.
  const float w = multiline ? inner.w : std::max(inputLabel->NaturalWidth(), inner.w);
  inputLabel->Place({inner.x, inner.y, w, std::max(inputLabel->NaturalHeight(w), inner.h)});
}

Rect InputField::CaretRect(size_t index) {
  const TextLayout& lines = inputLabel->Lines();
  const float size = lines.style.size, line_height = size * 1.25f;
  Vec2 at;
  size_t glyph = 0;
  // Walks the label's text rather than text_, so an index may reach into the composition. A
  // newline uses up no glyph and starts the next line.
  for (const char32_t character : Utf8::Decode(inputLabel->text()).substr(0, index)) {
    if (character == U'\n') {
      at = {0, at.y + line_height};
    } else if (glyph < lines.glyphs.size()) {
      const TextLayout::Glyph& last = lines.glyphs[glyph++];
      at = {last.pen.x + last.advance, std::floor(last.pen.y / line_height) * line_height};
    }
  }
  Rect block = inputLabel->LinesRect();
  if (!multiline) block.y = (inputLabel->Size().y - line_height) / 2;
  at += inputLabel->LocalTransform()(block.Origin());
  return {at.x, at.y, kStroke, line_height};
}

void InputField::DrawOver(const DrawState& state) {
  if (Input::Current().Focused() != this) return;
  const Paint paint{inputLabel->color * state.tint};
  // Without a composition both rectangles coincide and the underline has no width.
  const Rect start = CaretRect(caret_), end = CaretRect(caret_ + composition_.size());
  state.list.Fill({start.x, start.Bottom() - kStroke, end.x - start.x, kStroke}, state.transform, paint);
  // Counted from the last edit, so the caret shows at once after typing and then for half of each
  // period.
  if (std::fmod(Time().real - edited_at_, kBlinkSeconds) < kBlinkSeconds / 2)
    state.list.Fill(end, state.transform, paint);
}

}  // namespace lk
