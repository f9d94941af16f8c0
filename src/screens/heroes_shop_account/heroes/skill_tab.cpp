#include "core/balance/hero_growth.h"
#include "core/ui/button_behaviours.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/hero_rules.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_info.h"

namespace lk {

BIND(UIPopupCharacterInfo, skillInfoList, skillBlinkList, autoSkillUpgradeButton, OnSkillUpgradeButtonClicked,
     On5SkillUpgradeButtonClicked, On10SkillUpgradeButtonClicked, OnSkillInfoButtonClicked,
     OnSkillAutoUpgradeButtonClicked);

void UIPopupCharacterInfo::RefreshSkillTab(const CharacterInstanceModel& hero) {
  autoSkillUpgradeButton->interactable = IsAvailableUpgradeSkill(hero);
  for (int i = 0; i < kSkillCount; ++i) {
    UISkillInfo& row = *skillInfoList.at(i);
    row.Show(hero, i);
    const int level = hero.SkillGrowthInfo[i];
    const bool isAtTop = level >= LastHeroLevel(Gateway().Setting.MaxLevel);
    const int price = isAtTop ? 0 : PriceOfSkill(level, 1);
    row.RequiresGold->SetText(isAtTop ? "-" : ToString(price));
    row.SkillUpgradeButton->interactable =
        !isAtTop && level < hero.CharacterLevel() && Gateway().Inventory.Gold >= price;
  }
}

void UIPopupCharacterInfo::OnSkillUpgradeButtonClicked(int skillNumber) {
  Lobby().SkillUpgrade(currentCharacterId, skillNumber, 1);
}

void UIPopupCharacterInfo::On5SkillUpgradeButtonClicked(int skillNumber) {
  Lobby().SkillUpgrade(currentCharacterId, skillNumber, 5);
}

void UIPopupCharacterInfo::On10SkillUpgradeButtonClicked(int skillNumber) {
  Lobby().SkillUpgrade(currentCharacterId, skillNumber, 10);
}

void UIPopupCharacterInfo::OnSkillInfoButtonClicked(int skillNumber) {
  if (const HeroPtr hero = Hero()) Lobby().ShowToast(SkillDescription(*hero, skillNumber), true);
}

void UIPopupCharacterInfo::OnSkillAutoUpgradeButtonClicked() {
  const HeroPtr hero = Hero();
  if (!hero) return;
  const int total = PlanSkillUpgrades(*hero, Gateway().Inventory.Gold).Gold;
  UIManager::Instance()->ShowAlert(
      UiText("message_confirm_gold_use", ToString(total, "#,##0")),
      [id = currentCharacterId] { Lobby().AutoSkillUpgrade(id); }, [] {});
}

void UIPopupCharacterInfo::RefreshWithEffect(int skilId, bool isAutoUpgrade) {
  Refresh();
  ShowUpgradeEffect(UpgradeType::SKILL_UP, 0);
  if (!isAutoUpgrade) skillBlinkList.at(skilId - 1)->Pulse(false);
}

}  // namespace lk
