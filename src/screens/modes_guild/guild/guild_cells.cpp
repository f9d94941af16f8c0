/*
 * Fills the cells of the guild screens, from crests and rankings to members, applicants and
 * donation or raid tallies. The text helpers at the top keep ranks, scores and remaining tries in
 * one form wherever they are used. A cell is filled by its update method, which also stores the id
 * that its buttons later hand to the Lobby. Much of the guild and player data is read from the
 * Gateway at the time of the update.
 */
#include "screens/modes_guild/guild/guild_cells.h"

#include "lobby/flow.h"
#include "screens/modes_guild/day_rules/day_rules.h"

namespace lk {

// A score of zero gives a dash whatever the position says.
std::string GuildRankText(int position, int score) { return score != 0 ? RankText(position) : "-"; }

std::string GuildCardRankText(int position, int score) { return score != 0 ? Format("# {0}", position) : "-"; }

std::string GuildScoreText(int score) { return Format("{0}k", score); }

// With no tries left, the text shows the time of the daily reset instead of the count.
std::string GuildTriesText(int left, int most) {
  return left != 0 ? UiText("arena_availability_info_now", left, most)
                   : UiText("time_daily_reset", DailyResetClockText());
}

BIND(GuildCrest, crestList);

void GuildCrest::Show(std::string_view guildName) {
  uint32_t hash = 0;
  // The crest is derived from the name alone, so a guild looks the same in every list. For the
  // bytes 65 and 66 the hash is 65 * 141 + 66 = 9231, and with 10 crests that picks index 1.
  // Unsigned arithmetic wraps on long names without harm, and unsigned bytes keep non-ASCII names
  // from adding negative values.
  for (const unsigned char byte : guildName) hash = hash * 141 + byte;
  // Needs at least one crest, as the remainder by zero is undefined. A change in the list's length
  // gives most guilds another crest.
  SetSprite(crestList[hash % crestList.size()]);
}

BIND(GuildStanding, crest, nameText, rankText, scoreText);

void GuildStanding::Refresh() {
  const GuildModel& guild = Gateway().Guild;
  crest->Show(guild.GuildName);
  nameText->SetText(guild.GuildName);
  rankText->SetText(GuildRankText(guild.Position, guild.Score));
  scoreText->SetText(guild.Score != 0 ? GuildScoreText(guild.Score) : "-");
}

BIND(ListItemGuildRanking, crest);

void ListItemGuildRanking::UpdateEntity(int position, int statValue, const std::string& guildName,
                                        const std::string& guildMasterName) {
  Show(position, guildName, GuildScoreText(statValue), guildMasterName);
  crest->Show(guildName);
}

BIND(ListItemRecommendGuild, crest, nameText, rankText, memberCountText, privateInfoText, joinButton, applyButton,
     appliedButton, lockIcon, OnInfoButtonClicked, OnJoinButtonClicked);

void ListItemRecommendGuild::UpdateEntity(const RecommendationGuildModel& guild, bool canApply) {
  guildId = guild.GuildId;
  guildNotice = guild.GuildNotice;
  isPrivate = guild.IsPrivate;
  crest->Show(guild.GuildName);
  nameText->SetText(guild.GuildName);
  // The ranking counts from zero here, so 0 is shown as # 1.
  rankText->SetText(GuildCardRankText(guild.GuildRanking + 1, guild.GuildScore));
  memberCountText->SetText(Format("{0} / {1}", guild.GuildMemberCount, kGuildSize));
  privateInfoText->SetText(UiText(isPrivate ? "guild_private" : "guild_public"));
  lockIcon->SetActive(isPrivate);
  // One button of the three is shown: join for a public guild, apply for a private one, and
  // applied whenever the player cannot apply.
  joinButton->SetActive(canApply && !isPrivate);
  applyButton->SetActive(canApply && isPrivate);
  appliedButton->SetActive(!canApply);
}

void ListItemRecommendGuild::OnInfoButtonClicked() {
  Lobby().ShowGenericInfo(guildNotice.empty() ? UiText("guild_no_notice") : guildNotice);
}

void ListItemRecommendGuild::OnJoinButtonClicked() { Lobby().JoinGuild(guildId, isPrivate); }

BIND(ListItemGuildMember, levelText, nameText, scoreText, arenaCountText, raidScoreText, raidCountText,
     lastLoginInfoText, memberRoleText, roleIcon, cogButton, likeButton, ownMark, buttonBackground, memberRoleColorList,
     lastLoginInfoColorList, roleIconList, OnCogButtonClicked, OnSendLikeButtonClicked, OnKickButtonClicked,
     OnTransferButtonClicked);

void ListItemGuildMember::UpdateEntity(const GuildMemberModel& member) {
  const GuildModel& guild = Gateway().Guild;
  // Whole days by the guild data's own time stamp, not the device's clock; both daily counts below
  // are asked for this day.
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

  // Index into the colour and icon lists, which must both hold the master's entry first and the
  // member's second.
  const int role = isGuildMaster ? 0 : 1;
  memberRoleText->SetText(UiText(isGuildMaster ? "guild_master" : "guild_member"));
  memberRoleText->color = memberRoleColorList[role];
  roleIcon->SetSprite(roleIconList[role]);
  // Only the guild master sees the cog, and not on their own row.
  cogButton->SetActive(!isGuildMaster && Gateway().IsGuildMaster());
  likeButton->SetActive(guild.DailyLimitLikeLeft > 0 && !isMe);
  ownMark->SetActive(isMe);
}

// The player's own stamp is the backend's present hour.
void ListItemGuildMember::TimeConverter(int lastTimeStamp) {
  const GuildMemberModel* me = Gateway().Guild.FindMember(Gateway().User.PlayerId);
  // Without the player's own entry there is no present hour to measure from, and -1 marks a member
  // whose last login is unknown.
  if (!me || lastTimeStamp == -1) {
    lastLoginInfoText->SetText(UiText("active_time_unknown"));
    lastLoginInfoText->color = lastLoginInfoColorList[0];
    return;
  }
  // The absolute value keeps the age positive even if the member's stamp is later than the
  // player's own.
  const int hours = std::abs(me->LastTimeStamp - lastTimeStamp);
  lastLoginInfoText->SetText(AgeText("active_time", hours));
  // Colour 0 is kept for unknown. Up to 95 hours takes colour 1, 96 to 191 takes 2, and from 192,
  // eight days, it is 3.
  lastLoginInfoText->color = lastLoginInfoColorList[hours < 96 ? 1 : hours < 192 ? 2 : 3];
}

// Each click flips the button panel, so the same cog opens and closes it.
void ListItemGuildMember::OnCogButtonClicked() { buttonBackground->SetActive(!buttonBackground->IsActive()); }

void ListItemGuildMember::OnSendLikeButtonClicked() { Lobby().SendLikeGuildMember(memberId, nameText->text()); }

void ListItemGuildMember::OnKickButtonClicked() {
  // The confirm callback holds a copy of the id, so it still names the right member if this cell
  // is refilled or removed while the alert is open.
  UIManager::Instance()->ShowAlert(
      UiText("message_guild_kick", nameText->text()), [id = memberId] { Lobby().KickGuildMember(id); }, [] {});
}

void ListItemGuildMember::OnTransferButtonClicked() {
  // As with the kick, the id is copied for the time the alert stays open.
  UIManager::Instance()->ShowAlert(
      UiText("message_guild_give_master", nameText->text()), [id = memberId] { Lobby().GuildMasterTransfer(id); },
      [] {});
}

BIND(ListItemGuildApplicant, levelText, nameText, OnAccpectButtonClicked, OnRefuseButtonClicked);

void ListItemGuildApplicant::UpdateEntity(const std::string& id, int level, const std::string& name) {
  applicantId = id;
  levelText->SetText(LevelText(level));
  nameText->SetText(WithoutMemberNameTail(name));
}

void ListItemGuildApplicant::OnAccpectButtonClicked() { Lobby().AccpectGuildApplicant(applicantId); }

void ListItemGuildApplicant::OnRefuseButtonClicked() { Lobby().RefuseGuildApplicant(applicantId); }

BIND(GuildTallyRow, captionText, nameText, valueText);

// Shared by the three rows below, which differ only in how they word the caption, name and value.
// The strings are taken by value and moved on, so callers can pass temporaries without a further
// copy here.
void GuildTallyRow::Show(std::string caption, std::string shownName, std::string value) {
  captionText->SetText(std::move(caption));
  nameText->SetText(std::move(shownName));
  valueText->SetText(std::move(value));
}

BIND(ListItemGuildDonator);

void ListItemGuildDonator::UpdateEntity(int level, const std::string& name, int totalDonate) {
  Show(LevelText(level), WithoutMemberNameTail(name), std::to_string(totalDonate));
}

BIND(ListItemGuildBattleRanking);

// Damage goes through GuildScoreText and so ends in k: 250 reads 250k.
void ListItemGuildBattleRanking::UpdateEntity(int rank, const std::string& memberName, int damage) {
  Show(RankText(rank), WithoutNickNameTail(memberName), GuildScoreText(damage));
}

BIND(ListItemGuildRaidLog);

// Here the damage is shown as the plain number, and the caption is the entry's age instead of a
// rank.
void ListItemGuildRaidLog::UpdateEntity(int timeStamp, const std::string& memberName, int damage) {
  Show(HoursAgoText(timeStamp), WithoutNickNameTail(memberName), std::to_string(damage));
}

}  // namespace lk
