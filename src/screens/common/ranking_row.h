#pragma once

#include "engine/ui/widget.h"

namespace lk {

class Image;
class Text;
struct LeaderboardParticipantModel;

// A line of a ranking, in gold, silver or bronze for the first three. Its looks are the piece `ranking_row`.
class RankingRow : public Widget {
  OBJECT(RankingRow, Widget);

  // Position 0 gives a blank line. `detail` stands beside the name, in rows that have room for it.
  void Show(int position, const std::string& name, const std::string& value, const std::string& detail = {});

 private:
  Ref<Node> content;
  Ref<Image> background, medal;
  std::vector<Sprite> backgroundImages, medalImages;  // Of the first three.
  Ref<Text> rankText, nameText, valueText;
  OptionalRef<Text> detailText;
};

// "#12"
std::string RankText(int position);

// Refills a list with a row for each player and their score, then blank rows up to `leastRows`.
void ListPlayers(Widget& list, const Template<RankingRow>& row, const std::vector<LeaderboardParticipantModel>& players,
                 size_t leastRows = 0);

}  // namespace lk
