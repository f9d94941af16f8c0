#pragma once

#include "battle/combat/prop.h"
#include "engine/audio/audio_source.h"

namespace lk {

class SkeletonAnimation;

// The raid boss. It flinches when hit, and strikes once when the time is up, even if it falls before the blow.
class PropAnimated : public Prop {
  OBJECT(PropAnimated, Prop);

  void PlayIdleAnimation();
  void PlayDieAnimation();
  void PlayHitAnimation();
  void PlayAttackAndClearAnimation();
  void PlayAttackEffectSound(AudioClip clip) { audioSource->PlayClip(clip); }

  std::string FinalAttackEffect;
  int BodyType = 0;

 protected:
  void OnCreate() override;
  void OnHit() override;

 private:
  enum class Pose { None, Idle, Attack, Hit, Clear, Die };

  void LateUpdate() override;
  void Play(Pose pose, const std::string& animation, bool loop, const std::string& face);
  Routine AttackAndClearCoroutine();

  std::string IdleAnimationName = "wait", AttackAnimationName = "special", HitAnimationName = "hit";
  std::string ClearAnimationName = "clear", DieAnimationName = "die";
  std::string facialDefault = "default", facialLaugh = "laugh", facialPainful = "painful";

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<AudioSource> audioSource;
  Pose pose_ = Pose::None;
  bool has_attacked_ = false;
  RoutineHandle hit_, attack_;
};

}  // namespace lk
