#pragma once

#include "screens/modes_guild/guild/guild_shared.h"

namespace lk {

class Button;
class Figure;
class ListItemGuildArenaOpponent;
class Text;

class ListItemGuildBattleRanking : public GuildTallyRow {
  OBJECT(ListItemGuildBattleRanking, GuildTallyRow);

  void UpdateEntity(int rank, const std::string& memberName, int damage);
};

// The guild screen's third tab: the week's contest, which is the guild arena before the guild battle's first day and
// the guild battle against the protectors after it.
class GuildWarTab : public Widget {
  OBJECT(GuildWarTab, Widget);

  void Refresh();
  void RefreshOpponentList();
  void RefreshGuildArenaTotalPower();
  void OnGuildBattlePlayButtonClicked();
  void OnGuildBattleOpponentRefreshButtonClicked();

 private:
  void RefreshGuildArea();
  void RefreshGuildBattle2();

  Ref<Node> guildBattle1, guildBattle2, guildBattleRankingListParentTransform;
  Ref<GuildStanding> guildArenaStanding, guildBattleStanding;
  Ref<Text> availabilityInfoText, availabilityGuildBattleInfoText, myPartyPowerText, guildBattlePartyPowerText;
  Ref<Text> guildTowerTraitText, guildBattleLeftTimeText;
  Ref<Button> guildArenaRefreshButton, guildBattleStartButton;
  std::vector<Ref<ListItemGuildArenaOpponent>> opponentList;
  std::vector<Ref<Figure>> characterPreviewList;
  Template<ListItemGuildBattleRanking> listItemGuildBattleRankingPrefab;
};

}  // namespace lk
