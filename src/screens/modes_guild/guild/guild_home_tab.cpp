#include "screens/modes_guild/guild/guild_home_tab.h"

#include "base/lists.h"
#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_cells.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"
#include "screens/modes_guild/guild/ui_popup_guild_chat.h"

namespace lk {

BIND(GuildHomeTab, recommendGuildInfo, recommendListParentTransform, recommendEmptyInfo, listItemRecommendGuildPrefab,
     OnCreateGuildButton, OnFindGuildButton, OnRecommendGuildListRefreshButton);
BIND(GuildHomeTab, myGuildInfo, memberListParentTransform, myGuildCrest, myGuildNameText, myGuildIdText,
     myGuildRankText, noticeText, memberCountText, guildLevelLabelText, guildLevelText, guildExpText, guildExpSlider,
     donateButton, noticeEditButton, deleteGuildButton, leaveGuildButton, applicantListButton, applicantRedDot,
     guildMessageRedDot, listItemGuildMemberPrefab);
BIND(GuildHomeTab, OnGuildChatButtonClicked, OnGuildNoticeEditButtonClicked, OnApplicantListButton, OnDeleteGuildButton,
     OnLeaveGuildButton, OnDonateButton, OnGuildDonateInfoButtonClicked);

void GuildHomeTab::RefreshRecommendGuild() {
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

void GuildHomeTab::FetchRecommendations() {
  const double freeAt = double(Gateway().Guild.LastLeaveGuildTimeStamp) + Gateway().Setting.GuildReJoinCoolTime;
  if (const auto left = static_cast<int64_t>(freeAt - Clock::EpochSeconds()); left >= 1) {
    return Lobby().ShowToast(UiText("message_info_left_time_rejoin_guild", ClockText(left)), true);
  }
  OnRecommendGuildListRefreshButton();
}

void GuildHomeTab::OnRecommendGuildListRefreshButton() {
  Lobby().GetGuildRecommendation([] {
    UIPopupGuild& popup = *Lobby().uiPopupGuild;
    // The answer also tells of an application that was accepted meanwhile.
    Gateway().Guild.HasGuild() ? popup.OnTabButtonClicked(UIPopupGuild::kHomeTab)
                               : popup.OpenWithValues(UIPopupGuild::kHomeTab);
  });
}

void GuildHomeTab::OnCreateGuildButton() { Lobby().ShowCreateGuildPopup(); }

void GuildHomeTab::OnFindGuildButton() { Lobby().ShowSearchGuildPopup(); }

void GuildHomeTab::RefreshMyGuildInfo() {
  const GuildModel& guild = Gateway().Guild;
  myGuildInfo->SetActive(true);
  recommendGuildInfo->SetActive(false);

  myGuildCrest->Show(guild.GuildName);
  myGuildNameText->SetText(guild.GuildName);
  myGuildIdText->SetText(Format("(ID: {0})", guild.GuildId));
  myGuildRankText->SetText(GuildCardRankText(guild.Position, guild.Score));
  // A guild that has posted nothing says so, rather than leaving a blank board that looks as if it failed to load.
  noticeText->SetText(guild.Notice.empty() ? UiText("guild_no_notice") : guild.Notice);

  const bool isMaxLevel = guild.GuildLevel >= Gateway().Setting.GuildMaxLevel;
  guildLevelLabelText->SetText(Format("{0} Lv", UiText("title_guild")));
  guildLevelText->SetNumber(guild.GuildLevel);
  isMaxLevel ? guildExpSlider->SetRatio(1, 1) : guildExpSlider->SetRatio(guild.GuildExp, guild.GuildNextExp);
  guildExpText->SetText(isMaxLevel ? "Max" : Format("{0}/{1}", guild.GuildExp, guild.GuildNextExp));
  donateButton->interactable = guild.DailyLimitDonateLeft > 0 && !isMaxLevel;

  const bool isMaster = Gateway().IsGuildMaster();
  noticeEditButton->SetActive(isMaster);
  deleteGuildButton->SetActive(isMaster);
  leaveGuildButton->SetActive(!isMaster);
  applicantListButton->SetActive(isMaster && guild.IsPrivate);
  if (isMaster) {
    applicantRedDot->SetActive(std::ssize(guild.ApplicantData.ApplicantList) >
                               Preferences::GetInt("applicant_list_count"));
  }
  RefreshMembers();
}

void GuildHomeTab::RefreshMembers() {
  const GuildModel& guild = Gateway().Guild;
  std::vector<GuildMemberModel> members = guild.GuildMemberData.GuildMemberList;
  const auto standing = [&](const GuildMemberModel& member) {
    return std::pair(member.Id == guild.GuildMasterId, member.Level);
  };
  std::stable_sort(members.begin(), members.end(),
                   [&](const auto& a, const auto& b) { return standing(a) > standing(b); });

  memberCountText->SetText(Format("{0} / {1}", members.size(), kGuildSize));
  memberListParentTransform->Clear();
  for (const GuildMemberModel& member : members)
    memberListParentTransform->Add(listItemGuildMemberPrefab).UpdateEntity(member);
}

void GuildHomeTab::FetchMessages() {
  Lobby().RefreshGuildMessage([this] {
    if (UIPopupGuildChat& chat = *Lobby().uiPopupGuildChat; chat.IsOpen()) return chat.Refresh();
    // An empty board says nothing new, so the dot stays as it was.
    if (!Gateway().Guild.GuildMessageList.empty()) guildMessageRedDot->SetActive(UIPopupGuildChat::HasUnread());
  });
}

void GuildHomeTab::OnGuildChatButtonClicked() {
  guildMessageRedDot->SetActive(false);
  Lobby().ShowGuildChatPopup();
}

void GuildHomeTab::OnGuildNoticeEditButtonClicked() { Lobby().ShowGuildNoticeEditPopup(Gateway().Guild.Notice); }

void GuildHomeTab::OnApplicantListButton() {
  Lobby().GetGuildApplicantList([this] { applicantRedDot->SetActive(false); });
}

void GuildHomeTab::OnDeleteGuildButton() {
  Lobby().Confirm("message_guild_disband", [] { Lobby().DeleteGuild(); });
}

void GuildHomeTab::OnLeaveGuildButton() {
  const int hours = Gateway().Setting.GuildReJoinCoolTime / kSecondsPerHour;
  UIManager::Instance()->ShowAlert(
      UiText("message_guild_quit", hours), [] { Lobby().LeaveGuild(); }, [] {});
}

void GuildHomeTab::OnDonateButton() { Lobby().ShowGuildDonatePopup(); }

void GuildHomeTab::OnGuildDonateInfoButtonClicked() { Lobby().ShowGuildDonatorPopup(); }

}  // namespace lk
