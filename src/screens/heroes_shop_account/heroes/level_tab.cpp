#include "core/ui/blink_pulse.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/hero_list_rules.h"
#include "screens/heroes_shop_account/heroes/hero_tabs.h"

namespace lk {

BIND(UIPotionInfo, potionName, potionDesc, potionCount, useButton, use5Button, use10Button);

void UIPotionInfo::Show(ExpPotionType type, int room) {
  const int exp = Gateway().Catalog.ExpOfPotion(type);
  const int owned = Gateway().Inventory.ExpPotion(type);
  potionName->SetText(EntityText(Format("item_001_0{0}", static_cast<int>(type) + 1)));
  if (exp > 0) potionDesc->SetText(UiText("desc_item_potion", exp));
  potionCount->SetText(Format("x{0}", owned));

  // Nothing goes in once the room is gone. A single potion may overflow; several must fit.
  const bool hasRoom = room > 0;
  useButton->interactable = hasRoom && IsAvailavePotionUseButton(type, 1, room, 0);
  use5Button->interactable = hasRoom && IsAvailavePotionUseButton(type, 5, room, 5 * exp);
  use10Button->interactable = hasRoom && IsAvailavePotionUseButton(type, 10, room, 10 * exp);
}

BIND(LevelTab, potionInfoList, expBlinkList, autoPotionUseButton, expSlider, expValueText, expLevelText,
     OnUsePotionButtonClicked, OnUse5PotionButtonClicked, OnUse10PotionButtonClicked,
     OnCharacterAutoUpgradeButtonClicker);

void LevelTab::Show(const CharacterInstanceModel& hero) {
  heroId = hero.CharacterId;
  const int room = ExpRoomOf(hero);
  for (int kind = 0; const Ref<UIPotionInfo>& row : potionInfoList) row->Show(static_cast<ExpPotionType>(kind++), room);
  autoPotionUseButton->interactable = IsAvailableUpgradeLevel(hero);
  expLevelText->SetText(LevelText(hero.CharacterLevel()));

  // The tables reach one level above the account's top one; a hero beyond them has no next level to show.
  if (hero.CharacterLevel() >= Balance().LevelCount()) {
    expValueText->SetText("MAX");
    expSlider->SetValue(1);
    return;
  }
  const int needed = Balance().GetLevelUpInfo(hero.CharacterLevel() + 1).C;
  // Also above the account's level, where an untouched text would still show the hero drawn before.
  expValueText->SetText(Format("{0}/{1}", hero.CharacterExp(), needed));
  expSlider->SetRatio(hero.CharacterExp(), needed);
}

void LevelTab::Pulse(ExpPotionType expPotionType) { expBlinkList.at(static_cast<int>(expPotionType))->Pulse(false); }

void LevelTab::OnUsePotionButtonClicked(ExpPotionType potionType) { Lobby().UsePotion(heroId, potionType, 1); }

void LevelTab::OnUse5PotionButtonClicked(ExpPotionType potionType) { Lobby().UsePotion(heroId, potionType, 5); }

void LevelTab::OnUse10PotionButtonClicked(ExpPotionType potionType) { Lobby().UsePotion(heroId, potionType, 10); }

void LevelTab::OnCharacterAutoUpgradeButtonClicker() { Lobby().AutoUsePotion(heroId); }

}  // namespace lk
