#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace lk {

// What a skill looks and sounds like. The effects are names of pooled layouts, or "".
struct SkillEffect {
  // "Effects/<name>", read once; nothing when there is no such asset.
  static const SkillEffect* Load(std::string_view path);

  std::string AttackEffect, MuzzleEffect, HitEffect, SpecialObject;
  float AttackEffectXPosition = 0, HitEffectXPosition = 0;
  std::vector<float> AttackEffectYPosition, HitEffectYPosition;  // By body type.
  bool IsXFixed = false;  // It stands on the targets' side of the field instead of at the user.
  float XOffset = 0, ZOffset = 0;
  AudioClip AttackSound;
  float DarkLength = 1;
};

}  // namespace lk
