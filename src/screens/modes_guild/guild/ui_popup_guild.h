#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Button;
class GuildHomeTab;
class GuildRaidTab;
class GuildRankingTab;
class GuildWarTab;
class Text;
class UITab;

// The guild screen: its frame and the switch between its four tabs, each a view of its own (guild_*_tab.h). The
// redraws that the lobby asks for go through here, which ends each with the tab bar.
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
  // Confetti and a chime for a guild founded, joined or given to; for show only, it changes and sends nothing.
  void Celebrate();

  void RefreshGuildRanking();
  void RefreshRecommendGuild();
  void RefreshMyGuildInfo();
  void FetchMessages();
  void RefreshGuildBattle();
  void RefreshOpponentList();
  void RefreshGuildArenaTotalPower();
  void RefreshGuildRaid();
  void RefreshGuildRaidLeftTimteInformation();

 private:
  void ShowTab(int tabId);
  void RefreshTabButtons();

  int currentTabId = kRankingTab;
  Ref<UITab> uiTab;
  Ref<Text> guildTabText;
  Ref<Button> guildBattleButton, guildRaidButton;
  Ref<Node> celebration;
  Ref<GuildRankingTab> rankingView;
  Ref<GuildHomeTab> homeView;
  Ref<GuildWarTab> warView;
  Ref<GuildRaidTab> raidView;
};

}  // namespace lk
