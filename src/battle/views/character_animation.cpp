/*
 * Moves a fighter in Update and chooses its animation in LateUpdate, once the frame's movement is
 * known. Skills run beside these as a coroutine: it sets the target that Goal steers to and the
 * upward speed that Move applies, and it holds the Skill pose so that loops such as idle do not
 * replace it. pose_ records what is playing and decides who may interrupt whom.
 */
#include "battle/views/character_animation.h"

#include "battle/views/character_sound.h"
#include "battle/views/skin_change.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(CharacterAnimation, shadow, facialDefault, facialLaugh, facialPainful, facialDizzy);

namespace {

constexpr float kMeleeReach = 2.5f, kSwingDistance = 4, kJumpDistance = 3;
constexpr float kChargeSpeed = 9, kReturnSpeed = 11, kWalkSpeed = 7, kGravity = 25;
// Every skill animation lands its blow this long after its start.
constexpr float kBlowSeconds = 0.5f;

}  // namespace

void CharacterAnimation::OnCreate() {
  skeletonAnimation = node().Get<SkeletonAnimation>();
  characterIdentity = node().Get<CharacterIdentity>();
  skinChange = node().Get<SkinChange>();
}

void CharacterAnimation::SetOverlayPower(bool isOn) { skinChange->SetOverlayPower(isOn); }

std::optional<Vec3> CharacterAnimation::TopPosition() const {
  // The bone is looked up in ShowFace, so there is no position until a first face has been shown.
  if (topPivot < 0) return std::nullopt;
  return skeletonAnimation->BoneWorldPosition(topPivot);
}

void CharacterAnimation::Update() {
  // The dead and the helpless stop where they are and drop straight to the ground, even out of a
  // jump.
  if (!characterIdentity->IsAlive() || IsHelpless()) {
    isMoving = false;
    Land();
  } else {
    Move();
  }
  // Keeps the shadow on the ground while the body is in the air.
  const Vec3 under = shadow->WorldPosition();
  if (under.y != 0) shadow->SetWorldPosition({under.x, 0, under.z});
}

Vec3 CharacterAnimation::Goal() const {
  Vec3 goal = node().WorldPosition();
  const float height = goal.y;
  if (moveTargetForSkillUse) {
    goal = moveTargetForSkillUse->WorldPosition();
    // Stops short of the target on the fighter's own side: for a target at x = 6, an ally goes to
    // 3.5 and an enemy to 8.5.
    goal.x += characterIdentity->IsAlly() ? -kMeleeReach : kMeleeReach;
  } else if (const Node* place = Formation == FormationType::BATTLE ? BattlePosition : MarchPosition) {
    goal = place->WorldPosition();
  }
  // Keeping the fighter's own height makes distances to the goal purely horizontal, even during a
  // jump.
  return {goal.x, height, goal.z};
}

void CharacterAnimation::Move() {
  const float seconds = Time().delta;
  const Vec3 from = node().WorldPosition(), goal = Goal(), way = goal - from;
  const bool is_returning = characterIdentity->IsAlly() ? way.x < 0 : way.x > 0;
  const float speed = moveTargetForSkillUse ? kChargeSpeed : is_returning ? kReturnSpeed : kWalkSpeed;
  const float distance = way.Length();
  // Snapping when close also avoids a division by zero at the goal itself.
  Vec3 next = distance < 0.05f ? goal : from + way / distance * speed * seconds;

  // A step that ends farther from the goal than it began has overshot, as in a long frame. The
  // fighter is then put on the goal instead of swinging back and forth around it.
  isMoving = distance >= 0.05f && (goal - next).Length() <= distance;
  if (!isMoving) next = goal;
  ySpeed -= kGravity * seconds;
  next.y += ySpeed * seconds;
  node().SetWorldPosition(next);
  // Gravity pulls in every frame, so a walker is put back on the ground each time. Only a charge
  // with upward speed stays in the air.
  if (!isMoving || !moveTargetForSkillUse || next.y < 0) Land();
}

void CharacterAnimation::Land() {
  ySpeed = 0;
  const Vec3 at = node().WorldPosition();
  node().SetWorldPosition({at.x, 0, at.z});
}

// The order is the priority. Death beats everything, and movement beats a hit but not a skill.
// Update has cleared isMoving for the helpless, so the move branch cannot hide their stun.
void CharacterAnimation::LateUpdate() {
  FlashWhenHurt();
  if (!characterIdentity->IsAlive()) {
    PlayDieAnimation();
  } else if (isMoving && pose_ != Pose::Skill) {
    PlayMoveAnimation();
  } else if (characterIdentity->IsClearing) {
    PlayClearAnimation();
  } else if (IsHelpless()) {
    PlayStunAnimation();
  } else if (pose_ != Pose::Hit && pose_ != Pose::Skill) {
    PlayIdleAnimation();
  }
}

