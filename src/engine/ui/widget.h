#pragma once

#include "base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace lk {

class DrawList;

// "auto" (as large as the content), "fill" or "2*" (a share of the room left), "50%", or a number of units.
struct Length {
  enum class Kind { Auto, Fixed, Fill, Percent };
  Kind kind = Kind::Auto;
  float value = 0;

  static Length Fixed(float units) { return {Kind::Fixed, units}; }
  bool operator==(const Length&) const = default;
};
void ParseValue(std::string_view text, Length& value);

// A point of a rectangle, from (0, 0) at its top left to (1, 1): "top-left", "top", "center", "0.3 1" and so on.
struct Anchor : Vec2 {};
void ParseValue(std::string_view text, Anchor& value);

enum class Flow { Free, Row, Column, Grid };
enum class Align { Start, Center, End, Spread };
inline const char* ChoiceNames(Flow) { return "free row column grid"; }
inline const char* ChoiceNames(Align) { return "start center end spread"; }

struct DrawState {
  DrawList& list;
  Transform2 transform;  // From the widget's own units, origin at its top left, to pixels.
  Color tint;
};

// A rectangle of the interface. It sizes and places its children and may have a background.
class Widget : public Node {
  OBJECT(Widget, Node);

  void SetW(Length width);
  void SetH(Length height);
  void SetSize(std::string_view both);  // "w h", or one length for both
  void SetMargin(Insets insets);
  void SetPad(Insets insets);
  // Pins this point of the widget to the same point of its parent, outside any row, column or grid.
  void SetAt(Anchor anchor);
  void SetX(float units);
  void SetY(float units);
  const Insets& margin() const { return margin_; }
  Vec2 shift() const { return shift_; }

  // Where the last layout put it, in its parent's units.
  const Rect& rect() const { return rect_; }
  Vec2 Size() const { return rect_.Size(); }
  // Brings the sizes of the whole canvas up to date now instead of before the next picture.
  void ForceLayout();

  Transform2 LocalTransform(float extra_scale = 1) const;
  Transform2 ScreenTransform() const;
  Rect ScreenRect() const { return ScreenTransform().Bounds({0, 0, rect_.w, rect_.h}); }
  // The part of it that no clipping widget above cuts off, in pixels; empty when it is not shown at all.
  Rect VisibleRect() const;
  // The value of `position` that puts the widget's pivot on a pixel of the screen.
  Vec3 PositionAtScreenPoint(Vec2 pixel) const;

  Widget* ParentWidget() const;
  // The topmost widget at a point of the parent that takes taps.
  Widget* HitTest(Vec2 in_parent);
  void DrawTree(const DrawState& parent_state);

  // Pointer events, in the widget's own units. A press goes to the widget that was hit; a drag or the wheel goes on
  // to the nearest one above that wants it.
  virtual bool TakesTaps() const { return cover; }
  virtual void OnPressChanged(bool /*pressed*/, Vec2 /*point*/) {}
  virtual void OnTap() {}
  virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*moved*/) {}
  virtual void OnDragEnd() {}
  virtual bool OnWheel(float /*notches*/) { return false; }

  float alpha = 1;      // Fades the widget with all below it.
  Color tint = kWhite;  // Colours it with all below it.
  Sprite bg;
  Color bgColor = kWhite;
  Color fillColor = kClear;  // A plain rectangle behind everything else.
  Anchor pivot{{0.5f, 0.5f}};
  bool clip = false;
  bool opaque = false;   // A promise: where it fills the screen, nothing behind it needs drawing.
  bool cover = false;    // Swallows taps.
  bool passive = false;  // Neither it nor anything below it takes taps.

 protected:
  // The size that the content asks for, padding aside.
  virtual float ContentWidth();
  virtual float ContentHeight(float width);
  virtual void ArrangeContent(const Rect& inner);
  virtual void Draw(const DrawState& /*state*/) {}
  virtual void DrawOver(const DrawState& /*state*/) {}
  // Extra looks of a control, on top of what code has set.
  virtual float ReactionScale() const { return 1; }
  virtual Color ReactionTint() const { return kWhite; }

  void Invalidate();
  void OnChildrenChanged() override;
  Rect Inner() const;
  const Length& width() const { return size_[0]; }
  const Length& height() const { return size_[1]; }
  const std::vector<Widget*>& Shown();
  float WidthIn(float room);
  float HeightIn(float room, float own_width);
  void Place(const Rect& place);

 private:
  friend class Canvas;
  friend class InputField;
  friend class Scroll;

  float NaturalWidth();
  float NaturalHeight(float own_width);
  std::vector<Widget*> Flowing();
  std::vector<float> RowWidths(const std::vector<Widget*>& items, float room);
  int GridColumns(float room, float cell_width) const;
  void ArrangeLine(const Rect& inner, int axis);
  void ArrangeGrid(const Rect& inner);
  void ArrangeFree(Widget& child, const Rect& inner);

  // Set by the layout only.
  Flow flow = Flow::Free;
  float gap = 0;
  Align align = Align::Center;   // Across the row or column.
  Align justify = Align::Start;  // Along it. In a grid, Center also centres a short last row.
  int columns = 0;               // 0: as many as fit.
  float minW = 0, maxW = 1e6f, minH = 0, maxH = 1e6f;

  Length size_[2];
  Insets margin_, pad_;
  Anchor at_{{0.5f, 0.5f}};
  Vec2 shift_;
  bool pinned_ = false;

  Rect rect_;
  std::vector<Widget*> shown_;
  bool dirty_ = true, shown_stale_ = true;
  float natural_width_ = -1, natural_height_ = 0, measured_for_ = -1;
};

}  // namespace lk
