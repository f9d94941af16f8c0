/*
 * Draws the daily login calendar and claims a day through the lobby. Refresh works on the
 * gateway's cached table itself and swaps pieces of no more use for tickets in it, while
 * piecesFullDays remembers which days were swapped.
 */
#include "screens/heroes_shop_account/daily/ui_popup_daily_reward.h"

#include "core/balance/calendar_rewards.h"
#include "lobby/flow.h"
#include "screens/modes_guild/day_rules/day_rules.h"

namespace lk {

BIND(ListItemDailyReward, OnDailyRewardClicked);

// Tells the lobby whether this day's pieces were replaced by tickets.
void ListItemDailyReward::OnDailyRewardClicked() { Lobby().RequestDailyReward(isMemoryPieceFull); }

BIND(UIPopupDailyReward, dailyRewardListParentTransform, hintText, resetTimeText, listItemDailyRewardPrefab);

void UIPopupDailyReward::Open() {
  Base::Open();
  piecesFullDays.clear();  // The table has just been fetched anew.
  Refresh();
}

void UIPopupDailyReward::Refresh() {
  const int lastTaken = Gateway().User.DailyRewardCount;
  const bool hasTicket = Gateway().Inventory.DailyRewardTicket > 0;
  hintText->SetText(UiText(hasTicket ? "daily_reward_ready" : "daily_reward_taken"));
  resetTimeText->SetText(UiText("time_daily_reset", DailyResetClockText()));

  dailyRewardListParentTransform->Clear();
  for (int day = 0; DailyRewardModel & reward : Gateway().DailyRewardTable.DailyRewardList) {
    // Pieces that are of no more use are given as summon tickets, as the cached table then says too.
    if (reward.ItemId == kPiecesReward && !IsAvailableItem(reward.ItemCode)) {
      // The loop variable is a reference, so this changes the cached table. On the next Refresh
      // the day no longer counts as pieces, and only piecesFullDays still knows that it did.
      reward = TicketsInPlaceOfPieces(reward.ItemCode);
      piecesFullDays.insert(day);
    }
    ListItemDailyReward& cell = dailyRewardListParentTransform->Add(listItemDailyRewardPrefab);
    cell.isMemoryPieceFull = piecesFullDays.contains(day);
    // With a count of 3 and a ticket, indexes 0 to 3 are received, 4 can be claimed and 5 onwards
    // are locked. Without a ticket, 4 is locked too.
    cell.UpdateEntity(day, reward, day <= lastTaken, day > lastTaken + 1 || !hasTicket);
    ++day;
  }
}

void UIPopupDailyReward::Close() {
  if (TryClose()) Lobby().RefreshMainView();
}

bool UIPopupDailyReward::IsAvailableItem(const std::string& itemId) {
  const InventoryModel& inventory = Gateway().Inventory;
  const HeroPtr hero = inventory.GetPurchasedCharacterInfo(itemId);
  // Pieces of a hero not yet owned are always of use; for an owned one it depends on the star and
  // the pieces in stock.
  return !hero || NeedsPieces(hero->GrowthInfo.Star, inventory.OwnedMemoryPieceInfo.CountOf(itemId));
}

}  // namespace lk
