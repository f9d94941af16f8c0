#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/render/draw_list.h"

namespace lk {

// Plays the animations of a skeleton that wears a skin. Poses are worked out only when someone looks.
class SkeletonPlayer {
 public:
  // "Figures/<name>". A missing skeleton or animation is logged as an error.
  void SetSkeleton(std::string_view name);
  void SetSkeletonData(const SkeletonData* data);
  void SetSkin(Sprite skin) { skin_ = skin; }
  Sprite skin() const { return skin_; }

  // Starts from time 0, blending over from the pose of the moment.
  void Play(std::string_view animation, bool loop);
  // Loops it, unless it does so already.
  void SetAnimation(std::string_view animation);
  void Restart();
  std::string_view CurrentAnimation() const;
  float Length() const;
  // Seconds into the current animation; a loop starts again from 0.
  float Elapsed() const { return time_; }

  // Holds wherever the animation does not switch that slot itself.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  // -1 when there is no such bone.
  int FindBone(std::string_view name) const { return data_ ? data_->BoneIndex(name) : -1; }
  // In skin pixels from the feet, y up.
  Vec2 BonePosition(int bone) const;
  // Lights the figure up for a moment.
  void Flash(Color flash = {1, 1, 1, 0.85f}) { flash_ = flash; }

  void Advance(float seconds);
  // `to_screen` takes skin pixels from the feet, y down.
  void DrawPose(DrawList& list, const Transform2& to_screen, Color tint) const;

  bool flipX = false;
  float overlayAmount = 0;  // How far the figure takes on the light of its surroundings.
  Color overlayColor{0.5f, 0.45f, 0.8f, 1};

 protected:
  float RestHeight() const { return data_ ? data_->height : 0; }

 private:
  SkeletonData::BonePose LocalPose(int bone) const;
  int AttachmentOf(size_t slot) const;
  void Begin(const SkeletonData::Animation* animation);

  const SkeletonData* data_ = nullptr;
  const SkeletonData::Animation* animation_ = nullptr;
  Sprite skin_;
  std::vector<int> attachments_;
  std::vector<SkeletonData::BonePose> blend_from_;
  float time_ = 0, blend_left_ = 0;
  bool loop_ = false;
  Color flash_ = kClear;
};

}  // namespace lk
