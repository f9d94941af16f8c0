/*
 * Shows the day's quests with their progress and rewards, and passes claims and requests for
 * guidance to the lobby. The popup rebuilds all rows from the gateway's quest list at each
 * Refresh, ends them with the time of the daily reset, and offers the button for claiming
 * everything only while a reward waits. A row keeps just its quest id for its buttons, so the
 * quest itself is always read from the gateway's list.
 */
#include "screens/heroes_shop_account/daily/ui_popup_daily_quest.h"

#include "base/strings.h"
#include "core/balance/mode_levels.h"
#include "core/ui/button_restrictor.h"
#include "lobby/flow.h"
#include "screens/modes_guild/day_rules/day_rules.h"

namespace lk {
namespace {

// Of the mode in which the quest is played.
std::string_view IconOf(std::string_view questId) {
  // Quests 003 and 004 share a picture. An id that is not in this table gets the general quest
  // picture.
  constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
      {"quest_001", "Icons/dungeon"}, {"quest_002", "Icons/hard"},  {"quest_003", "Icons/special"},
      {"quest_004", "Icons/special"}, {"quest_005", "Icons/arena"}, {"quest_006", "Icons/guild"},
      {"quest_007", "Icons/raid"}};
  for (const auto& [id, icon] : kIcons) {
    if (id == questId) return icon;
  }
  return "Icons/quest";
}

// The goods that a reward id names by a part of it; any other reward is a skip ticket.
std::optional<size_t> GoodsIconOf(std::string_view rewardId) {
  constexpr std::string_view kGoods[] = {"gold", "guild_token", "arena_token"};  // In the order of goodsIconList.
  for (size_t i = 0; i < std::size(kGoods); ++i) {
    // A part of the id is enough, so the first entry found wins. The position returned is used as
    // an index into goodsIconList, which must therefore have an entry for each name here.
    if (Contains(rewardId, kGoods[i])) return i;
  }
  return std::nullopt;
}

}  // namespace

BIND(ListItemDailyQuest, questIcon, questTitleText, questProgressValueText, itemCountText, questProgressSlider,
     goodsIcon, skipTicketIcon, goodsIconList, buttonRestrictor, completeButton, uncompleteButton, completePanel,
     OnCompleteClicked, OnInProgressClicked);

void ListItemDailyQuest::UpdateEntity(const DailyQuestModel& quest) {
  // Copied, because the click handlers run long after the reference to the quest is gone.
  questId = quest.QuestId;
  // Ties the row to the user level that the quest's mode requires.
  buttonRestrictor->requiredUserLevel = ModeLevel::OfQuest(questId);
  questIcon->SetSrc(IconOf(questId));
  questTitleText->SetText(UiText("desc_daily_" + questId, quest.GoalValue));

  // Progress can run past the goal. With a goal of 5 and a value of 7 the row shows (5/5) and a
  // full slider, and the equality test below still holds.
  const int shown = std::min(quest.QuestProgressInfo.CurrentValue, quest.GoalValue);
  questProgressValueText->SetText(Format("({0}/{1})", shown, quest.GoalValue));
  questProgressSlider->SetRatio(shown, quest.GoalValue);
  // As the shown value never exceeds the goal, exactly one of these two buttons is active.
  completeButton->SetActive(shown == quest.GoalValue);
  uncompleteButton->SetActive(shown < quest.GoalValue);
  // Depends on the quest's own completion flag and not on the progress, so a quest at its goal can
  // still be without the panel.
  completePanel->SetActive(quest.QuestProgressInfo.IsComplete);

  const std::optional<size_t> goods = GoodsIconOf(quest.Reward.ItemId);
  goodsIcon->SetActive(goods.has_value());
  skipTicketIcon->SetActive(!goods);
  if (goods) goodsIcon->SetSprite(goodsIconList.at(*goods));
  // A single item shows no number.
  itemCountText->SetText(quest.Reward.ItemCount > 1 ? AmountText(quest.Reward.ItemCount) : "");
}

void ListItemDailyQuest::OnCompleteClicked() { Lobby().RequestDailyQuestComplete(questId); }

void ListItemDailyQuest::OnInProgressClicked() { Lobby().GuideDailyQuest(questId); }

BIND(ListItemDailyQuestResetTimeText, dailyQuestRestTimeInfoText);

void ListItemDailyQuestResetTimeText::UpdateEntity(const std::string& text) {
  dailyQuestRestTimeInfoText->SetText(text);
}

BIND(UIPopupDailyQuest, listParentTransform, completeButton, uncompleteButton, scrollRect, listItemDailyQuestPrefab,
     dailyQuestRestTimeInfoPrefab, OnCompleteAllButtonClicked);

void UIPopupDailyQuest::Open() {
  Base::Open();
  Refresh();
  // Scrolls after Refresh, when the rows are in place. Refresh itself leaves the scroll position
  // alone, so a redraw does not take the player back to the top.
  scrollRect->ScrollToStart();
}

void UIPopupDailyQuest::Refresh() {
  listParentTransform->Clear();
  // One waiting reward is enough to turn on the button for all; an empty quest list leaves it off.
  bool rewardWaits = false;
  for (const DailyQuestModel& quest : Gateway().DailyQuestList) {
    listParentTransform->Add(listItemDailyQuestPrefab).UpdateEntity(quest);
    rewardWaits |= quest.RewardWaits();
  }
  // Added after the loop so that it stands below the last quest.
  listParentTransform->Add(dailyQuestRestTimeInfoPrefab).UpdateEntity(UiText("daily_quest_reset", DailyResetClock()));
  completeButton->SetActive(rewardWaits);
  uncompleteButton->SetActive(!rewardWaits);
}

void UIPopupDailyQuest::Close() {
  if (TryClose()) Lobby().RefreshMainView();
}

void UIPopupDailyQuest::OnCompleteAllButtonClicked() { Lobby().RequestDailyQuestCompleteAll(); }

}  // namespace lk
