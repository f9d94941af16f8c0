/*
 * Keeps which animation a figure plays and how far it has run, and works poses out from that on
 * demand. Starting an animation over another stores the pose of that moment, and for a tenth of a
 * second poses are mixed from it towards the new one. Advance moves the clock, the mix and the
 * flash; bone queries and drawing only read them, so they agree between two advances.
 */
#include "engine/animation/skeleton_player.h"

#include "base/log.h"

namespace lk {
namespace {

constexpr float kBlendSeconds = 0.1f;
constexpr float kFlashSeconds = 0.2f;

}  // namespace

void SkeletonPlayer::SetSkeleton(std::string_view name) {
  const SkeletonData* data = SkeletonData::Find(name);
  if (!data) LogError("Missing skeleton: " + std::string(name));
  SetSkeletonData(data);
}

void SkeletonPlayer::SetSkeletonData(const SkeletonData* data) {
  if (data == data_) return;
  animation_ = data ? data->FindAnimation(CurrentAnimation()) : nullptr;
  data_ = data;
  // The stored blend poses are sized for the old skeleton, so a running blend has to end here.
  time_ = blend_left_ = 0;
  attachments_.clear();
  if (!data) return;
  for (const auto& slot : data->slots) attachments_.push_back(slot.attachment);
}

void SkeletonPlayer::Play(std::string_view animation, bool loop) {
  if (!data_) return;
  const auto* found = data_->FindAnimation(animation);
  if (!found) LogError("Missing animation: " + std::string(animation));
  Begin(found);
  loop_ = loop;
}

void SkeletonPlayer::SetAnimation(std::string_view animation) {
  if (!loop_ || animation != CurrentAnimation()) Play(animation, true);
}

void SkeletonPlayer::Restart() { Begin(animation_); }

void SkeletonPlayer::Begin(const SkeletonData::Animation* animation) {
  if (animation_) {
    blend_from_.resize(data_->bones.size());
    // This must run before the animation and time change. LocalPose may itself be mid-blend, so
    // interrupting a blend does not jump; it reads only the entry about to be overwritten.
    for (size_t bone = 0; bone < blend_from_.size(); ++bone) blend_from_[bone] = LocalPose(static_cast<int>(bone));
    blend_left_ = kBlendSeconds;
  }
  animation_ = animation;
  time_ = 0;
}

std::string_view SkeletonPlayer::CurrentAnimation() const {
  return animation_ ? std::string_view(animation_->name) : std::string_view();
}

float SkeletonPlayer::Length() const { return animation_ ? animation_->length : 0; }

void SkeletonPlayer::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = data_ ? data_->SlotIndex(slot) : -1;
  if (index >= 0) attachments_[index] = data_->slots[index].AttachmentIndex(attachment);
}

void SkeletonPlayer::Advance(float seconds) {
  const float length = Length();
  time_ += seconds;
  // At length 2, a time of 2.5 wraps to 0.5 when looping and otherwise stays at 2. The length
  // check keeps fmod from dividing by 0.
  if (time_ > length) time_ = loop_ && length > 0 ? std::fmod(time_, length) : length;
  blend_left_ = std::max(blend_left_ - seconds, 0.f);
  flash_.a = std::max(flash_.a - seconds / kFlashSeconds, 0.f);
}

SkeletonData::BonePose SkeletonPlayer::LocalPose(int bone) const {
  SkeletonData::BonePose pose = data_->Sample(animation_, bone, time_);
  if (blend_left_ <= 0) return pose;
  for (int i = 0; i < SkeletonData::kChannelCount; ++i) {
    // From 350 to 10 degrees the gap is 340, which remainder makes -20, the short way round.
    float gap = blend_from_[bone][i] - pose[i];
    if (i == SkeletonData::kRotation) gap = std::remainder(gap, 360.f);  // A finished spin must not unwind.
    pose[i] += gap * blend_left_ / kBlendSeconds;
  }
  return pose;
}

Vec2 SkeletonPlayer::BonePosition(int bone) const {
  Vec2 point;
  // A bone of -1 gives the origin without touching data_, which may be null then.
  for (; bone >= 0; bone = data_->bones[bone].parent) point = ToTransform(LocalPose(bone))(point);
  return {flipX ? -point.x : point.x, point.y};
}

int SkeletonPlayer::AttachmentOf(size_t slot) const {
  int attachment = attachments_[slot];
  if (!animation_) return attachment;
  for (const auto& key : animation_->slots[slot]) {
    // The last key not after time_ wins, so keys must be sorted by time; before the first, the
    // slot's own attachment shows.
    if (key.time <= time_) attachment = key.attachment;
  }
  return attachment;
}

void SkeletonPlayer::DrawPose(DrawList& list, const Transform2& to_screen, Color tint) const {
  if (!data_ || !skin_) return;
  const Transform2 root = to_screen * Transform2::Of({}, 0, {flipX ? -1.f : 1.f, -1});
  static std::vector<Transform2> placed;
  placed.clear();
  for (const auto& bone : data_->bones) {
    // The size so far is the index of the bone being added. Parse puts parents before children, so
    // the parent's transform is already in the list.
    const Transform2 local = ToTransform(LocalPose(static_cast<int>(placed.size())));
    placed.push_back((bone.parent < 0 ? root : placed[bone.parent]) * local);
  }
  const Paint paint{tint * Lerp(kWhite, overlayColor, overlayAmount), Blend::Normal, flash_.a > 0 ? flash_ : kClear};
  for (size_t i = 0; i < data_->slots.size(); ++i) {
    const int index = AttachmentOf(i);
    if (index < 0) continue;
    const auto& slot = data_->slots[i];
    const auto& part = slot.attachments[index];
    list.DrawPart(skin_, part.source, part.rect, placed[slot.bone] * part.to_bone, paint);
  }
}

}  // namespace lk
