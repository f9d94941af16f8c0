#pragma once

#include "engine/ui/widget.h"

namespace lk {

// A window on its first child, which is as long as its content along each axis that scrolls.
class Scroll : public Widget {
  OBJECT(Scroll, Widget);

  Scroll() { clip = true; }

  // (0, 0) shows the content's top left and (1, 1) its bottom right.
  Vec2 Normalized();
  void SetNormalized(Vec2 share);
  void ScrollToStart() { SetNormalized({0, 0}); }
  void ScrollToEnd() { SetNormalized({1, 1}); }
  // Brings a widget inside it as near to the middle as the ends allow.
  void Reveal(const Widget& target);

  bool TakesTaps() const override { return true; }
  void OnPressChanged(bool pressed, Vec2 point) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnDrag(Vec2 point, Vec2 moved) override;
  void OnDragEnd() override { dragging_ = false; }
  bool OnWheel(float notches) override;

  bool horizontal = false, vertical = true;  // Whether the player can move it that way.

 protected:
  void OnCreate() override { axes_ = {float(horizontal), float(vertical)}; }
  void ArrangeContent(const Rect& inner) override;
  void DrawOver(const DrawState& state) override;

 private:
  void LateUpdate() override;
  Widget* Content();
  Vec2 Range();
  void MoveTo(Vec2 offset);

  Vec2 axes_{0, 1};  // As the layout set them: an axis that code switches off keeps its length.
  Vec2 offset_, velocity_, dragged_;
  bool dragging_ = false;
};

}  // namespace lk
