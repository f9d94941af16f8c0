/*
 * Fills one row for each skill of the shown hero and passes the presses on its buttons to the
 * lobby flow as upgrades of 1, 5 or 10 levels. Show keeps only the hero's id, which the handlers
 * read later, so it has to run before a press can mean anything. Rows and growth records count
 * skills from 0, while Pulse and the skill descriptions count them from 1.
 */
#include "core/balance/hero_growth.h"
#include "core/ui/blink_pulse.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/hero_list_rules.h"
#include "screens/heroes_shop_account/heroes/hero_tabs.h"
#include "screens/heroes_shop_account/heroes/skill_description.h"
#include "screens/heroes_shop_account/heroes/ui_skill_info.h"

namespace lk {

BIND(SkillTab, skillInfoList, skillBlinkList, autoSkillUpgradeButton, OnSkillUpgradeButtonClicked,
     On5SkillUpgradeButtonClicked, On10SkillUpgradeButtonClicked, OnSkillInfoButtonClicked,
     OnSkillAutoUpgradeButtonClicked);

void SkillTab::Show(const CharacterInstanceModel& hero) {
  heroId = hero.CharacterId;
  autoSkillUpgradeButton->interactable = IsAvailableUpgradeSkill(hero);
  for (int i = 0; i < kSkillCount; ++i) {
    UISkillInfo& row = *skillInfoList.at(i);
    row.Show(hero, i);
    const int level = hero.SkillGrowthInfo[i];
    const bool isAtTop = level >= LastHeroLevel(Gateway().Setting.MaxLevel);
    // At the top there is no next level to price, so PriceOfSkill is not asked. The 0 would pass
    // the gold test below, which is why isAtTop is tested there too.
    const int price = isAtTop ? 0 : PriceOfSkill(level, 1);
    row.RequiresGold->SetText(isAtTop ? "-" : AmountText(price));
    // A skill may not overtake its hero: with the hero at level 30, a skill at 29 can still rise
    // and one at 30 cannot, however much gold there is.
    row.SkillUpgradeButton->interactable =
        !isAtTop && level < hero.CharacterLevel() && Gateway().Inventory.Gold >= price;
  }
}

void SkillTab::Pulse(int skillNumber) { skillBlinkList.at(skillNumber - 1)->Pulse(false); }

void SkillTab::OnSkillUpgradeButtonClicked(int skillNumber) { Lobby().SkillUpgrade(heroId, skillNumber, 1); }

void SkillTab::On5SkillUpgradeButtonClicked(int skillNumber) { Lobby().SkillUpgrade(heroId, skillNumber, 5); }

void SkillTab::On10SkillUpgradeButtonClicked(int skillNumber) { Lobby().SkillUpgrade(heroId, skillNumber, 10); }

void SkillTab::OnSkillInfoButtonClicked(int skillNumber) {
  if (const HeroPtr hero = Gateway().Inventory.GetPurchasedCharacterInfo(heroId)) {
    Lobby().ShowToast(SkillDescription(*hero, skillNumber), true);
  }
}

void SkillTab::OnSkillAutoUpgradeButtonClicked() {
  const HeroPtr hero = Gateway().Inventory.GetPurchasedCharacterInfo(heroId);
  if (!hero) return;
  // The total is worked out for the question alone; the request sent after a yes carries only the
  // hero's id.
  const int total = PlanSkillUpgrades(*hero, Gateway().Inventory.Gold).Gold;
  // The id is copied into the callback, so the answer applies to the hero asked about even if the
  // tab shows another by then.
  UIManager::Instance()->ShowAlert(
      UiText("message_confirm_gold_use", ToString(total, "#,##0")), [id = heroId] { Lobby().AutoSkillUpgrade(id); },
      [] {});
}

}  // namespace lk
