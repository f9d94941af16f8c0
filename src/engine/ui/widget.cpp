/*
 * Holds what widgets have in common: size settings, invalidation, transforms, hit tests and
 * drawing. Setters mark the widget and its ancestors dirty, and ForceLayout has the canvas lay
 * them out. Layout's result is rect_, while position, angles and scale are applied on top in
 * LocalTransform and need no new layout. Drawing and hit tests both walk the list from Shown, in
 * opposite orders, and a canvas ends every climb through the parents.
 */
#include "engine/ui/widget.h"

#include "engine/render/draw_list.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace lk {
namespace {

// How far badges and glows may stick out of a cell that is skipped for being scrolled away.
constexpr float kOverhang = 48;

}  // namespace

BIND(Widget, SetW, SetH, SetSize, SetMargin, SetPad, SetAt, SetX, SetY, alpha, tint, bg, bgColor, fillColor, pivot,
     clip, cover, passive, opaque, flow, gap, align, justify, columns, minW, maxW, minH, maxH);

void ParseValue(std::string_view text, Length& value) {
  if (text == "auto" || text.empty()) {
    value = {};
  } else if (text == "fill") {
    value = {Length::Kind::Fill, 1};
  } else {
    // The last character picks the kind: "2*" is a fill of 2, "50%" a percentage and "120" fixed.
    // The comparison below counts as 1 when there is a suffix to cut off.
    value.kind = text.back() == '*'   ? Length::Kind::Fill
                 : text.back() == '%' ? Length::Kind::Percent
                                      : Length::Kind::Fixed;
    ParseValue(text.substr(0, text.size() - (value.kind != Length::Kind::Fixed)), value.value);
  }
}

void ParseValue(std::string_view text, Anchor& value) {
  // Anything that does not begin with a letter is read as a pair of numbers.
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) {
    return ParseValue(text, static_cast<Vec2&>(value));
  }
  // The names run row by row, three to a row: "right" is number 5, so row 1 and column 2, which
  // gives (1, 0.5).
  const auto place =
      std::div(ParseChoice(text, "top-left top top-right left center right bottom-left bottom bottom-right"), 3);
  value = {{static_cast<float>(place.rem) / 2, static_cast<float>(place.quot) / 2}};
}

void Widget::SetW(Length width) {
  if (std::exchange(size_[0], width) != width) Invalidate();
}

void Widget::SetH(Length height) {
  if (std::exchange(size_[1], height) != height) Invalidate();
}

void Widget::SetSize(std::string_view both) {
  // Without a space this is npos, and npos + 1 wraps to 0, so "40" sets both width and height.
  const size_t space = both.find(' ');
  ParseValue(both.substr(0, space), size_[0]);
  ParseValue(both.substr(space + 1), size_[1]);
  Invalidate();
}

void Widget::SetMargin(Insets insets) {
  if (std::exchange(margin_, insets) != insets) Invalidate();
}

void Widget::SetPad(Insets insets) {
  if (std::exchange(pad_, insets) != insets) Invalidate();
}

void Widget::SetAt(Anchor anchor) {
  at_ = anchor;
  pinned_ = true;
  Invalidate();
}

void Widget::SetX(float units) {
  if (std::exchange(shift_.x, units) != units) Invalidate();
}

void Widget::SetY(float units) {
  if (std::exchange(shift_.y, units) != units) Invalidate();
}

void Widget::Invalidate() {
  // What is switched off counts for nothing until its parent hears that it is on again.
  for (Widget* at = this; at; at = at->IsActive() ? at->ParentWidget() : nullptr) {
    // A switched off widget is still marked itself; only its ancestors are spared.
    at->dirty_ = true;
    at->natural_width_ = at->measured_for_ = -1;
  }
}

void Widget::OnChildrenChanged() {
  shown_stale_ = true;
  Invalidate();
}

const std::vector<Widget*>& Widget::Shown() {
  // The list is rebuilt on first use after the children changed. It holds plain pointers, so it
  // relies on OnChildrenChanged for every change. Nested canvases are left out, and so are neither
  // drawn nor hit through their parent.
  if (std::exchange(shown_stale_, false)) {
    shown_.clear();
    for (const auto& child : children()) {
      auto* widget = child->As<Widget>();
      if (widget && widget->IsActive() && !widget->As<Canvas>()) shown_.push_back(widget);
    }
  }
  return shown_;
}

Widget* Widget::ParentWidget() const {
  return parent() && !IsA(Canvas::StaticClass()) ? parent()->As<Widget>() : nullptr;
}

void Widget::ForceLayout() {
  if (auto* canvas = Above<Canvas>()) canvas->LayOut();
}

