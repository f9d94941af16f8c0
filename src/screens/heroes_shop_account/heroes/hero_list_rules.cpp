/*
 * Decides which heroes are listed and whether a hero can be improved right now. Each check
 * compares the next step's price or limit with the gateway's inventory, and IsAvailableUpgrade
 * joins them into one answer. Nothing here spends or changes anything.
 */
#include "screens/heroes_shop_account/heroes/hero_list_rules.h"

#include "base/lists.h"
#include "core/balance/hero_growth.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/gear_ids.h"

namespace lk {

HeroList ListedHeroes() {
  const std::vector<std::string>& hidden = Gateway().HiddenCharacter.HiddenCharacterList;
  // A copy, so the erasing below leaves the catalog whole.
  HeroList heroes = Gateway().Catalog.CharacterList;
  std::erase_if(heroes, [&](const HeroPtr& hero) {
    // A hidden hero stays listed once the player owns them.
    return Holds(hidden, hero->CharacterId) && !Gateway().Inventory.GetPurchasedCharacterInfo(hero->CharacterId);
  });
  return heroes;
}

bool IsAvailableUpgradeEquipment(const CharacterInstanceModel& hero, ItemSlotType slot) {
  const int level = hero.SlotInfo[slot] + 1;
  // Tested first, so no price is looked up for a level the gear can't reach.
  if (!CanGearReach(hero, level, Gateway().Setting.MaxRank)) return false;
  const InventoryModel& inventory = Gateway().Inventory;
  const auto isOwned = [&](const IngredientModel& needed) {
    return inventory.OwnedIngredientInfo.CountOf(needed.Id) >= needed.Count;
  };
  const auto price = PriceOfGear(GearIdOf(hero, slot), level);
  // A missing price means no. With an empty ingredient list all_of is true, and the gold alone
  // decides.
  return price && inventory.Gold >= price->Gold &&
         std::all_of(price->Ingredients.begin(), price->Ingredients.end(), isOwned);
}

bool IsAvailableUpgradeAnyEquipment(const CharacterInstanceModel& hero) {
  for (int slot = 0; slot < kGearSlotCount; ++slot) {
    if (IsAvailableUpgradeEquipment(hero, static_cast<ItemSlotType>(slot))) return true;
  }
  return false;
}

bool IsAvailableUpgradeLevel(const CharacterInstanceModel& hero) {
  const InventoryModel& inventory = Gateway().Inventory;
  // A single potion of any size will do, provided the hero can still take experience.
  return ExpRoomOf(hero) > 0 &&
         (inventory.SmallExpPotion > 0 || inventory.NormalExpPotion > 0 || inventory.BigExpPotion > 0);
}

bool IsAvailableUpgradeSkill(const CharacterInstanceModel& hero) {
  // The plan is made with the gold in hand, so a cost above zero means at least one upgrade is
  // affordable.
  return PlanSkillUpgrades(hero, Gateway().Inventory.Gold).Gold > 0;
}

bool IsAvailableUpgradeStar(const CharacterInstanceModel& hero) {
  // Keeps the lookup below from asking for a star above the highest.
  if (hero.CharacterStar() >= kMaxStar) return false;
  const StarUpInfoModel& price = Balance().GetStarUpInfo(hero.CharacterStar() + 1);
  const InventoryModel& inventory = Gateway().Inventory;
  return inventory.OwnedMemoryPieceInfo.CountOf(hero.CharacterId) >= price.MP && inventory.Gold >= price.GP;
}

bool IsAvailableUpgrade(const CharacterInstanceModel& hero) {
  return IsAvailableUpgradeAnyEquipment(hero) || IsAvailableUpgradeLevel(hero) || IsAvailableUpgradeSkill(hero) ||
         IsAvailableUpgradeStar(hero);
}

// The player's own level goes into the limit, so the room can change without the hero changing.
int ExpRoomOf(const CharacterInstanceModel& hero) { return ExpRoom(hero.GrowthInfo, Gateway().User.Level); }

// The added experience must fit completely: with 500 left, 500 passes and 501 doesn't. The range
// check on the kind comes before the inventory is asked, so a value outside the potion types is
// simply refused.
bool IsAvailavePotionUseButton(ExpPotionType potionType, int useCount, int leftTotalExp, int addExp) {
  const int kind = static_cast<int>(potionType);
  if (leftTotalExp < addExp || kind < 0 || kind > static_cast<int>(ExpPotionType::BIG)) return false;
  return Gateway().Inventory.ExpPotion(potionType) >= useCount;
}

}  // namespace lk
