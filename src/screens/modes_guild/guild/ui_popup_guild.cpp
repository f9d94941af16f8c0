/*
 * Runs the guild screen's frame and leaves the drawing of each tab to its view. A press on a tab
 * goes to the lobby for fresh data, with ShowTab as the callback; ShowTab then records the tab and
 * draws it from the cache. OpenWithValues skips the request and draws at once. The redraws of
 * whole tabs end in RefreshTabButtons, since joining or leaving a guild changes the bar as well.
 */
#include "screens/modes_guild/guild/ui_popup_guild.h"

#include "core/ui/ui_tab.h"
#include "lobby/flow.h"
#include "screens/modes_guild/day_rules/day_rules.h"
#include "screens/modes_guild/guild/guild_home_tab.h"
#include "screens/modes_guild/guild/guild_raid_tab.h"
#include "screens/modes_guild/guild/guild_ranking_tab.h"
#include "screens/modes_guild/guild/guild_war_tab.h"

namespace lk {

BIND(UIPopupGuild, guildTabText, guildBattleButton, guildRaidButton, uiTab, celebration, rankingView, homeView, warView,
     raidView, OnTabButtonClicked, OnGuildInfoButtonClicked);

void UIPopupGuild::OpenWithValues(int tabId) {
  // A screen that is already open only changes its tab.
  if (!IsOpen()) Base::Open();
  ShowTab(tabId);
}

void UIPopupGuild::Close() {
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
}

void UIPopupGuild::ShowTab(int tabId) {
  // Keeps 0 to 2 as they are; anything else, such as -1 or 7, becomes the raid tab, 3.
  currentTabId = tabId >= kRankingTab && tabId < kRaidTab ? tabId : kRaidTab;
  // Confetti from an earlier celebration must not carry over into the tab now shown.
  celebration->SetActive(false);
  uiTab->OnTabButton(currentTabId);
  switch (currentTabId) {
    case kRankingTab: return RefreshGuildRanking();
    case kHomeTab: return Gateway().Guild.HasGuild() ? RefreshMyGuildInfo() : RefreshRecommendGuild();
    case kWarTab: return RefreshGuildBattle();
    default: return RefreshGuildRaid();
  }
}

// Every drawing of a tab ends here: the label of the second tab, and the contests open only to a guild.
void UIPopupGuild::RefreshTabButtons() {
  const bool hasGuild = Gateway().Guild.HasGuild();
  guildTabText->SetText(UiText(hasGuild ? "guild_my_guild" : "guild_search_guild"));
  guildBattleButton->interactable = guildRaidButton->interactable = hasGuild;
}

void UIPopupGuild::OnTabButtonClicked(int tabId) {
  const GuildModel& guild = Gateway().Guild;
  // Takes tabId by value, because the lobby may call this after the method has returned.
  const auto show = [this, tabId] { ShowTab(tabId); };
  switch (tabId) {
    case kRankingTab: return Lobby().GetGuildRankingList(show);
    case kHomeTab:
      // No callback goes along here, so this press does not itself change the tab.
      if (!guild.HasGuild()) return homeView->FetchRecommendations();
      Lobby().GetGuildData(show);
      // Asked for beside the guild data; showing the tab does not wait for the messages.
      return FetchMessages();
    case kWarTab:
      if (IsGuildBattlePhase()) return Lobby().RefreshGuildBattle(show);
      // An empty opponent list means that the arena has still to be set up, so it takes the other
      // request.
      return guild.ArenaOpponentList.empty() ? Lobby().InitForGuildArena(show, {}) : Lobby().RefreshGuildArena(show);
    default:
      // Without a guild there is no raid to fetch, and the press does nothing.
      if (guild.HasGuild()) Lobby().GetGuildRaidData(show);
  }
}

void UIPopupGuild::OnGuildInfoButtonClicked() {
  if (currentTabId == kRaidTab) {
    // The text lists a tenth, a fifth and the whole of the reward: 1000 gold gives 100, 200 and
    // 1000. The division drops remainders, so 55 gives 5 and 11.
    const int gold = Gateway().Guild.GuildRaidData.BossRewardGold,
              token = Gateway().Guild.GuildRaidData.BossRewardToken;
    return Lobby().ShowGenericInfo(
        UiText("message_guild_raid_info", gold / 10, token / 10, gold / 5, token / 5, gold, token));
  }
  const std::vector<int>& r = Gateway().GuildConfig.GuildBattleRewardInfo;
  // The text reads entries 0 to 11, so a shorter list shows no info at all.
  if (r.size() < 12) return;
  Lobby().ShowGenericInfo(
      UiText("message_guild_arena_info", r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11]));
}

void UIPopupGuild::Celebrate() {
  SoundManager::PlayEffect("Reward");
  // Switched off first, so that a celebration still active from the last time starts over.
  celebration->SetActive(false);
  celebration->SetActive(true);
}

void UIPopupGuild::RefreshGuildRanking() {
  rankingView->Refresh();
  RefreshTabButtons();
}

void UIPopupGuild::RefreshRecommendGuild() {
  homeView->RefreshRecommendGuild();
  RefreshTabButtons();
}

void UIPopupGuild::RefreshMyGuildInfo() {
  homeView->RefreshMyGuildInfo();
  RefreshTabButtons();
}

void UIPopupGuild::FetchMessages() { homeView->FetchMessages(); }

void UIPopupGuild::RefreshGuildBattle() {
  warView->Refresh();
  RefreshTabButtons();
}

void UIPopupGuild::RefreshOpponentList() { warView->RefreshOpponentList(); }

void UIPopupGuild::RefreshGuildArenaTotalPower() { warView->RefreshGuildArenaTotalPower(); }

void UIPopupGuild::RefreshGuildRaid() {
  raidView->Refresh();
  RefreshTabButtons();
}

void UIPopupGuild::RefreshGuildRaidLeftTimteInformation() {
  // The time line is skipped while another tab is current; ShowTab draws it afresh on the way
  // back.
  if (currentTabId == kRaidTab) raidView->RefreshGuildRaidLeftTimteInformation();
}

}  // namespace lk
