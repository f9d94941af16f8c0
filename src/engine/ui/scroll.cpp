/*
 * Moves its first shown child behind a clip by drag, wheel and glide. Layout gives that child its
 * full length, Range tells how far it exceeds the view, and MoveTo turns offset_ into the child's
 * position. A drag moves the content at once and gathers its steps in dragged_, from which
 * LateUpdate derives the speed that carries on after release. LateUpdate also slows the glide and
 * pulls content back from beyond its ends.
 */
#include "engine/ui/scroll.h"

#include "engine/render/draw_list.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {
namespace {

constexpr float kFriction = 4.5f, kSpring = 14;  // Rates of decay, per second.
constexpr float kRestingSpeed = 12;
constexpr float kStretch = 0.35f;  // How well the content follows a drag past its end.
constexpr float kNotch = 170;
constexpr float kThumbWidth = 6;
constexpr Color kThumbColor{1, 0.86f, 0.55f, 0.45f};

}  // namespace

BIND(Scroll, horizontal, vertical);

Widget* Scroll::Content() { return Shown().empty() ? nullptr : Shown().front(); }

Vec2 Scroll::Range() {
  const Widget* content = Content();
  const Vec2 beyond = content ? content->Size() - Inner().Size() : Vec2{};
  return {std::max(beyond.x, 0.f), std::max(beyond.y, 0.f)};
}

void Scroll::ArrangeContent(const Rect& inner) {
  Widget* content = Content();
  for (Widget* child : Shown()) {
    if (child != content) {
      ArrangeFree(*child, inner);
      continue;
    }
    // The content is never smaller than the view, and axes_ rather than the current switches
    // decides which way it may grow.
    const float w = axes_.x != 0 ? std::max(child->NaturalWidth(), inner.w) : inner.w;
    child->Place({inner.x, inner.y, w, axes_.y != 0 ? std::max(child->NaturalHeight(w), inner.h) : inner.h});
  }
  // A list that got shorter starts within its new ends.
  const Vec2 range = Range();
  // Skipped during a drag, which may hold the content past its end.
  if (!dragging_) MoveTo({std::min(offset_.x, range.x), std::min(offset_.y, range.y)});
}

void Scroll::MoveTo(Vec2 offset) {
  offset_ = offset;
  if (Widget* content = Content()) content->position = {-offset.x, -offset.y, 0};
}

Vec2 Scroll::Normalized() {
  ForceLayout();
  const Vec2 range = Range();
  return {range.x > 0 ? offset_.x / range.x : 0, range.y > 0 ? offset_.y / range.y : 0};
}

void Scroll::SetNormalized(Vec2 share) {
  ForceLayout();
  velocity_ = {};
  MoveTo(Range() * Vec2{std::clamp(share.x, 0.f, 1.f), std::clamp(share.y, 0.f, 1.f)});
}

void Scroll::Reveal(const Widget& target) {
  ForceLayout();
  Vec2 centre = target.Size() / 2;
  // Adds up origins as far as the content, giving the target's centre in the content's own
  // coordinates.
  for (const Widget* at = &target; at && at != Content(); at = at->ParentWidget()) centre += at->rect().Origin();
  const Vec2 wanted = centre - Inner().Size() / 2, range = Range();
  // A centre at 500 in content of 1000 with a view of 200 wants offset 400 of a range of 800, a
  // share of 0.5.
  SetNormalized({range.x > 0 ? wanted.x / range.x : 0, range.y > 0 ? wanted.y / range.y : 0});
}

void Scroll::OnPressChanged(bool pressed, Vec2) {
  if (pressed) velocity_ = {};
}

bool Scroll::WantsDrag(Vec2 direction) const {
  // An exact diagonal counts as vertical.
  return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void Scroll::OnDrag(Vec2, Vec2 moved) {
  dragging_ = true;
  const Vec2 range = Range();
  Vec2 step = moved * Vec2{horizontal ? -1.f : 0.f, vertical ? -1.f : 0.f};
  for (const int axis : {0, 1}) {
    const float to = offset_[axis] + step[axis];
    if (to < 0 || to > range[axis]) {
      // Only the part of the step beyond the end is damped: from 95 by 20 with a range of 100, 5
      // count fully and 15 shrink to 5.25, so the step is 10.25.
      const float within = std::clamp(to, 0.f, range[axis]) - std::clamp(offset_[axis], 0.f, range[axis]);
      step[axis] = within + (step[axis] - within) * kStretch;
    }
  }
  dragged_ += step;
  MoveTo(offset_ + step);
}

bool Scroll::OnWheel(float notches) {
  const int axis = vertical ? 1 : 0;
  // Refusing lets Input offer the wheel to the parent, as when the content fits its view.
  if ((!vertical && !horizontal) || Range()[axis] == 0) return false;
  // Speed v decaying at kFriction covers v / kFriction in all, so a notch travels about kNotch
  // units.
  velocity_[axis] -= notches * kNotch * kFriction;
  return true;
}

void Scroll::LateUpdate() {
  // The cap keeps a long frame from flinging the content; a zero delta leaves before the division
  // below.
  const float seconds = std::min(Time().unscaled_delta, 0.1f);
  if (seconds <= 0) return;
  const Vec2 dragged = std::exchange(dragged_, {});
  if (dragging_) {
    // Blends in the recent speed, with a weight of 0.4 for a frame of 0.02 seconds, so one uneven
    // frame does not decide the glide.
    velocity_ = Lerp(velocity_, dragged / seconds, seconds * 20);
    return;
  }
  const Vec2 range = Range();
  Vec2 offset = offset_ + velocity_ * seconds;
  for (const int axis : {0, 1}) {
    const float end = std::clamp(offset[axis], 0.f, range[axis]), past = offset[axis] - end;
    // Beyond an end the speed decays at 28 instead of 4.5 per second.
    velocity_[axis] *= std::exp(-(past == 0 ? kFriction : 2 * kSpring) * seconds);
    if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
    // Less than half a unit past the end snaps to it; otherwise the overshoot shrinks gradually.
    offset[axis] = std::abs(past) < 0.5f ? end : end + past * std::exp(-kSpring * seconds);
  }
  MoveTo(offset);
}

// A thin thumb tells that there is more to see.
void Scroll::DrawOver(const DrawState& state) {
  const int axis = vertical ? 1 : 0;
  const float range = Range()[axis], view = Inner().Size()[axis];
  if (horizontal == vertical || range < 1) return;
  Vec2 size{kThumbWidth, kThumbWidth}, origin = Size() - size;
  // A view of 200 with 600 more to see gives 200 * 200 / 800 = 50; the floor of 48 keeps the thumb
  // visible for long content.
  size[axis] = std::max(view * view / (view + range), 8 * kThumbWidth);
  origin[axis] = Inner().Origin()[axis] + Lerp(0.f, view - size[axis], offset_[axis] / range);
  state.list.Fill({origin.x, origin.y, size.x, size.y}, state.transform, {kThumbColor * state.tint});
}

}  // namespace lk
