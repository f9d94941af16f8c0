/*
 * Draws the guild arena ranking from the cached leaderboard, with the player's own guild apart
 * from the list. Refresh shows either the guild's standing or the note for a player without one,
 * then builds the rows anew in the order of the cache.
 */
#include "screens/modes_guild/guild/guild_ranking_tab.h"

#include "lobby/flow.h"
#include "screens/modes_guild/day_rules/day_rules.h"

namespace lk {

BIND(GuildRankingTab, myGuildRankingInfo, myGuildRankingEmptyInfo, rankingListParentTransform, rankingEmptyInfo,
     rankingLeftTimeText, listItemGuildRankingPrefab);

void GuildRankingTab::Refresh() {
  const bool hasGuild = Gateway().Guild.HasGuild();
  myGuildRankingInfo->SetActive(hasGuild);
  myGuildRankingEmptyInfo->SetActive(!hasGuild);
  // Runs without a guild too; the widget has been switched off by then.
  myGuildRankingInfo->Refresh(GuildStanding::Unscored::DashScore);
  rankingLeftTimeText->SetText(SeasonTimeLeftText());

  const auto& ranking = Gateway().Leaderboard.GuildArenaRankingList;
  rankingEmptyInfo->SetActive(ranking.empty());
  // Old rows must go first, or each refresh would add the list again.
  rankingListParentTransform->Clear();
  for (const LeaderboardParticipantModel& entry : ranking) {
    rankingListParentTransform->Add(listItemGuildRankingPrefab)
        .UpdateEntity(entry.Position, entry.ScoreValue, entry.GuildName, entry.NickNameWithoutTail());
  }
}

BIND(ListItemGuildRanking, crest);

void ListItemGuildRanking::UpdateEntity(int position, int statValue, const std::string& guildName,
                                        const std::string& guildMasterName) {
  Show(position, guildName, GuildScoreText(statValue), guildMasterName);
  // The crest follows from the name alone, so a guild has the same one here as in its standing.
  crest->Show(guildName);
}

}  // namespace lk
