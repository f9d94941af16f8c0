/*
 * Shows one summon level's benefits at a time. Open starts at the user's own level, and every page
 * turn goes through TurnTo, which clamps the level before Refresh builds the text.
 */
#include "screens/heroes_shop_account/summons/ui_popup_summon_level_info.h"

#include "lobby/flow.h"

namespace lk {
namespace {

constexpr int kFirstLevelWithTickets = 4, kFirstLevelWithLateBenefit = 6;

// Levels count from one and table rows from zero, so level 5 reads index 4. Each column needs a
// row for every level that can be shown, since at() throws beyond the end.
std::string BenefitsOf(int level) {
  const SummonLevelBenefitModel& table = Gateway().SummonLevelBenefitInfo;
  const auto of = [&](const std::vector<int>& column) { return column.at(level - 1); };
  const int feathers = of(table.FeatherChargeSpeed), arena = of(table.ArenaCooltime);
  // Whole division drops the remainder: 150 becomes 2.
  const int mine = of(table.MineBattleCooltime), shopHours = of(table.ArenaTokenChopCooltime) / 60;
  // Returns before DailySkipTicket is read, as the text for low levels has no place for it.
  if (level < kFirstLevelWithTickets) return UiText("desc_summon_level_benefit_1", feathers, arena, mine, shopHours);

  std::string text = UiText("desc_summon_level_benefit_2", of(table.DailySkipTicket), feathers, arena, mine, shopHours);
  if (level >= kFirstLevelWithLateBenefit) text += "\n" + UiText("desc_summon_level_benefit_3");
  return text + "\n\n" + UiText("desc_summon_level_benefit_4");
}

}  // namespace

BIND(UIPopupSummonLevelInfo, titleText, contentText, preButton, nextButton, OnPreButtonClicked, OnNextButtonClicked);

void UIPopupSummonLevelInfo::Open() {
  Base::Open();
  TurnTo(Gateway().User.SummonLevel);
}

void UIPopupSummonLevelInfo::TurnTo(int level) {
  // Keeps the table lookups in range: a user level of 0 opens at page 1.
  currentSummonLevel = std::clamp(level, 1, kMaxSummonLevel);
  Refresh();
}

void UIPopupSummonLevelInfo::Refresh() {
  titleText->SetText(UiText("title_summon_level_benefits", currentSummonLevel));
  contentText->SetText(BenefitsOf(currentSummonLevel));
  preButton->SetActive(currentSummonLevel > 1);
  nextButton->SetActive(currentSummonLevel < kMaxSummonLevel);
}

}  // namespace lk
