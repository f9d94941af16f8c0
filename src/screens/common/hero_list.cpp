/*
 * Gathers the heroes the player owns by walking the catalog and asking the inventory for each id,
 * then sorts them by a single number per hero. The chosen sort lives in the device's preferences
 * under one key, so whoever loads it gets the choice saved last.
 */
#include "screens/common/hero_list.h"

#include <algorithm>

#include "backend/server_network_manager.h"
#include "core/managers/texts.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

constexpr const char* kArrangeKey = "arrange_type";

int SortKey(const CharacterInstanceModel& hero, int arrangeType) {
  switch (arrangeType) {
    case 0: return hero.CharacterLevel();
    case 1: return hero.CurrentPower();
    case 2: return hero.CharacterRank();
    case 3: return hero.CharacterStar();
    default: return 0;
  }
}

}  // namespace

HeroList ArrangedHeroes(int positionType, int arrangeType) {
  HeroList heroes;
  for (const auto& listed : Gateway().Catalog.CharacterList) {
    const HeroPtr hero = Gateway().Inventory.GetPurchasedCharacterInfo(listed->CharacterId);
    if (hero && (positionType == -1 || hero->SortOrderByPosition() == positionType)) heroes.push_back(hero);
  }
  // Comparing with greater-than puts the highest first: levels 5, 9, 5 become 9, 5, 5.
  std::stable_sort(heroes.begin(), heroes.end(), [&](const HeroPtr& a, const HeroPtr& b) {
    return SortKey(*a, arrangeType) > SortKey(*b, arrangeType);
  });
  return heroes;
}

std::vector<std::string> ArrangeOptions() {
  // A name's index is the number that SortKey switches on, so the two must change together.
  return {"Lv", UiText("stat_power"), UiText("stat_rank"), UiText("stat_star")};
}

int LoadArrangeType(int fallback) { return Preferences::GetInt(kArrangeKey, fallback); }

void SaveArrangeType(int arrangeType) { Preferences::SetInt(kArrangeKey, arrangeType); }

}  // namespace lk
