#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Button;
class Figure;
class Image;
class GuildCrest;
class GuildStanding;
class ListItemGuildArenaOpponent;
class ListItemGuildBattleRanking;
class ListItemGuildMember;
class ListItemGuildRaidLog;
class ListItemGuildRanking;
class ListItemRecommendGuild;
class Scroll;
class Slider;
class Text;
class UITab;

// The guild screen. Its frame and its ranking are in ui_popup_guild.cpp, and each other tab has a file of its own.
class UIPopupGuild : public UIPopup {
  OBJECT(UIPopupGuild, UIPopup);

  enum Tab { kRankingTab, kHomeTab, kWarTab, kRaidTab };

  void Open() override { WarnNeedsValues(); }
  // Draws the tab from the cache.
  void OpenWithValues(int tabId);
  void Close() override;
  // Fetches the tab's data, and changes to it only when that has come.
  void OnTabButtonClicked(int tabId);
  int CurrentTabId() const { return currentTabId; }
  void OnGuildInfoButtonClicked();
  void RefreshGuildRanking();

  // --- Without a guild
  void RefreshRecommendGuild();
  void OnCreateGuildButton();
  void OnFindGuildButton();
  void OnRecommendGuildListRefreshButton();

  // --- My guild
  void RefreshMyGuildInfo();
  void FetchMessages();
  void Celebrate();
  void OnGuildChatButtonClicked();
  void OnGuildNoticeEditButtonClicked();
  void OnApplicantListButton();
  void OnDeleteGuildButton();
  void OnLeaveGuildButton();
  void OnDonateButton();
  void OnGuildDonateInfoButtonClicked();

  // --- War
  void RefreshGuildBattle();
  void RefreshOpponentList();
  void RefreshGuildArenaTotalPower();
  void OnGuildBattlePlayButtonClicked();
  void OnGuildBattleOpponentRefreshButtonClicked();

  // --- Raid
  void RefreshGuildRaid();
  void RefreshGuildRaidLeftTimteInformation();
  void OnGuildRaidRewardButtonClicked();
  void OnGuildRaidPlayButtonClicked();

 private:
  void ShowTab(int tabId);
  void RefreshTabButtons();
  void FetchRecommendations();
  void RefreshMembers();
  void RefreshGuildArea();
  void RefreshGuildBattle2();
  void RefreshGuildBattleCooldownInformation();
  void RefreshRaidReward();
  void RefreshRaidLog();
  // The tries left, or when they come back.
  static std::string AvailabilityText(int left, int most);

  int currentTabId = kRankingTab;
  Ref<UITab> uiTab;
  Ref<Text> guildTabText;
  Ref<Button> guildBattleButton, guildRaidButton;

  Ref<GuildStanding> myGuildRankingInfo;
  Ref<Node> myGuildRankingEmptyInfo, rankingListParentTransform, rankingEmptyInfo;
  Ref<Text> rankingLeftTimeText;
  Template<ListItemGuildRanking> listItemGuildRankingPrefab;

  Ref<Node> recommendGuildInfo, recommendListParentTransform, recommendEmptyInfo;
  Template<ListItemRecommendGuild> listItemRecommendGuildPrefab;

  Ref<Node> myGuildInfo, memberListParentTransform, celebration;
  Ref<GuildCrest> myGuildCrest;
  Ref<Text> myGuildNameText, myGuildIdText, myGuildRankText, noticeText, memberCountText;
  Ref<Text> guildLevelLabelText, guildLevelText, guildExpText;
  Ref<Slider> guildExpSlider;
  Ref<Button> donateButton;
  Ref<Node> noticeEditButton, deleteGuildButton, leaveGuildButton, applicantListButton;
  Ref<Node> applicantRedDot, guildMessageRedDot;
  Template<ListItemGuildMember> listItemGuildMemberPrefab;

  Ref<Node> guildBattle1, guildBattle2, guildBattleRankingListParentTransform;
  Ref<GuildStanding> guildArenaStanding, guildBattleStanding;
  Ref<Text> availabilityInfoText, availabilityGuildBattleInfoText, myPartyPowerText, guildBattlePartyPowerText;
  Ref<Text> guildTowerTraitText, guildBattleLeftTimeText;
  Ref<Button> guildArenaRefreshButton, guildBattleStartButton;
  std::vector<Ref<ListItemGuildArenaOpponent>> opponentList;
  std::vector<Ref<Figure>> characterPreviewList;
  Template<ListItemGuildBattleRanking> listItemGuildBattleRankingPrefab;

  Ref<Image> rewardIcon;
  std::vector<Sprite> rewardIconList, emptyIconList;  // The quarter, the half and the full share.
  Ref<Button> getRewardButton, raidPlayButton;
  Ref<Node> rewardGlow, bossDefeatedMark, guildRaidLogListParentTransform, raidLogEmptyInfo;
  Ref<Text> bossNameText, bossTraitText, bossHpValueText, bossRaidLeftTimeText, availabilityRaidInfoText;
  Ref<Slider> bossHpSlider;
  Ref<Figure> bossPreview;
  Ref<Scroll> raidLogScroll;
  Template<ListItemGuildRaidLog> listItemRaidLogPrefab;
};

}  // namespace lk
