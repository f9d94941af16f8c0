/*
 * Draws one skill of a hero from the balance tables and the hero's own skill level. Each lookup
 * that fails ends the drawing there, so what was set before it stays.
 */
#include "screens/heroes_shop_account/heroes/ui_skill_info.h"

#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/skill_description.h"

namespace lk {

BIND(UISkillInfo, SKillIcon, SkillName, SkillLevel, SkillCoolTime, descriptionText, SkillSPInfo, RequiresGold,
     SkillUpgradeButton);

void UISkillInfo::Show(const CharacterInstanceModel& hero, int index) {
  const CharacterStatInfoModel* stats = Balance().GetCharacterStat(hero.CharacterId);
  if (!stats) return;
  const std::string id = stats->SkillIds().at(index);
  SKillIcon->SetSrc("Skills/" + id);
  SkillName->SetText(EntityText(id));
  SkillLevel->SetNumber(hero.SkillGrowthInfo[index]);

  const SkillInfoModel* skill = Balance().GetSkill(id);
  if (!skill) return;
  SkillCoolTime->SetText(Format("{0}s", skill->Cooldown));
  // Not every layout has a description. SkillDescription counts skills from 1, hence index + 1.
  if (descriptionText) descriptionText->SetText(SkillDescription(hero, index + 1));
  // Node n stands for a cost of n: a cost of 2 lights the second node alone, and 0 lights none.
  for (int cost = 1; const Ref<Node>& pips : SkillSPInfo) pips->SetActive(cost++ == skill->SP);
}

}  // namespace lk
