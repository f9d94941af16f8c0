/*
 * Places a posed figure in the world: each update advances the player by the frame's scaled time,
 * and both bone positions and drawing turn skin pixels into units by dividing by 160.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(SkeletonAnimation, SetSkeleton, SetSkin, SetAnimation, flipX, overlayAmount, overlayColor);

Vec3 SkeletonAnimation::BoneWorldPosition(int bone) const {
  const Vec2 offset = BonePosition(bone) * WorldScale() / kSkinPixelsPerUnit;
  return WorldPosition() + Vec3{offset.x, offset.y, 0};
}

void SkeletonAnimation::Draw(const VisualState& state) {
  DrawPose(state.list, ToScreen(state) * Transform2::Of({}, 0, Vec2{1, 1} / kSkinPixelsPerUnit), state.tint);
}

void SkeletonAnimation::Update() { Advance(Time().delta); }

}  // namespace lk
