/*
 * Fills the result popup of a won dungeon floor from a stored DungeonOutcome and offers the same
 * floor again. Opening stores the outcome and refreshes; the refresh prices the retry, rebuilds
 * the reward cells and, with the auto toggle on, starts a countdown. The button and the countdown
 * both start the floor through OnRetryButtonClicked. While the toggle is on, both buttons are off
 * and Close does nothing.
 */
#include "screens/modes_guild/dungeons/ui_popup_dungeon_reward_result.h"

#include "lobby/flow.h"
#include "screens/modes_guild/dungeons/dungeon_cells.h"
#include "screens/modes_guild/dungeons/floor_facts.h"

namespace lk {
namespace {

constexpr float kRetrySeconds = 3, kPopSeconds = 0.35f, kPopDelay = 0.12f;
// The first level-ups fall into the tutorial, which they would interrupt.
constexpr int kLastSilentLevel = 2;

std::vector<CountedItemModel> RewardsOf(const DungeonOutcome& outcome) {
  std::vector<CountedItemModel> rewards{{"gem", outcome.rewardGem},
                                        {"gold", outcome.rewardGold},
                                        {"potion_big", outcome.rewardBigPotion},
                                        {"potion_normal", outcome.rewardNormalPotion},
                                        {"potion_small", outcome.rewardSmallPotion}};
  // Only the five counted rewards are filtered. Ingredients and memory pieces are appended
  // afterwards as they come, so 5 gems, no gold, no potions and one ingredient give two entries.
  std::erase_if(rewards, [](const CountedItemModel& reward) { return reward.Count <= 0; });
  for (const auto& items : {outcome.rewardIngredients.IngredientList, outcome.rewardMemoryPieces.MemoryPieceList}) {
    rewards.insert(rewards.end(), items.begin(), items.end());
  }
  return rewards;
}

Routine PopIn(Widget* cell, float delay) {
  // Zero scale comes before the wait, so that the cell stays unseen until its turn.
  cell->scale = {0, 0};
  co_await Seconds(delay);
  co_await Tween(kPopSeconds, Ease::OutBack, [cell](float t) { cell->scale = {t, t}; });
}

}  // namespace

BIND(UIPopupDungeonRewardResult, scenery, rewardItemListParentTransform, autoRetryObject, listItemRewardItemPrefab,
     resultText, retryCostText, featherText, retryButton, exitButton, autoRetryToggle, OnRetryButtonClicked,
     OnAutoRetryToggle);

void UIPopupDungeonRewardResult::OpenWithValues(const DungeonOutcome& outcome) {
  Base::Open();
  outcome_ = outcome;
  // Has to precede Refresh, which may call AutoRetry, and that does nothing while the flag is set.
  isRetrying = false;
  scenery->SetSrc(SceneryOf(outcome.floor));
  resultText->SetText(UiText("title_result_win"));
  SoundManager::PlayEffect("Reward");
  Refresh();
}

void UIPopupDungeonRewardResult::Refresh() {
  // What the backend charges: a special floor's own row, a hard floor's surcharge, so that a retry it refuses is off.
  requiredFeathers = outcome_.floor.FeatherCost(1);
  retryCostText->SetNumber(requiredFeathers);
  featherText->SetText(Format("{0}/{1}", Gateway().Inventory.Feather, Gateway().Inventory.MaxFeather));
  autoRetryObject->SetActive(outcome_.floor.IsNormal());
  // Off a normal floor the toggle is hidden and off whatever the saved option says; otherwise it
  // would lock the buttons with no way to release them.
  autoRetryToggle->SetOn(outcome_.floor.IsNormal() && Options().IsAutoRetry);
  RefreshButtons();

  rewardItemListParentTransform->Clear();
  float delay = 0;
  for (const auto& [id, count] : RewardsOf(outcome_)) {
    auto& cell = rewardItemListParentTransform->Add(listItemRewardItemPrefab);
    cell.UpdateEntity(id, count, false, false);
    // The sum is taken before it is passed, so the cells start after 0.12, 0.24, 0.36 seconds and
    // so on.
    cell.Start(PopIn(&cell, delay += kPopDelay));
  }
  if (autoRetryToggle->IsOn()) AutoRetry();
}

bool UIPopupDungeonRewardResult::HasFeathers() const { return Gateway().Inventory.Feather >= requiredFeathers; }

void UIPopupDungeonRewardResult::RefreshButtons() {
  exitButton->interactable = !autoRetryToggle->IsOn();
  retryButton->interactable = !autoRetryToggle->IsOn() && HasFeathers();
}

void UIPopupDungeonRewardResult::AutoRetry() {
  // Refresh can run again during a countdown; the flag keeps a second one from starting.
  if (!isRetrying) Start(RetryAfterWait());
}

Routine UIPopupDungeonRewardResult::RetryAfterWait() {
  isRetrying = true;
  co_await Seconds(kRetrySeconds);
  isRetrying = false;
  // Feathers are counted after the wait, so a change of stock during it is taken into account.
  if (HasFeathers()) co_return OnRetryButtonClicked();
  // Close returns early while the toggle is on, so it has to go off first.
  autoRetryToggle->SetOn(false);
  // First the close, whose screens would otherwise cover the alert.
  Close();
  Lobby().Alert("message_dungeon_start_fail_not_enough_feather");
}

void UIPopupDungeonRewardResult::OnRetryButtonClicked() {
  const DungeonFloor& floor = outcome_.floor;
  Lobby().DungeonStart(floor.Dungeon, floor.Floor, floor.IsHard, floor.IsSpecial);
}

void UIPopupDungeonRewardResult::OnAutoRetryToggle() {
  Options().IsAutoRetry = autoRetryToggle->IsOn();
  RefreshButtons();
  if (autoRetryToggle->IsOn()) return AutoRetry();
  StopRoutines();
  // A stopped countdown never reaches its own reset, and AutoRetry would then refuse to start the
  // next one.
  isRetrying = false;
}

void UIPopupDungeonRewardResult::Close() {
  if (autoRetryToggle->IsOn() || !TryClose()) return;
  // The callback owns a copy of the outcome and so needs nothing of this popup when it runs.
  Lobby().OnDungeonResultComplete([outcome = outcome_] {
    if (outcome.isUserLevelUp && Gateway().User.Level > kLastSilentLevel)
      Lobby().ShowLevelUpRewardPopup(outcome.maxFeatherIncrease);
  });
}

}  // namespace lk
