#pragma once

#include "core/records/guild.h"
#include "engine/ui/controls.h"
#include "screens/common/ranking_row.h"

namespace lk {

// "#3", or "-" for a guild that has not scored.
std::string GuildRankText(int position, int score);
// The same with more room: "# 3".
std::string GuildCardRankText(int position, int score);
// Scores count thousands of damage: "120k".
std::string GuildScoreText(int score);
// The contest's or the raid's tries left today, or when they come back.
std::string GuildTriesText(int left, int most);

// A guild's banner, which follows from its name.
class GuildCrest : public Image {
  OBJECT(GuildCrest, Image);

  void Show(std::string_view guildName);

 private:
  std::vector<Sprite> crestList;
};

// The player's guild and its place in the contest.
class GuildStanding : public Widget {
  OBJECT(GuildStanding, Widget);

  void Refresh();

 private:
  Ref<GuildCrest> crest;
  Ref<Text> nameText, rankText, scoreText;
};

class ListItemGuildRanking : public RankingRow {
  OBJECT(ListItemGuildRanking, RankingRow);

  void UpdateEntity(int position, int statValue, const std::string& guildName, const std::string& guildMasterName);

 private:
  Ref<GuildCrest> crest;
};

class ListItemRecommendGuild : public Widget {
  OBJECT(ListItemRecommendGuild, Widget);

  void UpdateEntity(const RecommendationGuildModel& guild, bool canApply);
  void OnInfoButtonClicked();
  void OnJoinButtonClicked();

 private:
  Ref<GuildCrest> crest;
  Ref<Text> nameText, rankText, memberCountText, privateInfoText;
  Ref<Node> joinButton, applyButton, appliedButton, lockIcon;
  std::string guildId, guildNotice;
  bool isPrivate = false;
};

class ListItemGuildMember : public Widget {
  OBJECT(ListItemGuildMember, Widget);

  void UpdateEntity(const GuildMemberModel& member);
  void OnCogButtonClicked();
  void OnSendLikeButtonClicked();
  void OnKickButtonClicked();
  void OnTransferButtonClicked();

 private:
  void TimeConverter(int lastTimeStamp);

  Ref<Text> levelText, nameText, scoreText, arenaCountText, raidScoreText, raidCountText;
  Ref<Text> lastLoginInfoText, memberRoleText;
  Ref<Image> roleIcon;
  Ref<Node> cogButton, likeButton, ownMark;
  Ref<Node> buttonBackground;  // Holds the kick and the transfer button.
  std::vector<Color> memberRoleColorList, lastLoginInfoColorList;
  std::vector<Sprite> roleIconList;
  std::string memberId;
  bool isGuildMaster = false;
};

class ListItemGuildApplicant : public Widget {
  OBJECT(ListItemGuildApplicant, Widget);

  void UpdateEntity(const std::string& id, int level, const std::string& name);
  void OnAccpectButtonClicked();
  void OnRefuseButtonClicked();

 private:
  Ref<Text> levelText, nameText;
  std::string applicantId;
};

// A member's name with a caption and a figure: the common part of the three rows below.
class GuildTallyRow : public Widget {
  OBJECT(GuildTallyRow, Widget);

 protected:
  void Show(std::string caption, std::string shownName, std::string value);

 private:
  Ref<Text> captionText, nameText, valueText;
};

class ListItemGuildDonator : public GuildTallyRow {
  OBJECT(ListItemGuildDonator, GuildTallyRow);

  void UpdateEntity(int level, const std::string& name, int totalDonate);
};

class ListItemGuildBattleRanking : public GuildTallyRow {
  OBJECT(ListItemGuildBattleRanking, GuildTallyRow);

  void UpdateEntity(int rank, const std::string& memberName, int damage);
};

class ListItemGuildRaidLog : public GuildTallyRow {
  OBJECT(ListItemGuildRaidLog, GuildTallyRow);

  // The stamp is in hours.
  void UpdateEntity(int timeStamp, const std::string& memberName, int damage);
};

}  // namespace lk
