/*
 * Fills the rows of a ranking and rebuilds whole lists of them. ListPlayers clears its list, adds
 * a row for each player in the order given and pads with rows of position 0, which Show blanks.
 */
#include "screens/common/ranking_row.h"

#include "core/records/rivals.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(RankingRow, content, background, medal, backgroundImages, medalImages, rankText, nameText, valueText, detailText);

void RankingRow::Show(int position, const std::string& name, const std::string& value, const std::string& detail) {
  content->SetActive(position > 0);
  background->enabled = position > 0;
  rankText->SetText(RankText(position));
  nameText->SetText(name);
  valueText->SetText(value);
  if (detailText) detailText->SetText(detail);

  // Positions count from 1 and pictures from 0, so with three medals, positions 1 to 3 use indexes
  // 0 to 2.
  medal->enabled = position > 0 && position <= std::ssize(medalImages);
  if (!medal->enabled) return;
  medal->SetSprite(medalImages[position - 1]);
  // Needs a background for each medal, as at() throws past the end.
  background->SetSprite(backgroundImages.at(position - 1));
}

std::string RankText(int position) { return "#" + std::to_string(position); }

void ListPlayers(Widget& list, const Template<RankingRow>& row, const std::vector<LeaderboardParticipantModel>& players,
                 size_t leastRows) {
  list.Clear();
  for (const LeaderboardParticipantModel& player : players) {
    list.Add(row).Show(player.Position, player.NickNameWithoutTail(), std::to_string(player.ScoreValue));
  }
  // Seven players with a least of ten add three blank rows; ten or more players add none.
  for (size_t i = players.size(); i < leastRows; ++i) list.Add(row).Show(0, "", "");
}

}  // namespace lk
