#pragma once

#include "engine/ui/widget.h"

namespace lk {

class GuildStanding;
class ListItemGuildRanking;
class Text;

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
