/*
 * Turns gear levels into tiers, and tiers into the ids and "+n" marks shown for a gear.
 */
#include "screens/heroes_shop_account/heroes/gear_ids.h"

#include <algorithm>
#include "lobby/flow.h"

namespace lk {
namespace {

// The first level of each tier, in rising order as the binary search in TierOf requires.
constexpr std::array kTierStarts = {0, 1, 3, 6, 10};
constexpr int kLastMarkedLevel = 14;

}  // namespace

std::string GearIdOf(const CharacterInstanceModel& hero, ItemSlotType slot) {
  const CharacterGrowthInfoModel* growth = Balance().GetCharacterGrowth(hero.CharacterId);
  return growth ? growth->GearId(slot) : "";
}

int GearsAtLevel(const CharacterInstanceModel& hero, int level) {
  const auto levels = hero.SlotInfo.Levels();
  return static_cast<int>(std::count(levels.begin(), levels.end(), level));
}

// Starting at the second entry keeps the result at 1 or more. Level 4 stops at 6, index 3, so it
// is tier 3; from level 10 on it is 5.
int TierOf(int level) {
  return static_cast<int>(std::upper_bound(kTierStarts.begin() + 1, kTierStarts.end(), level) - kTierStarts.begin());
}

std::string GetConvertedId(std::string_view basicItemId, int upgradeLevel) {
  return Format("{0}_0{1}", basicItemId, TierOf(upgradeLevel));
}

std::string GetEquipmentUpgradeValueInfo(int upgradeLevel) {
  // Level 5 is in tier 3, which starts at 3, so the mark is "+2"; level 3 gets none.
  const int step = upgradeLevel - kTierStarts[TierOf(upgradeLevel) - 1];
  return step >= 1 && upgradeLevel <= kLastMarkedLevel ? Format("+{0}", step) : "";
}

}  // namespace lk
