#pragma once

#include "screens/modes_guild/guild/guild_shared.h"

namespace lk {

class Text;

class ListItemGuildRanking : public RankingRow {
  OBJECT(ListItemGuildRanking, RankingRow);

  void UpdateEntity(int position, int statValue, const std::string& guildName, const std::string& guildMasterName);

 private:
  Ref<GuildCrest> crest;
};

// The guild screen's first tab: the guild arena ranking of the server, with the player's guild beside it.
class GuildRankingTab : public Widget {
  OBJECT(GuildRankingTab, Widget);

  void Refresh();

 private:
  Ref<GuildStanding> myGuildRankingInfo;
  Ref<Node> myGuildRankingEmptyInfo, rankingListParentTransform, rankingEmptyInfo;
  Ref<Text> rankingLeftTimeText;
  Template<ListItemGuildRanking> listItemGuildRankingPrefab;
};

}  // namespace lk
