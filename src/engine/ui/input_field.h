#pragma once

#include "engine/scene/event.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace lk {

class InputField : public Widget {
  OBJECT(InputField, Widget);

  void SetText(std::string_view utf8);
  std::string text() const;

  void Insert(std::string_view utf8);
  // What an input method is still putting together; shown at the caret, underlined.
  void Compose(std::string_view utf8);
  // Keeps what was being composed where it stands, as when the focus leaves.
  void EndComposition();
  bool IsComposing() const { return !composition_.empty(); }
  void Press(Key key);

  bool TakesTaps() const override { return true; }
  void OnPressChanged(bool pressed, Vec2 point) override;

  Event change, submit;
  int characterLimit = 0;  // 0: none.
  bool multiline = false;
  Ref<Text> inputPlaceholder;

 protected:
  void OnCreate() override { Show(); }
  void ArrangeContent(const Rect& inner) override;
  void DrawOver(const DrawState& state) override;

 private:
  void Edit(std::u32string text, size_t caret);
  void Show();
  Rect CaretRect(size_t index);

  Ref<Text> inputLabel;
  std::u32string text_, composition_;
  size_t caret_ = 0;
  double edited_at_ = 0;
};

}  // namespace lk
