/*
 * Works out an upper bound on a team's damage, and the health of a side, from hero stats and the
 * skill tables. The constructor turns each attack skill into a Strike, with the damage of one use
 * and a rate of use; PropDamage and FighterDamage then multiply those by time through Total. The
 * strikes are fixed at construction, so a later load of the tables does not change an existing
 * ceiling.
 */
#include "core/balance/battle_ceiling.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "core/balance/balance_tables.h"
#include "core/balance/required_row.h"
#include "core/balance/rules_context.h"
#include "core/records/team.h"

namespace lk {
namespace {

// A full skill gauge runs the cooldowns this much faster.
constexpr double kFullGaugeCooldownRate = 1.5;
constexpr double kCriticalFactor = 2;
constexpr double kMostReceivers = kTeamSize;
// A tick of damage over time comes every third of a second, and its last may come after the time given.
constexpr double kSpareTicks = 1;
// No skill comes round more often than the battle's fixed step.
constexpr float kShortestCooldown = 0.02f;

bool IsAttack(const SkillInfoModel& skill) { return skill.Type.starts_with("Attack"); }

bool IsOverTime(const SkillInfoModel& skill) {
  for (const char* kind : {"AttackFire", "AttackIce", "AttackPoison", "AttackCurse"}) {
    if (skill.Type == kind) return true;
  }
  return false;
}

}  // namespace

// Tier 18 with a decrement of 5 takes 2 * 5 = 10 seconds off, leaving 50; up to tier 10 nothing is
// taken.
int RaidBattleSeconds(int bossTier, int timeDecrement) {
  const double decrements = bossTier <= 10 ? 0 : bossTier <= 15 ? 1 : bossTier <= 20 ? 2 : 2.5;
  return 60 - RoundToInt(decrements * timeDecrement);
}

BattleCeiling::BattleCeiling(const std::vector<CharacterInstanceModel>& team, int adventureGroupBuff, int guildBuff,
                             const CharacterInstanceModel::Temples& temples) {
  for (const CharacterInstanceModel& hero : team) {
    const auto raised = [&](StatType stat) {
      return hero.CurrentStatWithBuffs(stat, adventureGroupBuff, guildBuff, temples);
    };
    const auto attack = static_cast<int64_t>(std::max(raised(StatType::PATK), raised(StatType::MATK)) * kBuffHeadroom);
    const SkillGrowthInfoModel& growth = hero.SkillGrowthInfo;
    const std::array levels{growth.Skill1Level, growth.Skill2Level, growth.Skill3Level};
    const auto ids = RequiredRow(Balance().GetCharacterStat(hero.CharacterId), hero.CharacterId).SkillIds();
    for (size_t slot = 0; slot < ids.size(); ++slot) {
      const SkillInfoModel& skill = RequiredRow(Balance().GetSkill(ids[slot]), ids[slot]);
      if (!IsAttack(skill)) continue;
      const auto power = static_cast<double>(skill.Power(attack, levels[slot]));
      const double lasting = IsOverTime(skill) ? std::max(1.f, skill.Duration) : 1;
      const double receivers = std::clamp<double>(skill.Range, 1, kMostReceivers);
      // With power 100, a range of 1 and 5 seconds of poison, props take 500 and fighters 100 * 2
      // * 1 * (5 + 1) = 1200. A cooldown of 6 gives 1.5 / 6 = 0.25 uses a second.
      strikes_.push_back({.onProps = power * lasting,
                          .onFighters = power * kCriticalFactor * receivers * (lasting + kSpareTicks),
                          .usesPerSecond = kFullGaugeCooldownRate / std::max(skill.Cooldown, kShortestCooldown)});
    }
  }
}

double BattleCeiling::Total(const std::vector<Strike>& strikes, double Strike::*each, double seconds) {
  double total = 0;
  // One use is ready at the start: 60 seconds at 0.25 a second make 1 + 15 = 16 uses. Negative
  // time counts as none, which leaves that first use.
  for (const Strike& strike : strikes) total += strike.*each * (1 + std::max(seconds, 0.0) * strike.usesPerSecond);
  return total;
}

int64_t BattleCeiling::PropDamage(double seconds, int takenPercent) const {
  // The cap comes before the cast, as a double beyond the int64_t range has no defined conversion.
  return static_cast<int64_t>(
      std::min(Total(strikes_, &Strike::onProps, seconds) * std::max(takenPercent, 0) / 100, 0x1p62));
}

int64_t BattleCeiling::FighterDamage(double seconds) const {
  return static_cast<int64_t>(std::min(Total(strikes_, &Strike::onFighters, seconds), 0x1p62));
}

int64_t BattleCeiling::Health(const std::vector<CharacterInstanceModel>& side, int adventureGroupBuff, int guildBuff,
                              const CharacterInstanceModel::Temples& temples) {
  int64_t health = 0;
  for (const CharacterInstanceModel& hero : side) {
    health += hero.CurrentStatWithBuffs(StatType::HP, adventureGroupBuff, guildBuff, temples);
  }
  return health;
}

}  // namespace lk
