#pragma once

#include "battle/combat/character_identity.h"
#include "battle/combat/skill_target.h"

namespace lk {

class Prop;
struct SkillInfoModel;

// What one application of a skill did to its receiver.
struct SkillResult {
  bool isHit = true;
  bool isHeal = false;
  int64_t amount = 0;  // HP lost, or healed.
  int64_t shieldAmount = 0;

  bool operator==(const SkillResult&) const = default;
};

// A fighter's three skills: their points and cooldowns, the choice of the next one, and a use from start to end.
// Slot 0 is the basic attack.
class CharacterAction : public SkillTarget {
  OBJECT(CharacterAction, SkillTarget);

  static constexpr int kNoSkill = -1;
  static constexpr float kPointsPerPip = 100, kMaxSkillPoint = 500;

  // The rows must outlive the fighter.
  void Init(std::vector<const SkillInfoModel*> skills, bool isAlly);

  float SkillPoint() const { return skillPoint; }
  void IncremenetSkillPoint();
  void ResetSkillPoint() { skillPoint = 0; }
  void DecrementSkillPoint(int slot);
  // Gives back what a skill that never started cost, up to the full gauge.
  void RefundSkillPoint(int slot);
  bool CanAfford(int slot) const { return skillPoint >= GetSkillPoint(slot) * kPointsPerPip; }
  int GetSkillPoint(int slot) const;
  float GetCooldownLeft(int slot) const { return GetCooldownLength(slot) - coolPassed[slot]; }
  float GetCooldownLength(int slot) const;

  const SkillInfoModel& GetSkillInfoModel(int slot) const { return *skillModelList.at(slot); }
  // A skill without an effect of its own borrows the basic attack's, and its reach with it.
  bool GetSkillUseMelee(int slot) const;
  const std::string& GetSkillEffectPrefab(int slot) const;
  const std::string& GetSkillMoodPrefab(int slot) const;
  bool GetSkillStun(int slot) const;
  bool GetSkillTargetSameTeam(int slot) const;
  bool GetSkillTargetSameTeamAndNoBuff(int slot) const;
  bool GetSkillTargetSameTeamAndSingleHeal(int slot) const;
  bool GetSkillTargetSameTeamAndMultiHeal(int slot) const;
  int GetSkillTargetCount(int slot) const;
  const std::string& GetSkillTarget(int slot) const;
  bool GetSkillJumping(int slot) const;
  float GetSkillFireDelay(int slot) const;
  float GetSkillApplyDelay(int slot) const;

  // Whether a skill in flight is aimed at this fighter.
  bool IsDefending() const { return defenceCount > 0 && characterIdentity->IsAlive(); }
  bool IsDefendingMelee() const { return meleeDefenceCount > 0 && characterIdentity->IsAlive(); }

  bool HasChoice() const { return CurrentTargetSkillIndex != kNoSkill; }
  // An active skill is paid for and has not started yet.
  bool HasPaidChoice() const { return HasChoice() && !IsTryingToBasicAttack; }
  void SetFighterTarget(CharacterIdentity* fighter);
  void DropChoice();

  void UseSkill(CharacterIdentity& receiver, int slot);
  void UseSkill(Prop& receiver, int slot);
  // On a whole side: the user's own, or the other with its props.
  void UseSkill(int slot, bool isAllySkill);
  // Applies the user's skill to this fighter once it lands. `asMelee` says which counters the use raised, and so
  // which it takes back: a melee skill on a whole side never raised the melee counter.
  void ReceiveSkill(CharacterIdentity& user, int slot, bool asMelee);
  void EndUseSkill(float endDelay);
  // Passes the fixed steps between a skill's firing and its landing.
  Routine WaitForLanding(int slot) const;

  SkillResult ApplySkillEffect(int slot, CharacterIdentity& receiver);
  SkillResult ApplySkillEffect(int slot, Prop& receiver);
  void CheckReflectSkill(CharacterIdentity& receiver, int64_t hpChange, int64_t shieldChange);
  void CheckReflectSkill(CharacterIdentity& receiver, DOTType type, int64_t damage, float duration);

  float skillPoint = 0;
  bool IsUsingSkill = false, IsUsingSkillMelee = false, IsUsingBasicAttack = false;
  int AutoAttackCount = 0;

  // The choice for the next use.
  int CurrentTargetSkillIndex = kNoSkill;
  Ref<CharacterAction> CurrentTargetAction;
  Ref<CharacterIdentity> CurrentTargerIdentity;
  Ref<Prop> CurrentTargetProp;
  bool IsTryingToBasicAttack = false;

 protected:
  void OnCreate() override;

 private:
  void FixedUpdate() override;
  bool TypeContains(int slot, std::initializer_list<std::string_view> words) const;
  int64_t SkillPower(int slot) const;
  void BeginUse(int slot);
  void PlayVoice(int slot);
  template <class Receiver>
  void UseSkillOn(Receiver& receiver, int slot);
  void FireAtSide(int slot, FighterList targets, bool hitsProps);
  Routine ReceiveSkillCoroutine(Ref<CharacterIdentity> user, int slot, bool asMelee);
  Routine EndUseSkillCoroutine(float endDelay);
  void ShowReceived(const SkillResult& result);

  std::vector<const SkillInfoModel*> skillModelList;
  std::vector<float> coolPassed;
  Ref<CharacterIdentity> characterIdentity;
};

}  // namespace lk
