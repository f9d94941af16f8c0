#pragma once

#include <span>
#include <string_view>

#include "battle/combat/skill_influence.h"

namespace lk {

// What the `Type` of a skill row stands for.
struct SkillKind {
  enum class Effect {
    // Aimed at the other side.
    Attack,
    Stun,
    Drain,
    SureHit,
    OverTime,
    Debuff,
    // Aimed at the user's own.
    Heal,
    HealFearless,
    Buff,
    BuffPhysical,
    BuffMagical,
    Shield,
    Fearless,
    Reflect,
    Taunt,
  };

  // Nothing for a text that names no kind.
  static const SkillKind* Find(std::string_view type);
  static std::span<const SkillKind> All();

  bool IsAttack() const { return effect <= Effect::Debuff; }
  bool CanMiss() const { return IsAttack() && effect != Effect::SureHit; }

  std::string_view type;
  Effect effect;
  BuffType stat = BuffType::NONE;
  DOTType dot = DOTType::NONE;
};

}  // namespace lk
