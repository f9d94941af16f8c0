#pragma once

#include "engine/ui/widget.h"

namespace lk {

class Button;
class GuildCrest;
class Image;
class Slider;
class Text;
struct GuildMemberModel;
struct RecommendationGuildModel;

// A guild on offer to a player without one.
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

// A member of the player's guild, with the master's buttons for the others.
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
  Ref<Node> cogButton, likeButton, kickButton, transferButton, ownMark;
  Ref<Node> buttonBackground;  // Holds the kick and the transfer button.
  std::vector<Color> memberRoleColorList, lastLoginInfoColorList;
  std::vector<Sprite> roleIconList;
  std::string memberId;
  bool isGuildMaster = false;
};

// The guild screen's second tab: the player's guild with its members, or, for a player without one, the guilds on
// offer with the ways to find or found one.
class GuildHomeTab : public Widget {
  OBJECT(GuildHomeTab, Widget);

  void RefreshRecommendGuild();
  // The rejoin wait first; once it is over, the guilds on offer.
  void FetchRecommendations();
  void OnCreateGuildButton();
  void OnFindGuildButton();
  void OnRecommendGuildListRefreshButton();

  void RefreshMyGuildInfo();
  // The new-message dot, or the chat when it is open.
  void FetchMessages();
  void OnGuildChatButtonClicked();
  void OnGuildNoticeEditButtonClicked();
  void OnApplicantListButton();
  void OnDeleteGuildButton();
  void OnLeaveGuildButton();
  void OnDonateButton();
  void OnGuildDonateInfoButtonClicked();

 private:
  void RefreshMembers();

  Ref<Node> recommendGuildInfo, recommendListParentTransform, recommendEmptyInfo;
  Template<ListItemRecommendGuild> listItemRecommendGuildPrefab;

  Ref<Node> myGuildInfo, memberListParentTransform;
  Ref<GuildCrest> myGuildCrest;
  Ref<Text> myGuildNameText, myGuildIdText, myGuildRankText, noticeText, memberCountText;
  Ref<Text> guildLevelLabelText, guildLevelText, guildExpText;
  Ref<Slider> guildExpSlider;
  Ref<Button> donateButton;
  Ref<Node> noticeEditButton, deleteGuildButton, leaveGuildButton, applicantListButton;
  Ref<Node> applicantRedDot, guildMessageRedDot;
  Template<ListItemGuildMember> listItemGuildMemberPrefab;
};

}  // namespace lk
