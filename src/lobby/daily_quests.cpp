/*
 * Opens the daily quest popup, sends the player to the place where a quest can be done, and claims
 * the rewards. Quest ids are plain strings that tie these parts together: they choose the screen
 * in the guide and name the quest in requests to the server. The popup opens only after the server
 * has answered, and both kinds of claim end in ShowClaimed, which redraws the screens before it
 * shows the message.
 */
#include "lobby/flow.h"
#include "screens/heroes_shop_account/daily/ui_popup_daily_quest.h"
#include "screens/modes_guild/dungeons/floor_facts.h"

namespace lk {
namespace {

std::string RewardName(const std::string& itemId) {
  // The name is looked up under the key that the item's text already has elsewhere, so "gold"
  // gives "item_gold" and "arena_token" gives "button_tab_arena_token".
  if (itemId == "gold" || itemId == "skip") return UiText("item_" + itemId);
  if (itemId == "guild_token" || itemId == "arena_token") return UiText("button_tab_" + itemId);
  return "";
}

void ShowClaimed(const std::string& message) {
  SoundManager::PlayEffect("Reward");
  Lobby().uiPopupDailyQuest->Refresh();
  Lobby().RefreshMainView();
  Lobby().ShowToast(message, true);
}

}  // namespace

BIND(OutgameController, uiPopupDailyQuest);

void OutgameController::ShowDailyQuestPopup() {
  const Callback<> open = Covered([this] { uiPopupDailyQuest->Open(); });
  // A boss that others have beaten cannot be fought any more, so the raid counts as done.
  const GuildRaidModel& raid = Gateway().Guild.GuildRaidData;
  // Both tests are needed, since 0 HP without a boss id is not a beaten boss. The progress update
  // then takes the place of the plain fetch, and the popup opens from its reply.
  if (!raid.BossId.empty() && raid.BossHP == 0)
    return Gateway().UpdateDailyQuestProgress("quest_007", 1, open, Failed());
  Gateway().GetDailyQuestProgress(open, Failed());
}

// The popup closes before the id is looked at, so an unknown id just closes it.
void OutgameController::GuideDailyQuest(const std::string& questId) {
  uiPopupDailyQuest->Close();
  if (questId == "quest_001") {
    ShowDungeonWorldMapPopup(RecentDungeon(false), false, false, {});
  } else if (questId == "quest_002") {
    InitForDungeonHard([this] { ShowDungeonWorldMapPopup(RecentDungeon(true), true, false, {}); }, {});
  } else if (questId == "quest_003" || questId == "quest_004") {
    // Both quests lead to the special map and differ only in the dungeon: quest_003 opens 1,
    // quest_004 opens 2.
    const int dungeon = questId == "quest_003" ? 1 : 2;
    InitForDungeonSpecial([this, dungeon] { ShowDungeonWorldMapPopup(dungeon, false, true, {}); }, {});
  } else if (questId == "quest_005") {
    ShowArenaPopup(kDefaultRating, kDefaultRating, 0);
  } else if (questId == "quest_006" || questId == "quest_007") {
    if (Gateway().Guild.GuildId.empty()) return Alert("message_do_not_have_guild");
    questId == "quest_006" ? ShowGuildPopupBattle() : ShowGuildPopupRaid();
  }
}

void OutgameController::RequestDailyQuestComplete(const std::string& questId) {
  const auto show = [](const DailyQuestRewardModel& reward) {
    ShowClaimed(UiText("message_daily_quest_complete_success", RewardName(reward.ItemId), reward.ItemCount));
  };
  Gateway().RequestDailyQuestReward(questId, Covered(show), Failed("message_daily_quest_complete_failed"));
}

void OutgameController::RequestDailyQuestCompleteAll() {
  // The list of rewards is not read; one general message stands for them all.
  const auto show = [](const std::vector<DailyQuestRewardModel>&) {
    ShowClaimed(UiText("message_daily_quest_complete_all_success"));
  };
  Gateway().RequestDailyQuestRewardAll(Covered(show), Failed("message_daily_quest_complete_failed"));
}

void OutgameController::UpdateDailyQuestProgress(const std::string& questId, int count) {
  // Both callbacks are empty, so this caller reacts to neither success nor failure.
  Gateway().UpdateDailyQuestProgress(questId, count, {}, {});
}

}  // namespace lk
