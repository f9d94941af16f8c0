/*
 * Shows what a sweep paid, as totals and as one row for each play. OpenWithValues stores the
 * outcome and writes the totals, while the rows are built by Refresh, which OnOpen calls before it
 * scrolls to the start. Each row in turn builds its own reward cells. If the outcome lists no
 * plays, the rows are made from equal shares of the totals.
 */
#include "screens/modes_guild/dungeons/ui_popup_dungeon_skip_result.h"

#include "core/managers/texts.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui.h"
#include "screens/modes_guild/dungeons/dungeon_cells.h"

namespace lk {

BIND(ListItemDungeonSkipReward, icon, itemCountText);

void ListItemDungeonSkipReward::UpdateEntity(const std::string& id, int count) {
  icon->SetSrc(DungeonRewardPicture(id));
  // A count of zero or less leaves the picture without a number.
  itemCountText->SetText(count > 0 ? Format("x {0}", count) : "");
}

BIND(ListItemDungeonSkipResult, roundText, expRewardText, listParentTransform, listItemDungeonSkipRewardPrefab);

void ListItemDungeonSkipResult::UpdateEntity(int roundIndex, const DungeonSkipRewardModel& play, int rewardBigPotion,
                                             int rewardNormalPotion, int rewardSmallPotion) {
  roundText->SetText(UiText("skip_round", roundIndex));
  expRewardText->SetNumber(play.ExpReward);
  listParentTransform->Clear();
  std::vector<CountedItemModel> counted{{"gold", play.GoldReward},
                                        {"gem", play.GemReward},
                                        {"potion_small", rewardSmallPotion},
                                        {"potion_normal", rewardNormalPotion},
                                        {"potion_big", rewardBigPotion}};
  // Drops the empty ones among gold, gem and potions; the ingredient and memory piece lists below
  // are shown unfiltered.
  std::erase_if(counted, [](const CountedItemModel& reward) { return reward.Count == 0; });
  for (const auto& rewards : {counted, play.IngredientReward.IngredientList, play.MemoryPieceReward.MemoryPieceList}) {
    for (const auto& [id, count] : rewards)
      listParentTransform->Add(listItemDungeonSkipRewardPrefab).UpdateEntity(id, count);
  }
}

BIND(UIPopupDungeonSkipResult, audioSource, listParentTransform, listItemDungeonSkipResultPrefab, bigPotionCountText,
     normalPotionCountText, smallPotionCountText, rewardTotalExpText, rewardTotalGoldText);

void UIPopupDungeonSkipResult::OpenWithValues(const SweepOutcome& outcome) {
  // Stored before the popup opens, because OnOpen builds the rows from this copy.
  outcome_ = outcome;
  // Rows left from an earlier sweep go before the popup opens again.
  listParentTransform->Clear();
  Base::Open();
  bigPotionCountText->SetText(Format("x {0}", outcome.rewardTotalBigPotion));
  normalPotionCountText->SetText(Format("x {0}", outcome.rewardTotalNormalPotion));
  smallPotionCountText->SetText(Format("x {0}", outcome.rewardTotalSmallPotion));
  rewardTotalExpText->SetNumber(outcome.rewardTotalExp);
  rewardTotalGoldText->SetNumber(outcome.rewardTotalGold);
  audioSource->Play();
}

void UIPopupDungeonSkipResult::OnOpen() {
  Refresh();
  listParentTransform->Above<Scroll>()->ScrollToStart();
}

void UIPopupDungeonSkipResult::Refresh() {
  listParentTransform->Clear();
  int round = 0;
  for (const DungeonSkipRewardModel& play : outcome_.dungeonClearRewardInfo.DungeonClearRewardList) {
    // The increment comes first, so rounds are numbered from 1. No potion counts are passed here,
    // so they default to zero and such a row gets no potion cells of its own.
    listParentTransform->Add(listItemDungeonSkipResultPrefab).UpdateEntity(++round, play);
  }
  if (round > 0) return;

  // Without a list, every play is shown with its share of the totals.
  const int plays = outcome_.usedSkipTicket;
  // With zero plays the loop is never entered, which also keeps the divisions below from dividing
  // by zero. Shares are cut to whole numbers: 7 big potions over 3 plays show as 2 in each row,
  // and the odd one appears only in the total.
  while (round < plays) {
    const DungeonSkipRewardModel share{.ExpReward = outcome_.rewardTotalExp / plays,
                                       .GoldReward = outcome_.rewardTotalGold / plays,
                                       .GemReward = outcome_.rewardTotalGem / plays};
    listParentTransform->Add(listItemDungeonSkipResultPrefab)
        .UpdateEntity(++round, share, outcome_.rewardTotalBigPotion / plays, outcome_.rewardTotalNormalPotion / plays,
                      outcome_.rewardTotalSmallPotion / plays);
  }
}

}  // namespace lk
