/*
 * Shows one of two panels: the player's own guild with its members, or the guilds that can be
 * joined. Each refresh switches the panels first and then fills its own from the gateway's
 * records, rebuilding the rows from nothing. Requests go through the lobby flow, and their
 * callbacks redraw from the records rather than from passed data. The rows keep the id they were
 * filled with, and their button handlers act on that id, so a row must be updated before its
 * buttons mean anything.
 */
#include "screens/modes_guild/guild/guild_home_tab.h"

#include "base/lists.h"
#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_shared.h"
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
    // A guild already applied to stays in the list, but its row shows the applied state instead of
    // a button to join.
    const bool canApply = !Holds(applied, guild.GuildId);
    recommendListParentTransform->Add(listItemRecommendGuildPrefab).UpdateEntity(guild, canApply);
  }
}

void GuildHomeTab::FetchRecommendations() {
  // The sum is made in floating point, so adding the wait to the stamp cannot overflow an integer.
  const double freeAt = double(Gateway().Guild.LastLeaveGuildTimeStamp) + Gateway().Setting.GuildReJoinCoolTime;
  // The cast drops the fraction, so less than a full second counts as over: with freeAt 5000, a
  // clock of 4999.4 leaves 0 and fetches, while 4998 leaves 2 and shows the toast.
  if (const auto left = static_cast<int64_t>(freeAt - Clock::EpochSeconds()); left >= 1) {
    return Lobby().ShowToast(UiText("message_info_left_time_rejoin_guild", ClockText(left)), true);
  }
  OnRecommendGuildListRefreshButton();
}

void GuildHomeTab::OnRecommendGuildListRefreshButton() {
  Lobby().GetGuildRecommendation([] {
    // The popup is looked up when the answer arrives, so the callback holds no pointer to this
    // tab.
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
  noticeText->SetText(guild.Notice);

  // A level at or above the maximum gets a full bar and "Max", since there is no next level to
  // measure against. Below it, 300 of 1000 experience gives a bar three tenths full and the text
  // "300/1000".
  const bool isMaxLevel = guild.GuildLevel >= Gateway().Setting.GuildMaxLevel;
  guildLevelLabelText->SetText(Format("{0} Lv", UiText("title_guild")));
  guildLevelText->SetNumber(guild.GuildLevel);
  isMaxLevel ? guildExpSlider->SetRatio(1, 1) : guildExpSlider->SetRatio(guild.GuildExp, guild.GuildNextExp);
  guildExpText->SetText(isMaxLevel ? "Max" : Format("{0}/{1}", guild.GuildExp, guild.GuildNextExp));
  // Both conditions must hold: a gift left for today and a level that can still grow.
  donateButton->interactable = guild.DailyLimitDonateLeft > 0 && !isMaxLevel;

  const bool isMaster = Gateway().IsGuildMaster();
  noticeEditButton->SetActive(isMaster);
  deleteGuildButton->SetActive(isMaster);
  leaveGuildButton->SetActive(!isMaster);
  // Applications are handled by the master of a private guild; a public one is joined directly, so
  // the button is hidden there.
  applicantListButton->SetActive(isMaster && guild.IsPrivate);
  if (isMaster) {
    // The dot compares with a remembered count: with 2 remembered, a third applicant lights it,
    // while 2 or fewer turn it off. Taking the signed size keeps the comparison between signed
    // numbers.
    applicantRedDot->SetActive(std::ssize(guild.ApplicantData.ApplicantList) >
                               Preferences::GetInt("applicant_list_count"));
  }
  RefreshMembers();
}

void GuildHomeTab::RefreshMembers() {
  const GuildModel& guild = Gateway().Guild;
  // A copy is sorted, which leaves the order of the shared member list alone.
  std::vector<GuildMemberModel> members = guild.GuildMemberData.GuildMemberList;
  // Pairs compare by their first part, so the master leads whatever the level, and the others
  // follow by falling level. A master of level 20 with members of 35 and 50 gives 20, 50, 35.
  // Equal levels keep their order in the guild's list, as the sort is stable.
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
    // While the chat is open it is redrawn and the dot is left untouched.
    if (UIPopupGuildChat& chat = *Lobby().uiPopupGuildChat; chat.IsOpen()) return chat.Refresh();
    // An empty board says nothing new, so the dot stays as it was.
    if (!Gateway().Guild.GuildMessageList.empty()) guildMessageRedDot->SetActive(UIPopupGuildChat::HasUnread());
  });
}

