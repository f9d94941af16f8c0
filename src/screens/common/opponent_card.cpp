#include "screens/common/opponent_card.h"

#include "core/records/adventure_group.h"
#include "core/records/team.h"
#include "engine/animation/figure.h"
#include "engine/ui/ui.h"
#include "screens/common/hero_portrait.h"
#include "screens/common/list_item_slot.h"
#include "screens/common/ranking_row.h"

namespace lk {

BIND(OpponentCard, opponentIndex, nonExistenceCover, nameText, rankText, ratingText, powerText, defenceTeamList,
     leaders);

void OpponentCard::Show(const LeaderboardParticipantModel* opponent, int guildBuff) {
  const bool isAvail = opponent && opponent->CharacterInstanceList;
  nonExistenceCover->SetActive(!isAvail);
  // A covered card keeps its texts and places below the cover; only its heroes step off the stage.
  if (!isAvail) {
    for (const Ref<Figure>& leader : leaders) leader->Show("");
  }
  if (!opponent) return;

  nameText->SetText(opponent->NickNameWithoutTail());
  rankText->SetText(RankText(opponent->Position));
  ratingText->SetNumber(opponent->ScoreValue);
  if (!isAvail) return powerText->SetNumber(0);

  const HeroList& heroes = *opponent->CharacterInstanceList;
  const int groupBuff = AdventureGroupModel::BuffOfLevel(opponent->AdventureGroupLevel);
  powerText->SetNumber(TotalPowerWithBuffs(heroes, groupBuff, guildBuff, opponent->TempleData));

  // Of several teams, only the front hero of each is shown.
  const size_t stride = heroes.size() > kTeamSize ? kTeamSize : 1;
  HeroList shown;
  for (size_t i = 0; i < heroes.size(); i += stride) shown.push_back(heroes[i]);
  defenceTeamList->Show(shown);
  for (size_t i = 0; i < leaders.size(); ++i) {
    // The last figure is drawn over the others, so it is the first hero's.
    ShowOff(*leaders[leaders.size() - 1 - i], i < shown.size() && shown[i] ? shown[i]->CharacterId : "");
  }
}

}  // namespace lk
