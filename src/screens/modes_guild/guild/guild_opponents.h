#pragma once

#include "core/records/guild.h"
#include "core/ui/ui_popup.h"
#include "screens/common/opponent_card.h"

namespace lk {

class GuildCrest;
class TeamRow;
class Text;

// Opens the deployment, after a warning when the day is about to turn. `floor` is the opponent's or protector's index.
void DeployForGuildWar(int floor, Action onClose = {});
void DeployForGuildRaid();

class ListItemGuildArenaOpponent : public OpponentCard {
  OBJECT(ListItemGuildArenaOpponent, OpponentCard);

  // Null covers the card. The rank and the score on it are those of the opponent's guild.
  void UpdateEntity(const LeaderboardParticipantModel* opponent);
  void OnChallengebuttonClicked();

 private:
  Ref<GuildCrest> crest;
  Ref<Text> guildNameText;
};

class ListItemGuildProtector : public Widget {
  OBJECT(ListItemGuildProtector, Widget);

  void UpdateEntity(int floor, const GuildProtectorModel& guildProtectorModel);
  void OnChallengebuttonClicked() { DeployForGuildWar(floor); }

 private:
  Ref<Text> gradeText, scoreInfoText, powerText;
  Ref<Image> gradeIcon;
  std::vector<Sprite> gradeIconList;
  Ref<TeamRow> guildProtectorList;
  int floor = 0;
};

class UIPopupGuildBattleSelect : public UIPopup {
  OBJECT(UIPopupGuildBattleSelect, UIPopup);

  void Open() override;
  void Refresh() override;

 private:
  std::vector<Ref<ListItemGuildProtector>> guildProtectorList;
};

}  // namespace lk
