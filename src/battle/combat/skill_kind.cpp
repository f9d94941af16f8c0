/*
 * Maps the type text of a skill row to its effect, stat and element through one fixed table.
 */
#include "battle/combat/skill_kind.h"

#include <algorithm>

namespace lk {
namespace {

using enum SkillKind::Effect;

// Stat and element stay NONE where a row leaves them out. BuffATK, BuffPATK and BuffMATK share the
// stat ATK and differ in the effect, which decides who receives it. The place of an Effect in its
// enum, not the row order here, is what makes a kind an attack.
constexpr SkillKind kKinds[] = {
    {"Attack", Attack},
    {"AttackStun", Stun},
    {"AttackSuck", Drain},
    {"AttackMust", SureHit},
    {"AttackFire", OverTime, BuffType::NONE, DOTType::FIRE},
    {"AttackIce", OverTime, BuffType::NONE, DOTType::ICE},
    {"AttackPoison", OverTime, BuffType::NONE, DOTType::POISON},
    {"AttackCurse", OverTime, BuffType::NONE, DOTType::CURSE},
    {"AttackDebuffATK", Debuff, BuffType::ATK},
    {"AttackDebuffPDEF", Debuff, BuffType::PDEF},
    {"AttackDebuffMDEF", Debuff, BuffType::MDEF},
    {"AttackDebuffSPRE", Debuff, BuffType::SPRE},
    {"AttackDebuffCRI", Debuff, BuffType::CRI},
    {"AttackDebuffFLEE", Debuff, BuffType::FLEE},
    {"AttackDebuffHIT", Debuff, BuffType::HIT},
    {"Heal", Heal},
    {"HealBuffPDEF", Heal, BuffType::PDEF},
    {"HealBuffMDEF", Heal, BuffType::MDEF},
    {"HealBuffSPRE", Heal, BuffType::SPRE},
    {"HealBuffFearless", HealFearless},
    {"BuffATK", Buff, BuffType::ATK},
    {"BuffPATK", BuffPhysical, BuffType::ATK},
    {"BuffMATK", BuffMagical, BuffType::ATK},
    {"BuffPDEF", Buff, BuffType::PDEF},
    {"BuffMDEF", Buff, BuffType::MDEF},
    {"BuffSPRE", Buff, BuffType::SPRE},
    {"BuffCRI", Buff, BuffType::CRI},
    {"BuffFLEE", Buff, BuffType::FLEE},
    {"BuffHIT", Buff, BuffType::HIT},
    {"Shield", Shield},
    {"Fearless", Fearless},
    {"Reflect", Reflect},
    {"Taunt", Taunt},
};

}  // namespace

std::span<const SkillKind> SkillKind::All() { return kKinds; }

// Compares the whole text, case included. The result points into the static table, so it stays
// valid and must not be freed.
const SkillKind* SkillKind::Find(std::string_view type) {
  const auto* found = std::ranges::find(kKinds, type, &SkillKind::type);
  return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace lk
