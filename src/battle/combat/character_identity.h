#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/skill_influence.h"
#include "engine/scene/node.h"

namespace lk {

class CharacterAction;
class CharacterAnimation;
class CharacterInstanceModel;
class CharacterSound;
struct TempleListModel;

struct AttackResult {
  int64_t hpDamage = 0;
  int64_t shieldDamage = 0;

  int64_t Total() const { return hpDamage + shieldDamage; }
  bool operator==(const AttackResult&) const = default;
};

// One fighter's stats, the hits it takes and the influences on it.
class CharacterIdentity : public Behaviour {
  OBJECT(CharacterIdentity, Behaviour);

  // The bonuses are percentages.
  void Init(const CharacterInstanceModel& hero, int slot, bool ally, int guildBonus, int adventureGroupBonus,
            const std::optional<TempleListModel>& temples, int towerBonus);

  bool IsAlive() const { return HP > 0; }
  bool IsAlly() const { return isAlly; }
  int SlotIndex() const { return slotIndex; }
  bool IsStun() const { return isStun; }
  bool IsCharm() const { return isCharm; }
  bool IsFearless() const { return isFearless; }
  bool IsReflect() const { return isReflect; }
  bool IsTaunt() const { return isTaunt; }

  int64_t SPREClamped() const { return Clamped(SPRE); }
  int64_t PATKClamped() const { return Clamped(PATK); }
  int64_t PDEFClamped() const { return Clamped(PDEF); }
  int64_t MATKClamped() const { return Clamped(MATK); }
  int64_t MDEFClamped() const { return Clamped(MDEF); }
  int64_t CRIClamped() const { return Clamped(CRI); }
  int64_t FLEEClamped() const { return Clamped(FLEE); }
  int64_t HITKBuffDebuffApplied() const { return Clamped(HIT); }
  // The stat that a buff of this kind changes.
  int64_t& Stat(BuffType type);

  AttackResult ReceivePhysicalAttack(int64_t damage) { return ReceiveAttack(damage, PDEFClamped()); }
  AttackResult ReceiveMagicalAttack(int64_t damage) { return ReceiveAttack(damage, MDEFClamped()); }
  // Shield first, then HP, with no defence.
  AttackResult ReceiveReflectAttack(int64_t damage);
  void ReceiveHeal(int64_t amount);
  void ReceivePhysicalDOT(DOTType type, int64_t damage, float duration);
  void ReceiveMagicalDOT(DOTType type, int64_t damage, float duration);
  void RecieveBuff(BuffType type, int64_t power, float duration);
  void ReceiveBless(BlessType type, int64_t power, float duration);
  void ReceiveCC(CCType type, float duration);
  // Ends the buffs; debuffs and blesses stay.
  void ResetBuff();

  // Numbers that float up from the fighter.
  void ShowNumber(int64_t value, bool isHeal, bool isShield);
  void ShowDamage(const AttackResult& taken);

  std::string CharacterId;
  int Level = 0;
  int64_t MaxHP = 0, AdditionalHP = 0, HP = 0, HPRE = 0, SPRE = 0;
  int64_t PATK = 0, PDEF = 0, MATK = 0, MDEF = 0, CRI = 0, FLEE = 0, HIT = 0;
  bool IsPATKCharacter = false;
  bool IsClearing = false;  // Its side has won.
  std::array<int, 3> SkillLevel{};
  std::vector<SkillInfluence> SkillInfluenceList;
  int SkillInfluenceChangeCount = 0;

  // The other behaviours of the same node.
  Ref<CharacterAction> characterAction;
  Ref<CharacterAnimation> characterAnimation;
  Ref<CharacterSound> characterSound;

 protected:
  void OnCreate() override;

 private:
  static int64_t Clamped(int64_t stat) { return static_cast<int64_t>(std::max(static_cast<float>(stat), 0.f)); }

  void FixedUpdate() override;
  AttackResult ReceiveAttack(int64_t damage, int64_t defence);
  void ReceiveDOT(DOTType type, int64_t damage, int64_t defence, float duration);
  void AddInfluence(SkillInfluence influence);
  void ShowStatuses();
  bool HasInfluence(auto SkillInfluence::*kind, auto wanted) const;

  int slotIndex = -1;
  bool isAlly = false;
  bool isStun = false, isCharm = false, isFearless = false, isReflect = false, isTaunt = false;

  Ref<Node> effectParent, stunEffect, charmEffect, shieldEffect, reflectEffect, fearlessEffect, tauntEffect;
  std::vector<Ref<Node>> dotEffectList;  // Fire, ice, poison, curse.
};

// An entry can turn null at any time, since a skill in flight may outlast the wave that it was aimed at.
using FighterList = std::vector<Ref<CharacterIdentity>>;

}  // namespace lk
