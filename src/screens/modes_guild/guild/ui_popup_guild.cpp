#include "screens/modes_guild/guild/ui_popup_guild.h"

#include "base/lists.h"
#include "core/ui/ui_tab.h"
#include "lobby/flow.h"
#include "screens/modes_guild/day_rules/day_rules.h"
#include "screens/modes_guild/guild/guild_cells.h"

namespace lk {

BIND(UIPopupGuild, guildTabText, guildBattleButton, guildRaidButton, uiTab, OnTabButtonClicked,
     OnGuildInfoButtonClicked, myGuildRankingInfo, myGuildRankingEmptyInfo, rankingListParentTransform,
     rankingEmptyInfo, rankingLeftTimeText, listItemGuildRankingPrefab, recommendGuildInfo,
     recommendListParentTransform, recommendEmptyInfo, listItemRecommendGuildPrefab, OnCreateGuildButton,
     OnFindGuildButton, OnRecommendGuildListRefreshButton);

void UIPopupGuild::OpenWithValues(int tabId) {
  if (!IsOpen()) Base::Open();
  ShowTab(tabId);
}

void UIPopupGuild::Close() {
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
}

void UIPopupGuild::ShowTab(int tabId) {
  currentTabId = tabId >= kRankingTab && tabId < kRaidTab ? tabId : kRaidTab;
  celebration->SetActive(false);
  uiTab->OnTabButton(currentTabId);
  RefreshTabButtons();
  switch (currentTabId) {
    case kRankingTab: return RefreshGuildRanking();
    case kHomeTab: return Gateway().Guild.HasGuild() ? RefreshMyGuildInfo() : RefreshRecommendGuild();
    case kWarTab: return RefreshGuildBattle();
    default: return RefreshGuildRaid();
  }
}

void UIPopupGuild::RefreshTabButtons() {
  const bool hasGuild = Gateway().Guild.HasGuild();
  guildTabText->SetText(UiText(hasGuild ? "guild_my_guild" : "guild_search_guild"));
  guildBattleButton->interactable = guildRaidButton->interactable = hasGuild;
}

void UIPopupGuild::OnTabButtonClicked(int tabId) {
  const GuildModel& guild = Gateway().Guild;
  const auto show = [this, tabId] { ShowTab(tabId); };
  switch (tabId) {
    case kRankingTab: return Lobby().GetGuildRankingList(show);
    case kHomeTab:
      if (!guild.HasGuild()) return FetchRecommendations();
      Lobby().GetGuildData(show);
      return FetchMessages();
    case kWarTab:
      if (IsGuildBattlePhase()) return Lobby().RefreshGuildBattle(show);
      return guild.ArenaOpponentList.empty() ? Lobby().InitForGuildArena(show, {}) : Lobby().RefreshGuildArena(show);
    default:
      if (guild.HasGuild()) Lobby().GetGuildRaidData(show);
  }
}

void UIPopupGuild::OnGuildInfoButtonClicked() {
  if (currentTabId == kRaidTab) {
    const int gold = Gateway().Guild.GuildRaidData.BossRewardGold,
              token = Gateway().Guild.GuildRaidData.BossRewardToken;
    return Lobby().ShowGenericInfo(
        UiText("message_guild_raid_info", gold / 10, token / 10, gold / 5, token / 5, gold, token));
  }
  const std::vector<int>& r = Gateway().GuildConfig.GuildBattleRewardInfo;
  if (r.size() < 12) return;
  Lobby().ShowGenericInfo(
      UiText("message_guild_arena_info", r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11]));
}

void UIPopupGuild::RefreshGuildRanking() {
  const bool hasGuild = Gateway().Guild.HasGuild();
  myGuildRankingInfo->SetActive(hasGuild);
  myGuildRankingEmptyInfo->SetActive(!hasGuild);
  myGuildRankingInfo->Refresh();
  RefreshGuildBattleCooldownInformation();

  const auto& ranking = Gateway().Leaderboard.GuildArenaRankingList;
  rankingEmptyInfo->SetActive(ranking.empty());
  rankingListParentTransform->Clear();
  for (const LeaderboardParticipantModel& entry : ranking) {
    rankingListParentTransform->Add(listItemGuildRankingPrefab)
        .UpdateEntity(entry.Position, entry.ScoreValue, entry.GuildName, entry.NickNameWithoutTail());
  }
}

void UIPopupGuild::FetchRecommendations() {
  const double freeAt = double(Gateway().Guild.LastLeaveGuildTimeStamp) + Gateway().Setting.GuildReJoinCoolTime;
  if (const auto left = static_cast<int64_t>(freeAt - Clock::EpochSeconds()); left >= 1) {
    return Lobby().ShowToast(UiText("message_info_left_time_rejoin_guild", ClockText(left)), true);
  }
  OnRecommendGuildListRefreshButton();
}

void UIPopupGuild::OnRecommendGuildListRefreshButton() {
  Lobby().GetGuildRecommendation([this] {
    // The answer also tells of an application that was accepted meanwhile.
    Gateway().Guild.HasGuild() ? OnTabButtonClicked(kHomeTab) : ShowTab(kHomeTab);
  });
}

void UIPopupGuild::RefreshRecommendGuild() {
  RefreshTabButtons();
  myGuildInfo->SetActive(false);
  recommendGuildInfo->SetActive(true);

  const auto& guilds = Gateway().Guild.RecommendGuildInfo.GuildList;
  const auto& applied = Gateway().Guild.ApplyGuildInfo.ApplyGuildList;
  recommendEmptyInfo->SetActive(guilds.empty());
  recommendListParentTransform->Clear();
  for (const RecommendationGuildModel& guild : guilds) {
    const bool canApply = !Holds(applied, guild.GuildId);
    recommendListParentTransform->Add(listItemRecommendGuildPrefab).UpdateEntity(guild, canApply);
  }
}

void UIPopupGuild::OnCreateGuildButton() { Lobby().ShowCreateGuildPopup(); }

void UIPopupGuild::OnFindGuildButton() { Lobby().ShowSearchGuildPopup(); }

std::string UIPopupGuild::AvailabilityText(int left, int most) {
  return left != 0 ? UiText("arena_availability_info_now", left, most)
                   : UiText("time_daily_reset", DailyResetClockText());
}

}  // namespace lk
