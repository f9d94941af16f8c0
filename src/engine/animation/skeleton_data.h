#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace lk {

// The bones, parts and animations that figures of one build share. docs/content.md describes the file.
struct SkeletonData {
  enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kChannelCount };
  using BonePose = std::array<float, kChannelCount>;

  struct Bone {
    std::string name;
    int parent;
    BonePose rest;
  };
  struct Attachment {
    std::string name;
    Rect source, rect;
    Transform2 to_bone;
  };
  struct Slot {
    int AttachmentIndex(std::string_view wanted) const;

    std::string name;
    int bone;
    std::vector<Attachment> attachments;
    int attachment;  // -1: none.
  };
  struct Key {
    enum class Ease { Smooth, Linear, In, Out, Step };
    float time, value;
    Ease ease;
  };
  struct Switch {
    float time;
    int attachment;
  };
  struct Animation {
    std::string name;
    float length;
    std::vector<std::array<std::vector<Key>, kChannelCount>> bones;
    std::vector<std::vector<Switch>> slots;
  };

  // "Figures/<name>", read once; nothing when there is no such file.
  static const SkeletonData* Find(std::string_view name);
  // Throws JsonError.
  static SkeletonData Parse(std::string_view text);

  // -1 or nothing for a name that the skeleton lacks.
  int BoneIndex(std::string_view name) const;
  int SlotIndex(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  // The rest pose when there is no animation.
  BonePose Sample(const Animation* animation, int bone, float time) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Animation> animations;
  float height = 0;  // Of the bone "top" at rest.
};

Transform2 ToTransform(const SkeletonData::BonePose& pose);

}  // namespace lk
