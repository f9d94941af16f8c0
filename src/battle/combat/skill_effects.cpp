// What a skill does when it lands. All of it is exact single-precision and 64-bit arithmetic: keep the order of the
// operations, or recorded battles play out differently.

#include "battle/combat/character_action.h"
#include "battle/combat/ingame_controller.h"
#include "battle/combat/prop_animated.h"
#include "battle/combat/skill_kind.h"
#include "battle/setup/battle_model.h"

namespace lk {
namespace {

using enum SkillKind::Effect;

// Also the answer for a type that SkillKind does not know, and for a support skill aimed at a
// prop.
constexpr SkillResult kMissed{.isHit = false};
constexpr float kLongestCharm = 6;

// Rounds down, in single precision: 0.25 of 130 is 32.5 and gives 32. Wholes above 16,777,216 can
// lose their last digits in the conversion to float.
int64_t Share(float factor, int64_t whole) {
  return static_cast<int64_t>(std::floor(factor * static_cast<float>(whole)));
}

// Equals lead / (500 + lead): a lead of 1 gives about 0.2%, 500 gives 50% and 1000 about 67%. The
// lower bound keeps the division valid and leaves even the most accurate user a small chance to
// miss.
float MissChance(const CharacterIdentity& user, const CharacterIdentity& receiver) {
  const float lead = std::clamp(static_cast<float>(receiver.FLEEClamped() - user.HITKBuffDebuffApplied()), 1.f, 1000.f);
  return 1 / (500 / lead + 1);
}

// With equal levels, 200 CRI give 200 * 0.05 * 0.01 = 0.1, so 10%; a user of twice the receiver's
// level gets 20%. Nothing caps the result here.
float CriticalChance(const CharacterIdentity& user, const CharacterIdentity& receiver) {
  return static_cast<float>(user.CRIClamped()) * 0.05f * 0.01f *
         (static_cast<float>(user.Level) / static_cast<float>(receiver.Level));
}

void CharmAndReset(const SkillInfoModel& skill, CharacterIdentity& receiver) {
  // A charm of 10 seconds is cut to 6; a shorter one keeps its own length.
  if (skill.IsCharm) receiver.ReceiveCC(CCType::CHARM, std::min(skill.Duration, kLongestCharm));
  if (skill.IsResetSP) receiver.characterAction->ResetSkillPoint();
}

// The user's kind picks the physical or the magical path. For a reflected effect, user and victim
// are the same fighter.
void AfflictWith(const CharacterIdentity& user, CharacterIdentity& victim, DOTType type, int64_t damage, float time) {
  user.IsPATKCharacter ? victim.ReceivePhysicalDOT(type, damage, time) : victim.ReceiveMagicalDOT(type, damage, time);
}

// The percentage that the fighter sends back, if it reflects.
std::optional<int64_t> ReflectedPercent(const CharacterIdentity& fighter) {
  if (!fighter.IsReflect()) return std::nullopt;
  // The first reflecting influence in the list counts alone; several do not add up.
  const auto found = std::ranges::find(fighter.SkillInfluenceList, BlessType::REFLECT, &SkillInfluence::BlessType);
  return found == fighter.SkillInfluenceList.end() ? std::nullopt : std::optional(found->Power);
}

// Power is used as it comes, with no miss and no critical. Only the heals report an amount.
SkillResult Support(const SkillKind& kind, const SkillInfoModel& skill, int64_t power, CharacterIdentity& receiver) {
  const float duration = skill.Duration;
  switch (kind.effect) {
    case Heal:
    case HealFearless:
      receiver.ReceiveHeal(power);
      // With a power of 200 and a factor of 0.25, the receiver heals 200 and gains 50 of the stat.
      if (kind.stat != BuffType::NONE) receiver.RecieveBuff(kind.stat, Share(skill.AdditionalFactor, power), duration);
      if (kind.effect == HealFearless) receiver.ReceiveBless(BlessType::FEARLESS, 0, duration);
      return {.isHeal = true, .amount = power};
    case Buff:
    case BuffPhysical:
    case BuffMagical:
      // Buff reaches every receiver. BuffPhysical passes over magical ones and BuffMagical over
      // physical ones, because the two sides of the comparison then differ.
      if (kind.effect == Buff || receiver.IsPATKCharacter == (kind.effect == BuffPhysical)) {
        receiver.RecieveBuff(kind.stat, power, duration);
      }
      break;
    case Shield: receiver.ReceiveBless(BlessType::SHIELD, power, duration); break;
    case Fearless:
      // Power counts as extra seconds for the blessing, but not for the ATK buff beside it: power
      // 3 and duration 5 give 8 seconds of FEARLESS and 160 ATK for 5 seconds.
      receiver.ReceiveBless(BlessType::FEARLESS, 0, duration + static_cast<float>(power));
      receiver.RecieveBuff(BuffType::ATK, 20 * power + 100, duration);
      break;
    case Reflect:
      // The factor is stored as a whole percentage, which ReflectedPercent reads back: 0.5 becomes
      // 50. Here too, power adds seconds.
      receiver.ReceiveBless(BlessType::REFLECT, static_cast<int64_t>(skill.AdditionalFactor * 100),
                            duration + static_cast<float>(power));
      break;
    case Taunt:
      receiver.ReceiveBless(BlessType::TAUNT, power, duration);
      receiver.RecieveBuff(BuffType::PDEF, power, duration);
      receiver.RecieveBuff(BuffType::MDEF, power, duration);
      break;
    default: break;
  }
  return {};
}

// The traits of props sort attacks by who deals them, or by their element.
enum class Trait { None, Physical, Magical, Fire, Ice, Poison, Curse };
using TraitTable = std::array<Trait, 6>;

// Trait indexes count from 1, so index 3 of this table resists fire.
constexpr TraitTable kBossResists{Trait::Magical, Trait::Physical, Trait::Fire,
                                  Trait::Ice,     Trait::Poison,   Trait::Curse};
// The two crystal tables belong together by position: index 1 is weak to physical attacks and
// resists magical ones. Change them in step.
constexpr TraitTable kCrystalWeakTo{Trait::Physical, Trait::Fire, Trait::Curse,
                                    Trait::Magical,  Trait::Ice,  Trait::Poison};
constexpr TraitTable kCrystalResists{Trait::Magical,  Trait::Ice,  Trait::Poison,
                                     Trait::Physical, Trait::Fire, Trait::Curse};

bool Matches(const TraitTable& table, int index, bool physical, DOTType element) {
  // Index 0, or one past the table, means no trait and matches nothing.
  switch (index >= 1 && index <= std::ssize(table) ? table[index - 1] : Trait::None) {
    case Trait::Physical: return physical;
    case Trait::Magical: return !physical;
    // Only the damage-over-time kinds carry an element; the others have DOTType::NONE and match no
    // element trait.
    case Trait::Fire: return element == DOTType::FIRE;
    case Trait::Ice: return element == DOTType::ICE;
    case Trait::Poison: return element == DOTType::POISON;
    case Trait::Curse: return element == DOTType::CURSE;
    case Trait::None: break;
  }
  return false;
}

// How much of an attack's power a prop takes, in percent.
int TakenPercent(const BattleModel& battle, bool isBoss, bool physical, DOTType element) {
  // A BossTraitPower of 30 leaves 70 percent.
  if (battle.IsGuildRaid && isBoss && Matches(kBossResists, battle.BossTraitIndex, physical, element)) {
    return 100 - battle.BossTraitPower;
  }
  if (battle.IsGuildArena && !isBoss) {
    if (Matches(kCrystalWeakTo, battle.EnemyCrystalTraitIndex, physical, element))
      return 100 + battle.EnemyCrystalPower;
    if (Matches(kCrystalResists, battle.EnemyCrystalTraitIndex, physical, element))
      return 100 - battle.EnemyCrystalPower;
  }
  return 100;
}

}  // namespace

int64_t CharacterAction::SkillPower(int slot) const {
  const CharacterIdentity& user = *characterIdentity;
  return GetSkillInfoModel(slot).Power(user.IsPATKCharacter ? user.PATKClamped() : user.MATKClamped(),
                                       user.SkillLevel[slot]);
}

SkillResult CharacterAction::ApplySkillEffect(int slot, CharacterIdentity& receiver) {
  CharacterIdentity& user = *characterIdentity;
  // Returns before the dice are touched, so a use by or on a fallen fighter draws no numbers.
  if (!user.IsAlive() || !receiver.IsAlive()) return {};
  const SkillInfoModel& skill = GetSkillInfoModel(slot);
  const int64_t power = SkillPower(slot);

  // Every kind draws both numbers, whether it needs them or not.
  Random& dice = IngameController::Instance()->RandomForMissCritical;
  // The miss number comes first; swapping the two draws would change how a seeded battle plays
  // out.
  const auto missRoll = static_cast<float>(dice.NextDouble());
  const auto criticalRoll = static_cast<float>(dice.NextDouble());

  const SkillKind* kind = SkillKind::Find(skill.Type);
  if (!kind) return kMissed;
  if (!kind->IsAttack()) return Support(*kind, skill, power, receiver);
  // A roll equal to the chance still misses, while a critical needs a chance strictly above its
  // roll, so a chance of 0 is never critical.
  if (kind->CanMiss() && MissChance(user, receiver) >= missRoll) return kMissed;
  const int64_t damage = CriticalChance(user, receiver) > criticalRoll ? power * 2 : power;

  // A stun skips the charm and the point reset of its skill row. So does a SureHit from a magical
  // user, while a physical one applies both. All of them go on to the attack below.
  if (kind->effect == Stun) {
    receiver.ReceiveCC(CCType::STUN, skill.Duration);
  } else if (kind->effect != SureHit || user.IsPATKCharacter) {
    CharmAndReset(skill, receiver);
  }

  // Returns before the direct attack, so the result reports no amount.
  if (kind->effect == OverTime) {
    AfflictWith(user, receiver, kind->dot, damage, skill.Duration);
    CheckReflectSkill(receiver, kind->dot, damage, skill.Duration);
    return {};
  }
  // Buffs are stripped, and stats lowered, before the attack is dealt.
  if (kind->effect == Attack && skill.IsResetBuff) receiver.ResetBuff();
  if (kind->effect == Debuff) {
    // A debuff takes at most what the stat has above 0, so it never raises a stat that is already below 0.
    const int64_t left = std::max<int64_t>(receiver.Stat(kind->stat), 0);
    // The share is taken from the power, not the damage, so a critical does not deepen the debuff.
    // With a factor of 0.5, a power of 300 and 100 left, the stat loses 100, not 150.
    receiver.RecieveBuff(kind->stat, -std::min(Share(skill.AdditionalFactor, power), left), skill.Duration);
  }

  const AttackResult dealt =
      user.IsPATKCharacter ? receiver.ReceivePhysicalAttack(damage) : receiver.ReceiveMagicalAttack(damage);
  CheckReflectSkill(receiver, dealt.hpDamage, dealt.shieldDamage);
  // A user felled by the reflected part of its own drain stays fallen: nothing revives a fighter.
  if (kind->effect == Drain && user.IsAlive()) user.ReceiveHeal(Share(skill.AdditionalFactor, dealt.Total()));
  return {.amount = dealt.hpDamage, .shieldAmount = dealt.shieldDamage};
}

void CharacterAction::CheckReflectSkill(CharacterIdentity& receiver, int64_t hpChange, int64_t shieldChange) {
  if (const auto percent = ReflectedPercent(receiver)) {
    // Multiplies before dividing, since 30 / 100 would be 0 in whole numbers: 30% of 70 HP and 50
    // shield damage sends back 36.
    characterIdentity->ShowDamage(characterIdentity->ReceiveReflectAttack(*percent * (hpChange + shieldChange) / 100));
  }
}

void CharacterAction::CheckReflectSkill(CharacterIdentity& receiver, DOTType type, int64_t damage, float duration) {
  if (const auto percent = ReflectedPercent(receiver)) {
    // The attacker suffers the same element for the same time: 25% of 200 is 50.
    AfflictWith(*characterIdentity, *characterIdentity, type, damage * *percent / 100, duration);
  }
}

// Draws no dice: against a prop nothing misses or is critical, and the seeded numbers stay
// untouched. Damage over time is multiplied by whole seconds, so 4.8 seconds count as 4.
SkillResult CharacterAction::ApplySkillEffect(int slot, Prop& receiver) {
  if (!characterIdentity->IsAlive() || !receiver.IsAlive()) return {};
  const SkillInfoModel& skill = GetSkillInfoModel(slot);
  const SkillKind* kind = SkillKind::Find(skill.Type);
  if (!kind || !kind->IsAttack()) return kMissed;

  // Being a PropAnimated is what makes a prop the boss here.
  const int percent = TakenPercent(IngameController::HandedOver(), receiver.As<PropAnimated>() != nullptr,
                                   characterIdentity->IsPATKCharacter, kind->dot);
  int64_t damage = SkillPower(slot) * percent / 100;
  // A prop carries no influences, so damage over time lands all at once.
  if (kind->effect == OverTime) damage *= static_cast<int64_t>(skill.Duration);
  return {.amount = receiver.ReceiveDamage(damage).hpDamage};
}

}  // namespace lk