Transform2 Widget::LocalTransform(float extra_scale) const {
  const Vec2 origin = rect_.Origin() + Vec2{position.x, position.y};
  const Vec2 by = scale * extra_scale;
  if (angles.z == 0 && by == Vec2{1, 1}) return Transform2::Move(origin);
  const Vec2 centre = rect_.Size() * pivot;
  // Turns and scales about the pivot: a 100 by 40 widget with its pivot in the middle and scale 2
  // has its top left moved by (-50, -20).
  return Transform2::Of(origin + centre, angles.z, by) * Transform2::Move(centre * -1);
}

Transform2 Widget::ScreenTransform() const {
  const Widget* above = ParentWidget();
  return above ? above->ScreenTransform() * LocalTransform() : LocalTransform();
}

Rect Widget::VisibleRect() const {
  if (!IsActiveInHierarchy()) return {};
  Rect visible = ScreenRect();
  // Empty if any widget on the way up is fully transparent, or if the canvas at the top is not
  // enabled.
  for (const Widget* at = this; at && at->alpha > 0; at = at->ParentWidget()) {
    const bool is_canvas = at->IsA(Canvas::StaticClass());
    if (at->clip || is_canvas) visible = visible.Intersect(at->ScreenRect());
    if (is_canvas && static_cast<const Canvas*>(at)->enabled) return visible;
  }
  return {};
}

Vec3 Widget::PositionAtScreenPoint(Vec2 pixel) const {
  const Widget* above = ParentWidget();
  const Vec2 in_parent = above ? above->ScreenTransform().Inverse()(pixel) : pixel;
  // Solves for the position that brings the pivot to the pixel: with the rectangle at 100, width
  // 40 and pivot 0.5, pixel 150 gives 150 - 100 - 20 = 30.
  const Vec2 offset = in_parent - rect_.Origin() - rect_.Size() * pivot;
  return {offset.x, offset.y, 0};
}

Widget* Widget::HitTest(Vec2 in_parent) {
  const Transform2 transform = LocalTransform();
  // A passive widget shuts out its children too, and a scale of 0 has no inverse to map the point
  // with.
  if (passive || transform.Determinant() == 0) return nullptr;
  const Vec2 point = transform.Inverse()(in_parent);
  const bool inside = Rect{0, 0, rect_.w, rect_.h}.Contains(point);
  // Without a clip the children are still tried, since they may lie outside this rectangle.
  if (clip && !inside) return nullptr;
  const auto& shown = Shown();
  // Last drawn is on top, so it is asked first.
  for (auto child = shown.rbegin(); child != shown.rend(); ++child) {
    if (Widget* hit = (*child)->HitTest(point)) return hit;
  }
  // Returning null lets the parent go on to the siblings underneath.
  return inside && TakesTaps() ? this : nullptr;
}

void Widget::DrawTree(const DrawState& parent_state) {
  if (alpha <= 0 || scale.x == 0 || scale.y == 0) return;
  DrawList& list = parent_state.list;
  // The reaction scale enters only the drawing; HitTest leaves it out, so the area that can be
  // pressed does not change with it.
  const DrawState state{list, parent_state.transform * LocalTransform(ReactionScale()),
                        (parent_state.tint * tint * ReactionTint()).Faded(alpha)};
  const Rect area{0, 0, rect_.w, rect_.h};
  if (opaque && state.tint.a >= 1) {
    const Vec2 screen = World::Current().screen_size;
    const Rect covered = state.transform.Bounds(area).Intersect(list.clip);
    // Within a pixel of the whole screen counts as covering it. The reset comes before the widget
    // adds anything of its own.
    if (covered.w > screen.x - 1 && covered.h > screen.y - 1) list.Reset(screen);
  }
  if (fillColor.a > 0) list.Fill(area, state.transform, {fillColor * state.tint});
  if (bg) list.Draw(bg, area, state.transform, {bgColor * state.tint});

  // Saved after a possible reset, and put back at the end for the siblings that follow.
  const Rect outer_clip = list.clip;
  if (clip) list.clip = outer_clip.Intersect(state.transform.Bounds(area));
  Draw(state);
  for (Widget* child : Shown()) {
    // Only children at rest in a flow are skipped, because the test uses rect_ alone and would
    // misjudge one moved by its position.
    if (flow != Flow::Free && child->position == Vec3{}) {
      const Rect& r = child->rect_;
      const Rect reach{r.x - kOverhang, r.y - kOverhang, r.w + 2 * kOverhang, r.h + 2 * kOverhang};
      // Above a clip that starts at 0, a child 60 high at y = -100 reaches down to 8 with its
      // overhang and is drawn; at -120 it ends at -12 and is skipped.
      if (state.transform.Bounds(reach).Intersect(list.clip).Empty()) continue;
    }
    child->DrawTree(state);
  }
  // Lands on top of the children but still inside this widget's clip.
  DrawOver(state);
  list.clip = outer_clip;
}

}  // namespace lk
