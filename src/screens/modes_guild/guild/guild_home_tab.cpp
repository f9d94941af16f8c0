#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_cells.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"
#include "screens/modes_guild/guild/ui_popup_guild_chat.h"

namespace lk {

BIND(UIPopupGuild, myGuildInfo, memberListParentTransform, celebration, myGuildCrest, myGuildNameText, myGuildIdText,
     myGuildRankText, noticeText, memberCountText, guildLevelLabelText, guildLevelText, guildExpText, guildExpSlider,
     donateButton, noticeEditButton, deleteGuildButton, leaveGuildButton, applicantListButton, applicantRedDot,
     guildMessageRedDot, listItemGuildMemberPrefab);
BIND(UIPopupGuild, OnGuildChatButtonClicked, OnGuildNoticeEditButtonClicked, OnApplicantListButton, OnDeleteGuildButton,
     OnLeaveGuildButton, OnDonateButton, OnGuildDonateInfoButtonClicked);

void UIPopupGuild::RefreshMyGuildInfo() {
  const GuildModel& guild = Gateway().Guild;
  RefreshTabButtons();
  myGuildInfo->SetActive(true);
  recommendGuildInfo->SetActive(false);

  myGuildCrest->Show(guild.GuildName);
  myGuildNameText->SetText(guild.GuildName);
  myGuildIdText->SetText(Format("(ID: {0})", guild.GuildId));
  myGuildRankText->SetText(GuildCardRankText(guild.Position, guild.Score));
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
  applicantRedDot->SetActive(std::ssize(guild.ApplicantData.ApplicantList) >
                             Preferences::GetInt("applicant_list_count"));
  RefreshMembers();
}

void UIPopupGuild::RefreshMembers() {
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

void UIPopupGuild::FetchMessages() {
  Lobby().RefreshGuildMessage([this] {
    if (UIPopupGuildChat& chat = *Lobby().uiPopupGuildChat; chat.IsOpen()) return chat.Refresh();
    // An empty board says nothing new, so the dot stays as it was.
    if (!Gateway().Guild.GuildMessageList.empty()) guildMessageRedDot->SetActive(UIPopupGuildChat::HasUnread());
  });
}

void UIPopupGuild::Celebrate() {
  SoundManager::PlayEffect("Reward");
  celebration->SetActive(false);
  celebration->SetActive(true);
}

void UIPopupGuild::OnGuildChatButtonClicked() {
  guildMessageRedDot->SetActive(false);
  Lobby().ShowGuildChatPopup();
}

void UIPopupGuild::OnGuildNoticeEditButtonClicked() { Lobby().ShowGuildNoticeEditPopup(Gateway().Guild.Notice); }

void UIPopupGuild::OnApplicantListButton() {
  Lobby().GetGuildApplicantList([this] { applicantRedDot->SetActive(false); });
}

void UIPopupGuild::OnDeleteGuildButton() {
  Lobby().Confirm("message_guild_disband", [] { Lobby().DeleteGuild(); });
}

void UIPopupGuild::OnLeaveGuildButton() {
  const int hours = Gateway().Setting.GuildReJoinCoolTime / kSecondsPerHour;
  UIManager::Instance()->ShowAlert(
      UiText("message_guild_quit", hours), [] { Lobby().LeaveGuild(); }, [] {});
}

void UIPopupGuild::OnDonateButton() { Lobby().ShowGuildDonatePopup(); }

void UIPopupGuild::OnGuildDonateInfoButtonClicked() { Lobby().ShowGuildDonatorPopup(); }

}  // namespace lk
