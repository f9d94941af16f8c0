#pragma once

#include "battle/combat/prop.h"
#include "battle/effects/skill_effect.h"

namespace lk {

class PropAnimated;

// Shows the visible side of every skill, at the moment it fires. It decides nothing about the fight.
class EffectController : public Behaviour {
  OBJECT(EffectController, Behaviour);

  static EffectController* Instance();

  void ShowEffect(CharacterIdentity& attacker, CharacterIdentity& defender, int skillIndex);
  void ShowEffect(CharacterIdentity& attacker, Prop& defender, int skillIndex);
  // A skill on a whole side, which darkens the field.
  void ShowEffect(CharacterIdentity& attacker, const FighterList& defenderCharacters, const PropList& defenderProps,
                  int skillIndex);
  // The hit effect alone, in silence. `isAlly` is the side it comes from.
  void ShowEffect(CharacterIdentity& defender, const SkillEffect* skillEffectInfo, bool isAlly);
  // The raid boss's final attack.
  void ShowEffect(PropAnimated& bossProp, const FighterList& defenderCharacters);

  static Vec3 GetAttackEffectOffset(const SkillEffect& effectInfo, int bodyType, float magnification, bool isAlly);
  static Vec3 GetMuzzleEffectOffset(const SkillEffect& effectInfo, int bodyType, float magnification, bool isAlly);
  static Vec3 GetHitEffectOffset(const SkillEffect& effectInfo, int bodyType, float magnification, bool isAlly);

 protected:
  void OnStart() override;
};

}  // namespace lk
