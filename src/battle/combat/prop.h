#pragma once

#include "battle/combat/character_identity.h"
#include "battle/combat/skill_target.h"

namespace lk {

enum class PropType { CRYSTAL, BOSS };
inline const char* ChoiceNames(PropType) { return "crystal boss"; }

// A target that never acts and is scored by the damage it takes: the guild crystal, and the base of the raid boss.
class Prop : public SkillTarget {
  OBJECT(Prop, SkillTarget);

  bool IsAlive() const { return HP > 0; }
  bool IsDefending() const { return defenceCount > 0; }
  bool IsDefendingMelee() const { return meleeDefenceCount > 0; }

  AttackResult ReceiveDamage(int64_t damage);
  // Applies the user's skill once it lands. `asMelee` says which counters the use raised.
  void ReceiveSkill(CharacterIdentity& user, int slot, bool asMelee);

  PropType type = PropType::CRYSTAL;
  int64_t MaxHP = 0, HP = 0;
  int64_t Damage = 0;  // All that it has taken, beyond its HP too.

 protected:
  virtual void OnHit() {}

 private:
  Routine ReceiveSkillCoroutine(Ref<CharacterIdentity> user, int slot, bool asMelee);
};

using PropList = std::vector<Ref<Prop>>;

}  // namespace lk
