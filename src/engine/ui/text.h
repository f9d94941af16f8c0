#pragma once

#include "engine/render/text_layout.h"
#include "engine/ui/widget.h"

namespace lk {

inline const char* ChoiceNames(Typeface) { return "interface title"; }

// A label. It is plain text unless the layout turns markup on, and shrinks to fit its box.
class Text : public Widget {
  OBJECT(Text, Widget);

  // Runs on every label when it is created, to fill it from its `key` and pick its font. A higher layer provides it.
  static inline std::function<void(Text&)> prepare;

  void SetText(std::string text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  const std::string& text() const { return text_; }
  void SetFont(float size);
  void SetFace(Typeface face);
  void SetScript(Script script);
  void SetMarkup(bool markup);
  void SetTextAlign(Anchor anchor);
  const TextStyle& style() const { return style_; }

  // False when the text overflows its box even at the smallest size.
  bool Fits();
  // The lines as they are drawn, and where in the widget.
  const TextLayout& Lines();
  Rect LinesRect();

  std::string key;  // Of the interface text to show.
  Color color = kWhite;
  float outline = 0;
  Color outlineColor = kBlack;
  bool wrap = false;
  float shrink = 0.65f;  // The smallest share of the font size.

 protected:
  void OnCreate() override;
  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Draw(const DrawState& state) override;

 private:
  void Changed();
  const TextLayout& Unwrapped();

  std::string text_;
  TextStyle style_;
  Anchor text_align_{{0.5f, 0.5f}};
  std::shared_ptr<const TextLayout> unwrapped_, fitted_;
  Vec2 fitted_for_;
};

}  // namespace lk
