/*
 * Fills two popups: one pages through the benefits of the summon levels, the other lists the
 * heroes of a summon table with their chances. The level popup keeps its page in
 * currentSummonLevel, which TurnTo clamps before Refresh redraws the text and arrows. The rates
 * popup sorts the table, works out each share from the total weight and adds up the weights by
 * star for the labels.
 */
#include "screens/heroes_shop_account/summons/summon_info.h"

#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"

namespace lk {
namespace {

// Levels 1 to 3 get the short text, 4 and 5 the one with tickets, and 6 upwards one more line.
constexpr int kFirstLevelWithTickets = 4, kFirstLevelWithLateBenefit = 6;

std::string BenefitsOf(int level) {
  const SummonLevelBenefitModel& table = Gateway().SummonLevelBenefitInfo;
  // Level 1 is the first entry, so each column needs one for every level up to kMaxSummonLevel.
  const auto of = [&](const std::vector<int>& column) { return column.at(level - 1); };
  const int feathers = of(table.FeatherChargeSpeed), arena = of(table.ArenaCooltime);
  // Whole-number division: 180 gives 3, and 90 gives 1.
  const int mine = of(table.MineBattleCooltime), shopHours = of(table.ArenaTokenChopCooltime) / 60;
  if (level < kFirstLevelWithTickets) return UiText("desc_summon_level_benefit_1", feathers, arena, mine, shopHours);

  std::string text = UiText("desc_summon_level_benefit_2", of(table.DailySkipTicket), feathers, arena, mine, shopHours);
  if (level >= kFirstLevelWithLateBenefit) text += "\n" + UiText("desc_summon_level_benefit_3");
  return text + "\n\n" + UiText("desc_summon_level_benefit_4");
}

}  // namespace

// A hero missing from the catalog counts as one star, both in the sorting and in the sums by star.
int FirstStarOf(std::string_view characterId) {
  const HeroPtr hero = FindHero(Gateway().Catalog.CharacterList, characterId);
  return hero ? hero->CharacterStar() : 1;
}

BIND(UIPopupSummonLevelInfo, titleText, contentText, preButton, nextButton, OnPreButtonClicked, OnNextButtonClicked);

void UIPopupSummonLevelInfo::Open() {
  Base::Open();
  TurnTo(Gateway().User.SummonLevel);
}

void UIPopupSummonLevelInfo::TurnTo(int level) {
  // Keeps the page within the tables that BenefitsOf reads, whatever level is passed in.
  currentSummonLevel = std::clamp(level, 1, kMaxSummonLevel);
  Refresh();
}

void UIPopupSummonLevelInfo::Refresh() {
  titleText->SetText(UiText("title_summon_level_benefits", currentSummonLevel));
  contentText->SetText(BenefitsOf(currentSummonLevel));
  preButton->SetActive(currentSummonLevel > 1);
  nextButton->SetActive(currentSummonLevel < kMaxSummonLevel);
}

BIND(ListItemSummonRate, portrait, nameText, rateText);

void ListItemSummonRate::UpdateEntity(const std::string& characterId, int star, std::string rate) {
  portrait->Show(characterId, 0, 0, star);
  nameText->SetText(NameOf(characterId));
  rateText->SetText(std::move(rate));
}

BIND(UIPopupSummonRates, starRateList, listParentTransform, listItemSummonRatePrefab);

void UIPopupSummonRates::OpenWithValues(SummonTable table) {
  Base::Open();
  // Compares stars first and weights second, from high to low: star 3 with weight 10, star 3 with
  // 5, star 2 with 50. Equal pairs keep the table's order.
  const auto rarity = [](const SummonOddsModel& odds) { return std::pair(FirstStarOf(odds.CharacterId), odds.Weight); };
  std::stable_sort(table.begin(), table.end(), [&](const auto& a, const auto& b) { return rarity(a) > rarity(b); });
  // The total is at least 1, so an empty table does not divide by zero. A weight of 5 out of 200
  // gives 2.50%.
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
  // Labels start at one star. A star that no hero in the table has is created in the map with
  // weight 0 and shows 0.00%.
  for (int star = 1; const Ref<Text>& label : starRateList) label->SetText(percent(weightByStar[star++]));
}

}  // namespace lk
