/*
 * Turns a table of summon weights into percentages, one row for each entry and one label for each
 * star. OpenWithValues sorts its own copy of the table, then fills the rows and sums the weights
 * by star in a single pass.
 */
#include "screens/heroes_shop_account/summons/ui_popup_summon_rates.h"

#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/summons/first_star.h"

namespace lk {

BIND(ListItemSummonRate, portrait, nameText, rateText);

void ListItemSummonRate::UpdateEntity(const std::string& characterId, int star, std::string rate) {
  portrait->Show(characterId, 0, 0, star);
  nameText->SetText(NameOf(characterId));
  rateText->SetText(std::move(rate));
}

BIND(UIPopupSummonRates, starRateList, listParentTransform, listItemSummonRatePrefab);

void UIPopupSummonRates::OpenWithValues(SummonTable table) {
  Base::Open();
  const auto rarity = [](const SummonOddsModel& odds) { return std::pair(FirstStarOf(odds.CharacterId), odds.Weight); };
  // Pairs compare by star first and by weight within a star. Full ties keep the table's order.
  std::stable_sort(table.begin(), table.end(), [&](const auto& a, const auto& b) { return rarity(a) > rarity(b); });
  // The floor of one avoids dividing by zero for an empty table. A weight of 150 in a total of
  // 10000 reads 1.50%.
  const auto percent = [total = std::max(1, TotalWeight(table))](int weight) {
    return Format("{0:F2}%", 100.0 * weight / total);
  };

  std::map<int, int> weightByStar;
  listParentTransform->Clear();
  for (const SummonOddsModel& odds : table) {
    const int star = FirstStarOf(odds.CharacterId);
    weightByStar[star] += odds.Weight;
    listParentTransform->Add(listItemSummonRatePrefab).UpdateEntity(odds.CharacterId, star, percent(odds.Weight));
  }
  // Labels run upwards from one star. A star absent from the table is created in the map with
  // weight 0 and reads 0.00%.
  for (int star = 1; const Ref<Text>& label : starRateList) label->SetText(percent(weightByStar[star++]));
}

}  // namespace lk
