#pragma once

#include "engine/ui/widget.h"

namespace lk {

class Button;
class GuildCrest;
class ListItemGuildMember;
class ListItemRecommendGuild;
class Slider;
class Text;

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