void GuildHomeTab::OnGuildChatButtonClicked() {
  // The dot goes out at the tap, before the chat has loaded anything.
  guildMessageRedDot->SetActive(false);
  Lobby().ShowGuildChatPopup();
}

void GuildHomeTab::OnGuildNoticeEditButtonClicked() { Lobby().ShowGuildNoticeEditPopup(Gateway().Guild.Notice); }

void GuildHomeTab::OnApplicantListButton() {
  // Unlike the chat's dot, this one goes out in the callback, so it stays lit until the list
  // request has called back.
  Lobby().GetGuildApplicantList([this] { applicantRedDot->SetActive(false); });
}

void GuildHomeTab::OnDeleteGuildButton() {
  Lobby().Confirm("message_guild_disband", [] { Lobby().DeleteGuild(); });
}

void GuildHomeTab::OnLeaveGuildButton() {
  // The same setting drives the wait in FetchRecommendations. Whole hours are named and the rest
  // is dropped: 86400 seconds read as 24, 5400 as 1.
  const int hours = Gateway().Setting.GuildReJoinCoolTime / kSecondsPerHour;
  UIManager::Instance()->ShowAlert(
      UiText("message_guild_quit", hours), [] { Lobby().LeaveGuild(); }, [] {});
}

void GuildHomeTab::OnDonateButton() { Lobby().ShowGuildDonatePopup(); }

void GuildHomeTab::OnGuildDonateInfoButtonClicked() { Lobby().ShowGuildDonatorPopup(); }

BIND(ListItemRecommendGuild, crest, nameText, rankText, memberCountText, privateInfoText, joinButton, applyButton,
     appliedButton, lockIcon, OnInfoButtonClicked, OnJoinButtonClicked);

void ListItemRecommendGuild::UpdateEntity(const RecommendationGuildModel& guild, bool canApply) {
  // Kept for the two button handlers, which get no arguments of their own.
  guildId = guild.GuildId;
  guildNotice = guild.GuildNotice;
  isPrivate = guild.IsPrivate;
  crest->Show(guild.GuildName);
  nameText->SetText(guild.GuildName);
  // The ranking here counts from 0, so the top guild's 0 is shown as 1. The player's own guild
  // passes its position without this step.
  rankText->SetText(GuildCardRankText(guild.GuildRanking + 1, guild.GuildScore));
  memberCountText->SetText(Format("{0} / {1}", guild.GuildMemberCount, kGuildSize));
  privateInfoText->SetText(UiText(isPrivate ? "guild_private" : "guild_public"));
  lockIcon->SetActive(isPrivate);
  // Exactly one of the three buttons shows: join for a public guild, apply for a private one, and
  // applied once an application is pending, whichever kind the guild is.
  joinButton->SetActive(canApply && !isPrivate);
  applyButton->SetActive(canApply && isPrivate);
  appliedButton->SetActive(!canApply);
}

void ListItemRecommendGuild::OnInfoButtonClicked() { Lobby().ShowGenericInfo(guildNotice); }

void ListItemRecommendGuild::OnJoinButtonClicked() { Lobby().JoinGuild(guildId, isPrivate); }

BIND(ListItemGuildMember, levelText, nameText, scoreText, arenaCountText, raidScoreText, raidCountText,
     lastLoginInfoText, memberRoleText, roleIcon, cogButton, likeButton, kickButton, transferButton, ownMark,
     buttonBackground, memberRoleColorList, lastLoginInfoColorList, roleIconList, OnCogButtonClicked,
     OnSendLikeButtonClicked, OnKickButtonClicked, OnTransferButtonClicked);

