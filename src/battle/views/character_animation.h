#pragma once

#include <optional>

#include "battle/combat/character_identity.h"

namespace lk {

class SkeletonAnimation;
class SkinChange;

enum class FormationType { BATTLE, MARCH };

// Walks a fighter to where it should be and plays what it is doing. A skill fires when its animation says so.
class CharacterAnimation : public Behaviour {
  OBJECT(CharacterAnimation, Behaviour);

  using FireAction = std::function<void(const FighterList& targets, float endDelay)>;

  // A skill that it cuts short fires at once, so that no use is lost.
  void PlaySkillAnimation(int index, FireAction action, float actionDelay, FighterList targets, Node* moveTarget,
                          bool isJump);
  void PlayHitAnimation();
  void PlayIdleAnimation() { Loop(Pose::Idle, IdleAnimationName, facialDefault); }
  void PlayMoveAnimation() { Loop(Pose::Move, MoveAnimationName, facialDefault); }
  void PlayClearAnimation() { Loop(Pose::Clear, ClearAnimationName, facialLaugh); }
  void PlayStunAnimation() { Loop(Pose::Stun, StunAnimationName, facialDizzy); }
  void PlayDieAnimation();
  void SetOverlayPower(bool isOn);

  // Just above the head; nothing while the bone is not known.
  std::optional<Vec3> TopPosition() const;

  std::string IdleAnimationName = "wait", MoveAnimationName = "move", ClearAnimationName = "clear";
  std::string HitAnimationName = "hit", StunAnimationName = "stun", DieAnimationName = "die";
  std::vector<std::string> SkillAnimationNameList;
  Ref<Node> BattlePosition, MarchPosition;
  FormationType Formation = FormationType::MARCH;
  Ref<SkinChange> skinChange;

 protected:
  void OnCreate() override;

 private:
  enum class Pose { None, Idle, Move, Skill, Clear, Hit, Stun };

  void Update() override;
  void LateUpdate() override;
  bool IsHelpless() const { return characterIdentity->IsStun() || characterIdentity->IsCharm(); }
  Vec3 Goal() const;
  void Move();
  void Land();
  void FlashWhenHurt();
  void Loop(Pose pose, const std::string& animation, const std::string& face);
  void ShowFace(const std::string& face);
  void Leave(Pose pose);
  void Fire(const FighterList& targets, float endDelay);
  Routine SkillCoroutine(int index, float actionDelay, FighterList targets, bool isJump);
  Routine DieCoroutine();

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<CharacterIdentity> characterIdentity;
  Ref<Node> shadow;
  std::string facialDefault = "default", facialLaugh = "laugh", facialPainful = "painful", facialDizzy = "dizzy";

  bool isMoving = false;
  Ref<Node> moveTargetForSkillUse;
  float ySpeed = 0;
  int topPivot = -1;
  FireAction actionOnSkillAnimationEnd;

  Pose pose_ = Pose::None;
  RoutineHandle skill_, hit_;
  bool has_died_ = false;
  int64_t seen_hp_ = 0;
};

}  // namespace lk
