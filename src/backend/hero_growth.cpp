/*
 * Sends the calls that make a hero stronger and carries the accepted ones over to the cached
 * inventory. Gear, skill and star upgrades go through RequestMirrored, which repeats the change on
 * the cache and falls back to GetInventory when the mirror declines. Unlocking a hero and the two
 * automatic calls reload at once, since the request does not say what will be spent. UsePotion
 * picks between the two ways by whether the hero could gain a level. The cache is touched only in
 * the handlers of an answer, not when a request is sent.
 */
#include "core/balance/hero_growth.h"

#include <numeric>

#include "backend/server_network_manager.h"
#include "base/format.h"
#include "core/balance/balance_tables.h"

// The mirrors repeat an accepted upgrade on the cache. One that returns false has changed nothing, because the outcome
// cannot be worked out here, and a reload takes its place.
namespace lk {
namespace {

// UpgradeGear indexes this list with the number of the ItemSlotType, so the order here must stay
// that of the enum.
constexpr const char* kSlotNames[] = {"MainWeapon", "SubWeapon", "Costume", "Helmet", "Accessory", "Relic"};

bool MirrorGear(InventoryModel& inventory, const std::string& heroId, ItemSlotType slot, const std::string& gearId,
                int level) {
  const HeroPtr hero = inventory.GetPurchasedCharacterInfo(heroId);
  const auto price = PriceOfGear(gearId, level);
  if (!hero || !price) return false;
  const auto levels = hero->SlotInfo.Levels();
  // The sum starts at 1 to count the upgrade being made. With six slots, levels 2, 2, 2, 2, 2, 1
  // give 12, a multiple of six, so the rank is complete and the reload takes over; 2, 2, 2, 2, 1,
  // 1 give 11 and the mirror goes on.
  const bool completesRank = std::accumulate(levels.begin(), levels.end(), 1) % kGearSlotCount == 0;
  if (completesRank) return false;
  // Looks up all ingredients before the first write below, because a return of false halfway
  // through the deductions would leave the cache partly changed.
  for (const IngredientModel& needed : price->Ingredients) {
    if (!FindById(inventory.OwnedIngredientInfo.IngredientList, needed.Id)) return false;
  }

  // The level rises before the modifiers are loaded, so the load finds the new level in the slot.
  ++hero->SlotInfo[slot];
  hero->LoadGearModifiers(true);
  for (const IngredientModel& needed : price->Ingredients) inventory.OwnedIngredientInfo.Add(needed.Id, -needed.Count);
  inventory.Gold -= price->Gold;
  return true;
}

bool MirrorSkill(InventoryModel& inventory, const std::string& heroId, int skillNumber, int count) {
  const HeroPtr hero = inventory.GetPurchasedCharacterInfo(heroId);
  if (!hero) return false;
  // Skills 1 and 2 use entries 0 and 1, and any other number uses entry 2. The reference matters:
  // raising level below writes straight into the hero.
  int& level = hero->SkillGrowthInfo[skillNumber == 1 || skillNumber == 2 ? skillNumber - 1 : 2];
  // The price is asked for with the level before the upgrade, so this line must come before the
  // raise. At level 4 with a count of 3, the price is that of (4, 3) and the level becomes 7. A
  // negative count raises nothing.
  inventory.Gold -= PriceOfSkill(level, count);
  level += std::max(count, 0);
  return true;
}

bool MirrorStar(InventoryModel& inventory, const std::string& heroId) {
  const HeroPtr hero = inventory.GetPurchasedCharacterInfo(heroId);
  MemoryPieceModel* pieces = FindById(inventory.OwnedMemoryPieceInfo.MemoryPieceList, heroId);
  if (!hero || !pieces || hero->CharacterStar() >= kMaxStar) return false;
  // The star is raised first and the row of the star just reached gives the price: going from 3 to
  // 4 pays by row 4. From here on the hero has changed, so no later step may return false.
  const StarUpInfoModel& price = Balance().GetStarUpInfo(++hero->GrowthInfo.Star);
  pieces->Count -= price.MP;
  inventory.Gold -= price.GP;
  hero->GrowthInfo.SubStar = 0;  // ApplySubStars passes over heroes at the top star.
  inventory.ApplySubStars();
  return true;
}

// With C at 1000 and a hero at 940 experience, 60 more returns true and 59 returns false. A next
// level beyond the table also returns true, and that test comes first so that no row past the last
// is looked up.
bool ReachesNextLevel(const CharacterInstanceModel& hero, int64_t exp) {
  const int next = hero.CharacterLevel() + 1;
  return next > Balance().LevelCount() || exp >= Balance().GetLevelUpInfo(next).C - hero.CharacterExp();
}

}  // namespace

// The success callback runs straight after a mirror that worked, or at the end of the reload
// otherwise. The reload gets onFailure too, so the caller can hear of a failure although the
// upgrade itself was accepted. Everything is captured by value because the answer arrives after
// this call has returned.
void ServerNetworkManager::RequestMirrored(ServerFunction function, Json arguments, Callback<> onSuccess,
                                           FailureCallback onFailure, std::function<bool()> mirror) {
  RequestThen(std::move(function), std::move(arguments), onFailure, [=, this](const Answer&) {
    if (mirror()) return onSuccess();
    GetInventory(false, onSuccess, onFailure);
  });
}

void ServerNetworkManager::UnlockCharacter(const std::string& targetCharacterId, Callback<> onSuccess,
                                           FailureCallback onFailure) {
  RequestThen({"unlockCharacter", "UnlockCharacter", "Unlock Character Result", "." + targetCharacterId},
              {{"characterId", targetCharacterId}}, onFailure,
              [=, this](const Answer&) { GetInventory(false, onSuccess, onFailure); });
}

void ServerNetworkManager::UpgradeGear(const std::string& targetCharacterId, ItemSlotType itemSlotType,
                                       const std::string& itemId, int itemNextLevel, Callback<> onSuccess,
                                       FailureCallback onFailure) {
  // The enum counts slots from 0 and the backend from 1, so slot 0 is sent as "Slot1".
  const int slot = static_cast<int>(itemSlotType);
  const Json arguments{{"characterId", targetCharacterId},
                       {"itemSlotKey", Format("Slot{0}", slot + 1)},
                       {"itemId", itemId},
                       {"itemNextLevel", itemNextLevel}};
  // The backend gets the bare item id, while the price lookup in the mirror needs the "gear_"
  // prefix: item "12" is looked up as "gear_12".
  RequestMirrored(
      {"upgradeGear", "UpgradeGear", "Upgrade Gear Result", Format(".{0}.{1}", targetCharacterId, kSlotNames[slot])},
      arguments, onSuccess, onFailure,
      [=, this] { return MirrorGear(Inventory, targetCharacterId, itemSlotType, "gear_" + itemId, itemNextLevel); });
}

void ServerNetworkManager::UpgradeSkill(const std::string& targetCharacterId, int targetSkillNumber, int upgradeCount,
                                        Callback<> onSuccess, FailureCallback onFailure) {
  const Json arguments{{"characterId", targetCharacterId},
                       {"skillSlotId", Format("Skill{0}Level", targetSkillNumber)},
                       {"upgradeCount", upgradeCount}};
  RequestMirrored(ServerFunction("upgradeSkill", "UpgradeSkill", "Character's Skill Upgrade Result",
                                 Format(":{0}, Skill: {1}", targetCharacterId, targetSkillNumber))
                      .MissingLine("ServerNetworkManager.UpgradeSkill: No json result exits"),
                  arguments, onSuccess, onFailure,
                  [=, this] { return MirrorSkill(Inventory, targetCharacterId, targetSkillNumber, upgradeCount); });
}

void ServerNetworkManager::AutoUpgradeSkill(const std::string& targetCharacterId, Callback<> onSuccess,
                                            FailureCallback onFailure) {
  RequestThen(ServerFunction("autoUpgradeSkill", "AutoUpgradeSkill", "Character's Skill Auto Upgrade Result",
                             ":" + targetCharacterId)
                  .MissingLine("ServerNetworkManager.AutoUpgradeSkill: No json result exits"),
              {{"characterId", targetCharacterId}}, onFailure,
              [=, this](const Answer&) { GetInventory(true, onSuccess, onFailure); });
}

void ServerNetworkManager::UpgradeStar(const std::string& targetCharacterId, Callback<> onSuccess,
                                       FailureCallback onFailure) {
  RequestMirrored({"upgradeStar", "UpgradeStar", "Character's Star Upgrade Result", "." + targetCharacterId},
                  {{"characterId", targetCharacterId}}, onSuccess, onFailure,
                  [=, this] { return MirrorStar(Inventory, targetCharacterId); });
}

void ServerNetworkManager::UsePotion(const std::string& targetCharacterId, ExpPotionType usedPotionType, int count,
                                     Callback<bool> onSuccess, FailureCallback onFailure) {
  const std::string potionId = ExpPotionItemId(usedPotionType);
  const auto handle = [=, this](const Answer& answer) {
    // Keeps didGetExp from this answer for later, because a reload ends after the answer is gone
    // and its callback takes no arguments.
    const auto done = [onSuccess, didGetExp = answer.Get("didGetExp", false)] { onSuccess(didGetExp); };
    // No potion was used, so nothing changed; a count below 0 would otherwise add potions and take experience away.
    if (count <= 0) return done();
    const HeroPtr hero = Inventory.GetPurchasedCharacterInfo(targetCharacterId);
    // Widened before the multiplication: 100,000 potions worth 50,000 each make 5,000,000,000,
    // which does not fit in a 32-bit int.
    const int64_t exp = int64_t{count} * Catalog.ExpOfPotion(usedPotionType);
    // Without the hero, or the worth of the potion, there is nothing to mirror by.
    if (!hero || exp == 0) return GetInventory(false, done, onFailure);
    // A hero at its cap drinks nothing on the backend, so adding the experience here would show what was never given.
    const bool isCapped = ExpRoom(hero->GrowthInfo, User.Level) == 0;
    // A gained level changes more than the experience, so that case is left to the reload. What
    // passes this line stays short of the next level, and the two changes below are enough.
    if (isCapped || ReachesNextLevel(*hero, exp)) return GetInventory(true, done, onFailure);
    Inventory.ExpPotion(usedPotionType) -= count;
    hero->GrowthInfo.Exp += static_cast<int>(exp);
    done();
  };
  RequestThen(
      {"usePotion", "UsePotion", "Character's Level Upgrade Result", Format(".{0}.{1}", targetCharacterId, potionId)},
      {{"characterId", targetCharacterId}, {"potionId", potionId}, {"usedCount", count}}, onFailure, handle);
}

void ServerNetworkManager::AutoUsePotion(const std::string& targetCharacterId, Callback<bool> onSuccess,
                                         FailureCallback onFailure) {
  RequestThen({"autoUsePotion", "AutoUsePotion", "Character's Level Auto Upgrade Result", "." + targetCharacterId},
              {{"characterId", targetCharacterId}}, onFailure, [=, this](const Answer& answer) {
                const auto done = [onSuccess, didGetExp = answer.Get("didGetExp", false)] { onSuccess(didGetExp); };
                GetInventory(true, done, onFailure);
              });
}

}  // namespace lk
