/*
 * Draws an animated skeleton fitted to a widget's box. Show puts on the skin, skeleton and
 * animation, Update moves the animation on, and Draw scales the pose.
 */
#include "engine/animation/figure.h"

#include "base/random.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(Figure, SetId, SetSkeleton, SetSkin, SetAnimation, flipX, shadow);

void Figure::Show(std::string_view id, std::string_view animation) {
  // Kept to tell a new skin from the same one shown again: only a new one gets the random start
  // below.
  const Sprite before = skin();
  SetSkin(id.empty() ? Sprite() : Sprite::Load("Skins/" + std::string(id)));
  if (!skin()) return;
  SetSkeleton(SkeletonData::Find(id) ? id : "small");
  SetAnimation(animation);
  // Figures that appear together should not breathe in step.
  if (skin() != before) Advance(GlobalRandom().Range(0.f, Length()));
}

void Figure::Draw(const DrawState& state) {
  if (!skin() || RestHeight() <= 0) return;
  const Vec2 feet{Size().x / 2, Size().y};
  if (shadow) {
    static const Sprite kShadow = Sprite::Find("Fx/shadow");
    const Vec2 reach = Vec2{0.34f, 0.075f} * Size().y;
    state.list.Draw(kShadow, {feet.x - reach.x, feet.y - reach.y, 2 * reach.x, 2 * reach.y}, state.transform,
                    {state.tint});
  }
  // A rest height of 200 in a box 300 high gives a zoom of 1.5. The check above keeps this from
  // dividing by zero.
  const float zoom = Size().y / RestHeight();
  DrawPose(state.list, state.transform * Transform2::Of(feet, 0, {zoom, zoom}), state.tint);
}

void Figure::Update() { Advance(Time().delta); }

}  // namespace lk
