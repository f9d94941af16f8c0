#pragma once

#include "core/records/rivals.h"
#include "engine/ui/widget.h"

namespace lk {

class Figure;
class TeamRow;
class Text;

// Another player on offer as an opponent. Its looks are the piece `opponent_card`; a subclass adds the challenge.
class OpponentCard : public Widget {
  OBJECT(OpponentCard, Widget);

  // Nothing, or an opponent without a team, covers the card. Of several teams, each shows its front hero.
  // Without an opponent, nothing but the cover changes.
  void Show(const LeaderboardParticipantModel* opponent, int guildBuff = 0);

 protected:
  int opponentIndex = 0;
  Ref<Text> rankText, ratingText;

 private:
  Ref<Node> nonExistenceCover;
  Ref<Text> nameText, powerText;
  Ref<TeamRow> defenceTeamList;
  std::vector<Ref<Figure>> leaders;
};

}  // namespace lk
