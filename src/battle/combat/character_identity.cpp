/*
 * Keeps one fighter's HP, shield and stats, and turns what lands on it into changes of them.
 * Direct hits are softened by defence and taken at once from the shield, then from HP. Damage over
 * time, buffs, blesses and crowd control become entries in SkillInfluenceList, which FixedUpdate
 * advances and prunes. The status flags and effect nodes are derived from that list on each such
 * pass, so they follow a new entry with the next fixed step. Init must run before a fight, since
 * HP starts at 0, which counts as fallen.
 */
#include "battle/combat/character_identity.h"

#include "backend/server_network_manager.h"
#include "battle/combat/character_action.h"
#include "battle/combat/ingame_controller.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "battle/views/character_animation.h"
#include "battle/views/character_sound.h"
#include "engine/scene/bind.h"

namespace lk {
namespace {

// A brand-new player cannot lose the first battle: every blow on a hero starts from this.
constexpr int64_t kNewcomerDamage = 5;

bool IsNewcomer() { return Gateway().HasPlayer() && Gateway().User.Level == 1; }

// Each 100 points of defence add one more share to the divisor: 300 damage against 50 defence
// gives 300 / 1.5 = 200. Callers pass clamped defence, so the divisor stays at 1 or more and a
// debuff below zero cannot raise the damage.
float Softened(int64_t damage, int64_t defence) {
  return static_cast<float>(damage) / (static_cast<float>(defence) / 100 + 1);
}

}  // namespace

BIND(CharacterIdentity, effectParent, stunEffect, charmEffect, shieldEffect, reflectEffect, fearlessEffect, tauntEffect,
     dotEffectList);

void CharacterIdentity::OnCreate() {
  characterAction = node().Get<CharacterAction>();
  characterAnimation = node().Get<CharacterAnimation>();
  characterSound = node().Get<CharacterSound>();
  // The list is still empty and the flags are false, so this switches every status effect off.
  ShowStatuses();
}

void CharacterIdentity::Init(const CharacterInstanceModel& hero, int slot, bool ally, int guildBonus,
                             int adventureGroupBonus, const std::optional<TempleListModel>& temples, int towerBonus) {
  CharacterId = hero.CharacterId;
  slotIndex = slot;
  isAlly = ally;
  Level = hero.CharacterLevel();

  const auto raised = [&](StatType stat) {
    return hero.CurrentStatWithBuffs(stat, adventureGroupBonus + towerBonus, guildBonus, temples);
  };
  MaxHP = HP = raised(StatType::HP);
  PATK = raised(StatType::PATK);
  PDEF = raised(StatType::PDEF);
  MATK = raised(StatType::MATK);
  MDEF = raised(StatType::MDEF);
  AdditionalHP = 0;
  HPRE = hero.CurrentHPRE();
  SPRE = hero.CurrentSPRE();
  CRI = hero.CurrentCRI();
  FLEE = hero.CurrentFLEE();
  HIT = hero.CurrentHIT();

  const SkillGrowthInfoModel& skills = hero.SkillGrowthInfo;
  SkillLevel = {skills.Skill1Level, skills.Skill2Level, skills.Skill3Level};
  // Decides which stat an ATK buff changes in Stat, so it must follow the PATK assignment. A hero
  // with both attack stats counts as physical.
  IsPATKCharacter = PATK != 0;
  effectParent->scale = {ally ? -1.f : 1.f, 1};
}

// Hands out the raw field, which debuffs may push below zero; readers go through the clamped
// getters. NONE throws, so check the type first.
int64_t& CharacterIdentity::Stat(BuffType type) {
  switch (type) {
    case BuffType::SPRE: return SPRE;
    case BuffType::ATK: return IsPATKCharacter ? PATK : MATK;
    case BuffType::PDEF: return PDEF;
    case BuffType::MDEF: return MDEF;
    case BuffType::CRI: return CRI;
    case BuffType::FLEE: return FLEE;
    case BuffType::HIT: return HIT;
    case BuffType::NONE: break;
  }
  throw std::invalid_argument("CharacterIdentity.Stat: no stat is named");
}

AttackResult CharacterIdentity::ReceiveAttack(int64_t damage, int64_t defence) {
  // Swapped in before softening, so defence still lowers it. Reflected damage and damage over time
  // bypass this method and keep their own amounts.
  if (isAlly && IsNewcomer()) damage = kNewcomerDamage;
  return ReceiveReflectAttack(static_cast<int64_t>(Softened(damage, defence)));
}

// With 30 shield and 50 HP, a blow of 100 leaves both at 0 and returns 70 HP damage and 30 shield
// damage: the HP part includes what went beyond the remaining HP.
AttackResult CharacterIdentity::ReceiveReflectAttack(int64_t damage) {
  const int64_t absorbed = std::min(AdditionalHP, damage);
  AdditionalHP -= absorbed;
  HP = std::max<int64_t>(HP - (damage - absorbed), 0);
  return {damage - absorbed, absorbed};
}

void CharacterIdentity::ReceiveHeal(int64_t amount) { HP = std::min(MaxHP, HP + amount); }

void CharacterIdentity::ReceivePhysicalDOT(DOTType type, int64_t damage, float duration) {
  ReceiveDOT(type, damage, PDEFClamped(), duration);
}

void CharacterIdentity::ReceiveMagicalDOT(DOTType type, int64_t damage, float duration) {
  ReceiveDOT(type, damage, MDEFClamped(), duration);
}

void CharacterIdentity::ReceiveDOT(DOTType type, int64_t damage, int64_t defence, float duration) {
  // Defence is applied once, here, so later defence changes do not alter a running entry. 300
  // damage against 50 defence softens to 200 and is stored as 66.
  AddInfluence({type, static_cast<int64_t>(Softened(damage, defence) / 3), duration});
}

void CharacterIdentity::RecieveBuff(BuffType type, int64_t power, float duration) {
  AddInfluence({type, power, duration});
}

void CharacterIdentity::ReceiveBless(BlessType type, int64_t power, float duration) {
  AddInfluence({type, power, duration});
}

void CharacterIdentity::ReceiveCC(CCType type, float duration) {
  // Reads the flag from the last FixedUpdate, so a fearless bless blocks stuns only after the next
  // pass. Other crowd control still lands.
  if (type == CCType::STUN && isFearless) return;
  AddInfluence({type, duration});
}

void CharacterIdentity::AddInfluence(SkillInfluence influence) {
  // Started before the copy into the list, so whatever the start records in the entry is kept.
  influence.StartInfluence(*this);
  SkillInfluenceList.push_back(influence);
  ++SkillInfluenceChangeCount;
}

void CharacterIdentity::ResetBuff() {
  for (SkillInfluence& influence : SkillInfluenceList) {
    // Negative power marks a debuff, which stays. Stopped entries are not erased here, which
    // leaves the list to FixedUpdate's pruning.
    if (influence.BuffType != BuffType::NONE && influence.Power > 0) influence.StopInfluence(*this);
  }
  ++SkillInfluenceChangeCount;
}

void CharacterIdentity::FixedUpdate() {
  // Leaving early is enough: the pass that erases the last entry also clears the flags and effects
  // below.
  if (SkillInfluenceList.empty()) return;
  // Whoever falls to a tick during this pass keeps its statuses until the next step.
  const bool fallen = !IsAlive();
  for (SkillInfluence& influence : SkillInfluenceList) {
    fallen ? influence.StopInfluence(*this) : influence.UpdateInfluence(*this);
  }
  if (std::erase_if(SkillInfluenceList, [](const auto& influence) { return !influence.IsAlive(); })) {
    ++SkillInfluenceChangeCount;
  }

  // Recomputed after the erasure, so an expired entry no longer counts, while a second one of the
  // same kind keeps its flag up.
  isStun = HasInfluence(&SkillInfluence::CCType, CCType::STUN);
  isCharm = HasInfluence(&SkillInfluence::CCType, CCType::CHARM);
  isFearless = HasInfluence(&SkillInfluence::BlessType, BlessType::FEARLESS);
  isReflect = HasInfluence(&SkillInfluence::BlessType, BlessType::REFLECT);
  isTaunt = HasInfluence(&SkillInfluence::BlessType, BlessType::TAUNT);
  ShowStatuses();
}

bool CharacterIdentity::HasInfluence(auto SkillInfluence::*kind, auto wanted) const {
  return std::ranges::find(SkillInfluenceList, wanted, kind) != SkillInfluenceList.end();
}

void CharacterIdentity::ShowStatuses() {
  stunEffect->SetActive(isStun);
  charmEffect->SetActive(isCharm);
  shieldEffect->SetActive(HasInfluence(&SkillInfluence::BlessType, BlessType::SHIELD));
  reflectEffect->SetActive(isReflect);
  fearlessEffect->SetActive(isFearless);
  tauntEffect->SetActive(isTaunt);
  for (size_t i = 0; i < dotEffectList.size(); ++i) {
    // Index 0 shows the DOTType of value 1, so the bound nodes must stand in the enum's order.
    dotEffectList[i]->SetActive(HasInfluence(&SkillInfluence::DOTType, static_cast<DOTType>(i + 1)));
  }
}

void CharacterIdentity::ShowNumber(int64_t value, bool isHeal, bool isShield) {
  IngameController::Instance()->FloatingHUD().AddDamage(value, isHeal, isShield, node());
}

void CharacterIdentity::ShowDamage(const AttackResult& taken) {
  if (taken.shieldDamage != 0) ShowNumber(taken.shieldDamage, false, true);
  if (taken.hpDamage != 0) ShowNumber(taken.hpDamage, false, false);
}

}  // namespace lk
