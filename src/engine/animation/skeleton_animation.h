#pragma once

#include "engine/animation/skeleton_player.h"
#include "engine/animation/visual.h"

namespace lk {

// A figure on the field: <SkeletonAnimation skeleton="small" skin="Skins/character_001" animation="wait"/>.
class SkeletonAnimation : public Visual, public SkeletonPlayer {
  OBJECT(SkeletonAnimation, Visual);

  static constexpr float kSkinPixelsPerUnit = 160;

  Vec3 BoneWorldPosition(int bone) const;
  void Draw(const VisualState& state) override;

 private:
  void Update() override;
};

}  // namespace lk
