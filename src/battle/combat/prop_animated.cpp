/*
 * Picks the boss's pose anew each frame in LateUpdate: falling comes before striking, striking
 * before flinching, and idling fills the rest. LateUpdate calls the same methods again and again,
 * so pose_ and has_attacked_ keep them from restarting what already runs. Hits arrive outside that
 * loop and hold off idling through the hit_ timer.
 */
#include "battle/combat/prop_animated.h"

#include "battle/combat/fixed_steps.h"
#include "battle/combat/ingame_controller.h"
#include "battle/effects/effect_controller.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/bind.h"

namespace lk {

BIND(PropAnimated, FinalAttackEffect, BodyType, IdleAnimationName, AttackAnimationName, HitAnimationName,
     ClearAnimationName, DieAnimationName, facialDefault, facialLaugh, facialPainful);

void PropAnimated::OnCreate() {
  skeletonAnimation = node().Get<SkeletonAnimation>();
  audioSource = node().Get<AudioSource>();
}

void PropAnimated::OnHit() {
  PlayHitAnimation();
  IngameController::Instance()->FixedHUD().OnBossHPUpdate(HP, MaxHP);
}

void PropAnimated::LateUpdate() {
  if (!IsAlive()) {
    PlayDieAnimation();
  } else if (IngameController::Instance()->LeftTime() <= 0) {
    PlayAttackAndClearAnimation();
  } else if (!hit_.IsRunning()) {
    PlayIdleAnimation();
  }
}

void PropAnimated::Play(Pose pose, const std::string& animation, bool loop, const std::string& face) {
  pose_ = pose;
  skeletonAnimation->Play(animation, loop);
  skeletonAnimation->SetAttachment("face", face);
}

void PropAnimated::PlayIdleAnimation() {
  if (pose_ != Pose::Idle) Play(Pose::Idle, IdleAnimationName, true, facialDefault);
}

void PropAnimated::PlayDieAnimation() {
  // Without this check LateUpdate would restart the fall every frame.
  if (pose_ == Pose::Die) return;
  Play(Pose::Die, DieAnimationName, false, facialPainful);
}

void PropAnimated::PlayHitAnimation() {
  // Once the final attack has begun, hits no longer change the pose, so the strike is not broken
  // off.
  if (has_attacked_) return;
  // The timer of an earlier flinch would cut the new one short.
  hit_.Stop();
  Play(Pose::Hit, HitAnimationName, false, facialPainful);
  // Idling resumes 0.25 seconds before the clip ends: a clip of 1 second holds for 0.75. The pose
  // check leaves alone a fall that began in the meantime.
  hit_ = After(std::max(skeletonAnimation->Length() - 0.25f, 0.f), [this] {
    if (pose_ == Pose::Hit) pose_ = Pose::None;
  });
}

void PropAnimated::PlayAttackAndClearAnimation() {
  // Only the first call gets past here, though LateUpdate keeps calling while the time is up.
  if (std::exchange(has_attacked_, true)) return;
  hit_.Stop();
  attack_ = Start(AttackAndClearCoroutine());
}

Routine PropAnimated::AttackAndClearCoroutine() {
  Play(Pose::Attack, AttackAnimationName, false, facialDefault);
  co_await CountFixedSteps(0.5f);
  EffectController::Instance()->ShowEffect(*this, IngameController::Instance()->AllyCharacterIdentity());
  co_await CountFixedSteps(1.5f);
  // A boss felled after the time ran out keeps lying there: laughing would only restart its fall a frame later.
  if (IsAlive()) Play(Pose::Clear, ClearAnimationName, true, facialLaugh);
}

}  // namespace lk
