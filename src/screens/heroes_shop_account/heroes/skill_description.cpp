/*
 * Builds the text of one skill at the hero's own level and attack. SkillDescription finds the
 * skill, works out its power and adds the lines for target, resets and charm around the body.
 * SkillBody picks that body by the skill's type and range, and gives each wording its values in
 * the order its text expects.
 */
#include "screens/heroes_shop_account/heroes/skill_description.h"

#include <cmath>
#include "base/strings.h"
#include "lobby/flow.h"

namespace lk {
namespace {

std::string SkillBody(const SkillInfoModel& skill, int power) {
  const std::string& type = skill.Type;
  const auto text = [&](std::string_view kind, const auto&... values) {
    return UiText(Format("skill_desc_{0}_{1}", kind, skill.Range), values...);
  };
  const auto statAfter = [&](std::string_view kind) { return UiText("stat_" + ToLower(type.substr(kind.size()))); };
  // Rounds down: a factor of 0.25 on a power of 50 gives 12.
  const auto share = [&](int whole) { return static_cast<int>(std::floor(skill.AdditionalFactor * whole)); };
  const float duration = skill.Duration;

  if (Contains(type, "AttackDebuff")) {
    return text("AttackDebuff", power, duration, statAfter("AttackDebuff"), share(power));
  }
  if (Contains(type, "HealBuffFearless")) return text("HealBuffFearless", power, duration);
  if (Contains(type, "HealBuff")) return text("HealBuff", power, duration, statAfter("HealBuff"), share(power));
  if (Contains(type, "Buff")) return text("Buff", power, duration, statAfter("Buff"));
  // Here power lengthens the duration and also sets the percentage: 3 adds 3 to the duration and
  // gives 160.
  if (Contains(type, "Fearless")) return text(type, duration + power, power * 20 + 100, UiText("stat_atk"));
  if (Contains(type, "Reflect")) return text(type, duration + power, ToString(skill.AdditionalFactor * 100, "0.##"));
  if (Contains(type, "Taunt")) return text(type, duration, power, UiText("stat_pdef"), UiText("stat_mdef"));
  // A share of 100 turns the factor into a whole percentage: 0.25 gives 25.
  if (type == "AttackSuck") return text(type, power, share(100));
  return text(type, power, duration);
}

}  // namespace

std::string SkillDescription(const CharacterInstanceModel& hero, int skillNumber) {
  // Numbers 2 and 3 become indexes 1 and 2; others, 0 and negatives included, fall to index 0.
  const int index = skillNumber == 2 || skillNumber == 3 ? skillNumber - 1 : 0;
  const CharacterStatInfoModel* stats = Balance().GetCharacterStat(hero.CharacterId);
  const SkillInfoModel* skill = stats ? Balance().GetSkill(stats->SkillIds()[index]) : nullptr;
  // A missing stat record and a missing skill both end here, before the skill is read.
  if (!skill) throw std::out_of_range(Format("{0} has no skill {1}", hero.CharacterId, skillNumber));

  const int attack = hero.CurrentPATK() != 0 ? hero.CurrentPATK() : hero.CurrentMATK();
  std::string text = skill->Target == "Rearmost" ? UiText("skill_desc_Rearmost") : "";
  text += SkillBody(*skill, skill->Power(attack, hero.SkillGrowthInfo[index]));
  if (skill->IsResetSP) text += " " + UiText("skill_desc_ResetSP");
  if (skill->IsResetBuff) text += " " + UiText("skill_desc_ResetBuff");
  if (skill->IsCharm) text += UiText("skill_desc_Charm", skill->Duration);
  return text;
}

}  // namespace lk