// The harder the blow, the brighter: the ticks of a poison only shimmer.
void CharacterAnimation::FlashWhenHurt() {
  // seen_hp_ starts at 0, so the first frame counts as a gain and does not flash; neither does
  // healing.
  const int64_t lost = seen_hp_ - characterIdentity->HP;
  seen_hp_ = characterIdentity->HP;
  if (lost <= 0) return;
  const float share = static_cast<float>(lost) / static_cast<float>(characterIdentity->MaxHP);
  // Losing 10% of the maximum gives 0.2 + 0.65 * 0.4 = 0.46, and losing a quarter reaches 0.85.
  skeletonAnimation->Flash(kWhite.WithAlpha(Lerp(0.2f, 0.85f, share * 4)));
}

void CharacterAnimation::Loop(Pose pose, const std::string& animation, const std::string& face) {
  // LateUpdate asks for the same loop frame after frame; restarting it each time would freeze it
  // on its start.
  if (std::exchange(pose_, pose) == pose) return;
  skeletonAnimation->Play(animation, true);
  ShowFace(face);
}

void CharacterAnimation::ShowFace(const std::string& face) {
  skeletonAnimation->SetAttachment("face", face);
  topPivot = skeletonAnimation->FindBone("top");
}

void CharacterAnimation::Leave(Pose pose) {
  // Another pose may have taken over in the meantime, and a late routine must not end that one.
  if (pose_ == pose) pose_ = Pose::None;
}

void CharacterAnimation::PlaySkillAnimation(int index, FireAction action, float actionDelay, FighterList targets,
                                            Node* moveTarget, bool isJump) {
  if (skill_.IsRunning()) {
    skill_.Stop();
    Fire(targets, 0);
    Leave(Pose::Skill);
  }
  moveTargetForSkillUse = moveTarget;
  actionOnSkillAnimationEnd = std::move(action);
  skill_ = Start(SkillCoroutine(index, actionDelay, std::move(targets), isJump));
}

void CharacterAnimation::Fire(const FighterList& targets, float endDelay) {
  // The action is taken out before it is called, so it runs at most once. A skill cut short after
  // its blow has nothing left to fire.
  if (const FireAction action = std::exchange(actionOnSkillAnimationEnd, nullptr)) action(targets, endDelay);
}

Routine CharacterAnimation::SkillCoroutine(int index, float actionDelay, FighterList targets, bool isJump) {
  // Only waits: Move does the walking, towards the same Goal. A stunned fighter out of reach stays
  // in this loop until it can walk again. Without a target the skill starts at once.
  while (moveTargetForSkillUse && characterIdentity->IsAlive()) {
    const float distance = (Goal() - node().WorldPosition()).Length();
    if (distance < kSwingDistance) {
      // Half of gravity times the travel time brings the jump down on arrival. At distance 3.6 the
      // charge takes 0.4 seconds, and a speed of 5 against a gravity of 25 lasts just as long.
      if (isJump && distance > kJumpDistance) ySpeed = distance / kChargeSpeed * kGravity * 0.5f;
      break;
    }
    co_await NextFrame();
  }
  // A fighter that died on the way skips the animation, which would replace its death, but its
  // action still fires below.
  if (characterIdentity->IsAlive()) {
    pose_ = Pose::Skill;
    skeletonAnimation->Play(SkillAnimationNameList.at(index), false);
  }
  co_await Seconds(actionDelay + kBlowSeconds);

  // What is left of the animation after the blow: 0.7 seconds of one lasting 1.2, and none of one
  // shorter than the blow.
  const float rest = std::max(skeletonAnimation->Length() - kBlowSeconds, 0.f);
  // The captain stays busy while her ship fires.
  const bool holds_pose = characterIdentity->CharacterId == "character_032" && index == 2;
  Fire(targets, holds_pose ? rest : 0);
  co_await Seconds(rest);
  // With no target, Goal falls back to the formation, so the fighter walks home.
  moveTargetForSkillUse = nullptr;
  Leave(Pose::Skill);
}

void CharacterAnimation::PlayHitAnimation() {
  if (isMoving || pose_ == Pose::Skill) return;
  // Stops the timer of an earlier hit, which would otherwise end this one too soon.
  hit_.Stop();
  pose_ = Pose::Hit;
  skeletonAnimation->Play(HitAnimationName, false);
  ShowFace(facialPainful);
  hit_ = After(std::max(skeletonAnimation->Length() - 0.25f, 0.f), [this] { Leave(Pose::Hit); });
}

void CharacterAnimation::PlayDieAnimation() {
  // LateUpdate calls this in every frame after death, but the routine must start only once.
  if (!std::exchange(has_died_, true)) Start(DieCoroutine());
}

Routine CharacterAnimation::DieCoroutine() {
  if (characterIdentity->IsAlly()) characterIdentity->characterSound->PlayDieVoice();
  skeletonAnimation->Play(DieAnimationName, false);
  ShowFace(facialPainful);
  co_await Seconds(skeletonAnimation->Length() + 1);
  // Blinks off, on, off, on for a tenth of a second each, before the body goes for good.
  for (int i = 0; i < 4; ++i) {
    skeletonAnimation->visible = i % 2 == 1;
    co_await Seconds(0.1f);
  }
  skeletonAnimation->visible = false;
  shadow->SetActive(false);
}

}  // namespace lk
