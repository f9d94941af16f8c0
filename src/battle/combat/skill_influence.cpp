/*
 * Runs one influence on its owner: the start adds its power to a stat or to the shield points,
 * each update ages it and deals the ticks that are due, and the stop takes back what was added.
 */
#include "battle/combat/skill_influence.h"

#include "battle/combat/character_identity.h"
#include "engine/scene/world.h"

namespace lk {
namespace {

constexpr float kSecondsPerTick = 0.333f;

void DealTick(CharacterIdentity& owner, int64_t power) {
  const AttackResult taken = owner.ReceiveReflectAttack(power);
  // A tick of no power still shows, as a 0 on the shield.
  if (power == 0) owner.ShowNumber(0, false, true);
  owner.ShowDamage(taken);
}

}  // namespace

const char* BuffName(BuffType type) {
  // The names follow the order of BuffType; keep the two in step.
  constexpr const char* kNames[] = {"NONE", "SPRE", "ATK", "PDEF", "MDEF", "CRI", "FLEE", "HIT"};
  return kNames[static_cast<int>(type)];
}

void SkillInfluence::StartInfluence(CharacterIdentity& owner) {
  passed = 0;
  isAlive = true;
  if (BlessType == BlessType::SHIELD) owner.AdditionalHP += Power;
  // A debuff has a negative Power: -50 lowers the stat here, and subtracting -50 in StopInfluence
  // restores it.
  if (BuffType != BuffType::NONE) owner.Stat(BuffType) += Power;
}

void SkillInfluence::UpdateInfluence(CharacterIdentity& owner) {
  if (!isAlive) return;
  passed += kFixedStep;
  // No return follows, so a tick that falls due on the last step still lands.
  if (passed > Duration || (BlessType == BlessType::SHIELD && owner.AdditionalHP == 0)) StopInfluence(owner);

  if (DOTType == DOTType::NONE) return;
  passedSinceDamage += kFixedStep;
  if (passedSinceDamage >= kSecondsPerTick) {
    passedSinceDamage = 0;
    DealTick(owner, Power);
  }
}

void SkillInfluence::StopInfluence(CharacterIdentity& owner) {
  if (!isAlive) return;
  isAlive = false;
  passed = Duration;
  // Part of the shield may be used up already: with 30 left of 100, this gives 0 and not -70.
  if (BlessType == BlessType::SHIELD) owner.AdditionalHP = std::max<int64_t>(owner.AdditionalHP - Power, 0);
  if (BuffType != BuffType::NONE) owner.Stat(BuffType) -= Power;
}

}  // namespace lk
