#include "screens/common/hero_filter.h"

#include <algorithm>
#include "backend/server_network_manager.h"
#include "core/managers/texts.h"
#include "engine/device/preferences.h"
#include "engine/ui/ui.h"

namespace lk {
namespace {

constexpr std::string_view kArrangeKey = "arrange_type";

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

BIND(HeroFilter, arrangeDropDown, change, OnAllButtonClicked, OnFrontButtonClicked, OnMidButtonClicked,
     OnRareButtonClicked, OnArrangeDropDown);

void HeroFilter::Load() {
  arrangeType = Preferences::GetInt(kArrangeKey, arrangeType);
  // The drop-down shows the nearest sort to a stored one that is none of its own, which is kept and sorts nothing.
  isLoading = true;
  arrangeDropDown->SetOptions({"Lv", UiText("stat_power"), UiText("stat_rank"), UiText("stat_star")});
  arrangeDropDown->SetValue(arrangeType);
  isLoading = false;
}

HeroList HeroFilter::Arrange(HeroList heroes) const {
  if (positionType >= 0) {
    std::erase_if(heroes, [&](const HeroPtr& hero) { return hero->SortOrderByPosition() != positionType; });
  }
  std::stable_sort(heroes.begin(), heroes.end(), [&](const HeroPtr& a, const HeroPtr& b) {
    return SortKey(*a, arrangeType) > SortKey(*b, arrangeType);
  });
  return heroes;
}

HeroList HeroFilter::ArrangeOwned() const {
  HeroList owned;
  for (const HeroPtr& listed : Gateway().Catalog.CharacterList) {
    if (HeroPtr hero = Gateway().Inventory.GetPurchasedCharacterInfo(listed->CharacterId)) owned.push_back(hero);
  }
  return Arrange(std::move(owned));
}

void HeroFilter::Choose(int position) {
  positionType = position;
  change.Fire();
}

void HeroFilter::OnArrangeDropDown(int id) {
  if (isLoading || id == arrangeType) return;
  arrangeType = id;
  Preferences::SetInt(kArrangeKey, id);
  change.Fire();
}

}  // namespace lk
