/*
 * Shows a hero's gear in one slot beside the same gear a level higher, along with the progress to
 * the next rank. Show remembers the hero's id and the slot, and the upgrade button later uses them
 * to open the upgrade popup.
 */
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/heroes/gear_ids.h"
#include "screens/heroes_shop_account/heroes/gear_views.h"
#include "screens/heroes_shop_account/heroes/hero_tabs.h"

namespace lk {

BIND(GearTab, currentEquipmentInfo, nextEquipmentInfo, currentEquipmentStatInfoList, nextEquipmentStatInfoList,
     itemNameText, rankProgressText, upgradeButton, rankPipList, OnItemUpgradeButtonClicked);

void GearTab::Show(const CharacterInstanceModel& hero, ItemSlotType slot) {
  heroId = hero.CharacterId;
  itemSlotType = slot;
  const int maxRank = Gateway().Setting.MaxRank;
  const std::string itemId = GearIdOf(hero, slot);
  const int level = hero.SlotInfo[slot];
  // At the highest level both sides show the same gear, and the equal levels switch the button off
  // below.
  const int next = level < maxRank ? level + 1 : level;
  itemNameText->SetText(EntityText(GetConvertedId(itemId, level)));
  currentEquipmentInfo->Show(itemId, level);
  LoadItemStatInfo(currentEquipmentStatInfoList, itemId, level);
  nextEquipmentInfo->Show(itemId, next);
  LoadItemStatInfo(nextEquipmentStatInfoList, itemId, next);
  upgradeButton->interactable = next > level;

  const int nextRank = std::min(hero.CharacterRank() + 1, maxRank);
  rankProgressText->SetText(UiText("hero_rank_progress", nextRank));
  // Only gears standing exactly at the next rank's level light a pip.
  ShowFirst(rankPipList, GearsAtLevel(hero, nextRank));
}

void GearTab::OnItemUpgradeButtonClicked() {
  // Looked up again by id, so the popup gets the hero's present level rather than the one drawn by
  // Show. A hero who isn't owned opens nothing.
  const HeroPtr hero = Gateway().Inventory.GetPurchasedCharacterInfo(heroId);
  if (!hero) return;
  Lobby().ShowItemUpgradeInfoPopup(heroId, GearIdOf(*hero, itemSlotType), itemSlotType,
                                   hero->SlotInfo[itemSlotType] + 1);
}

}  // namespace lk