void ListItemGuildMember::UpdateEntity(const GuildMemberModel& member) {
  const GuildModel& guild = Gateway().Guild;
  // Whole days of server time; the tries used are asked for this day, so yesterday's do not count
  // against today's limit.
  const int today = guild.CurrentServerTimeStamp / kSecondsPerDay;
  const bool isMe = member.Id == Gateway().User.PlayerId;
  memberId = member.Id;
  isGuildMaster = member.Id == guild.GuildMasterId;

  levelText->SetText(LevelText(member.Level));
  nameText->SetText(WithoutMemberNameTail(member.Name));
  scoreText->SetText(GuildScoreText(member.Score));
  arenaCountText->SetText(Format("({0}/{1})", member.ScoreCountOn(today), guild.DailyLimitMaxCount));
  raidScoreText->SetNumber(member.RaidScore);
  raidCountText->SetText(Format("({0}/{1})", member.RaidCountOn(today), guild.DailyLimitRaidMaxCount));
  TimeConverter(member.LastTimeStamp);

  // Entry 0 of the colour and icon lists belongs to the master and entry 1 to the others, so both
  // lists need at least two entries.
  const int role = isGuildMaster ? 0 : 1;
  memberRoleText->SetText(UiText(isGuildMaster ? "guild_master" : "guild_member"));
  memberRoleText->color = memberRoleColorList[role];
  roleIcon->SetSprite(roleIconList[role]);
  // Only a master sees the cog, and never on the master's own row, so nobody can kick or replace
  // themselves here.
  cogButton->SetActive(!isGuildMaster && Gateway().IsGuildMaster());
  likeButton->SetActive(guild.DailyLimitLikeLeft > 0 && !isMe);
  ownMark->SetActive(isMe);
  // Every update folds the menu, so a refilled row does not open with the buttons of its previous
  // state.
  for (Node* part : {kickButton, transferButton, buttonBackground}) part->SetActive(false);
}

// The player's own stamp is the backend's present hour.
void ListItemGuildMember::TimeConverter(int lastTimeStamp) {
  const GuildMemberModel* me = Gateway().Guild.FindMember(Gateway().User.PlayerId);
  // Without the player's own record there is no present hour to measure from, and -1 marks a
  // member with no known stamp. Both cases use colour 0.
  if (!me || lastTimeStamp == -1) {
    lastLoginInfoText->SetText(UiText("active_time_unknown"));
    lastLoginInfoText->color = lastLoginInfoColorList[0];
    return;
  }
  // The absolute value lets a stamp later than the player's own still give an age: 1003 against
  // 1000 reads as 3 hours.
  const int hours = std::abs(me->LastTimeStamp - lastTimeStamp);
  lastLoginInfoText->SetText(AgeText("active_time", hours));
  // The colour steps lie at four and eight days: 95 hours takes entry 1, 96 takes entry 2 and 192
  // takes entry 3. The list therefore needs four entries, counting the one for unknown.
  lastLoginInfoText->color = lastLoginInfoColorList[hours < 96 ? 1 : hours < 192 ? 2 : 3];
}

void ListItemGuildMember::OnCogButtonClicked() {
  // If either button is showing, all three parts are hidden together; otherwise all three appear.
  const bool isShowing = kickButton->IsActive() || transferButton->IsActive();
  for (Node* part : {kickButton, transferButton, buttonBackground}) part->SetActive(!isShowing);
}

void ListItemGuildMember::OnSendLikeButtonClicked() { Lobby().SendLikeGuildMember(memberId, nameText->text()); }

void ListItemGuildMember::OnKickButtonClicked() {
  // The id is copied into the callback, so the answer concerns the member named in the question
  // even if this row is refilled or removed meanwhile.
  UIManager::Instance()->ShowAlert(
      UiText("message_guild_kick", nameText->text()), [id = memberId] { Lobby().KickGuildMember(id); }, [] {});
}

void ListItemGuildMember::OnTransferButtonClicked() {
  UIManager::Instance()->ShowAlert(
      UiText("message_guild_give_master", nameText->text()), [id = memberId] { Lobby().GuildMasterTransfer(id); },
      [] {});
}

}  // namespace lk
