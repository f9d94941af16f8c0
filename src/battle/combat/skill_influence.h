#pragma once

#include <cstdint>

namespace lk {

class CharacterIdentity;

enum class BuffType { NONE, SPRE, ATK, PDEF, MDEF, CRI, FLEE, HIT };
enum class BlessType { NONE, SHIELD, FEARLESS, REFLECT, TAUNT };
enum class DOTType { NONE, FIRE, ICE, POISON, CURSE };
enum class CCType { NONE, STUN, CHARM };

const char* BuffName(BuffType type);

// A lasting effect of a skill on one fighter. Exactly one of the four kinds is set.
class SkillInfluence {
 public:
  SkillInfluence(lk::BuffType type, int64_t power, float duration) : BuffType(type), Power(power), Duration(duration) {}
  SkillInfluence(lk::BlessType type, int64_t power, float duration)
      : BlessType(type), Power(power), Duration(duration) {}
  SkillInfluence(lk::DOTType type, int64_t power, float duration) : DOTType(type), Power(power), Duration(duration) {}
  SkillInfluence(lk::CCType type, float duration) : CCType(type), Duration(duration) {}

  void StartInfluence(CharacterIdentity& owner);
  void UpdateInfluence(CharacterIdentity& owner);
  // Undoes what the start did; does nothing the second time.
  void StopInfluence(CharacterIdentity& owner);

  bool IsAlive() const { return isAlive; }
  float Passed() const { return passed; }
  float PassedRatio() const { return passed / Duration; }
  float LeftRatio() const { return 1 - PassedRatio(); }

  lk::DOTType DOTType = lk::DOTType::NONE;
  lk::CCType CCType = lk::CCType::NONE;
  lk::BuffType BuffType = lk::BuffType::NONE;
  lk::BlessType BlessType = lk::BlessType::NONE;
  int64_t Power = 0;  // A stat change, shield points, a reflected percentage or the damage of one tick.
  float Duration = 0;

 private:
  float passed = 0;
  float passedSinceDamage = 0;
  bool isAlive = true;
};

}  // namespace lk
