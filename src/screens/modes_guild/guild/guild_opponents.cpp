/*
 * Shows the opponents and protectors a guild can fight and leads from them to the team deployment.
 * Cards and rows pass their index on as the floor, and all paths meet in one helper that checks
 * for the coming day change first. A raid has no opponent to choose and uses floor 0.
 */
#include "screens/modes_guild/guild/guild_opponents.h"

#include "lobby/flow.h"
#include "screens/common/list_item_slot.h"
#include "screens/heroes_shop_account/deploy/deploy_options.h"
#include "screens/modes_guild/day_rules/day_rules.h"
#include "screens/modes_guild/guild/guild_shared.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"

namespace lk {
namespace {

void Deploy(bool isRaid, int floor, Action onClose) {
  // Everything is captured by value, since the callback may run after this function has returned.
  // Of the two mode flags exactly one is true: the raid's or the guild war's.
  GuardResetSoon(
      [=] { Lobby().ShowCharacterDeploy(1, floor, false, false, isRaid, !isRaid, false, false, false, {}, onClose); });
}

}  // namespace

void DeployForGuildWar(int floor, Action onClose) { Deploy(false, floor, std::move(onClose)); }

void DeployForGuildRaid() { Deploy(true, 0, {}); }

BIND(ListItemGuildArenaOpponent, crest, guildNameText, OnChallengebuttonClicked);

void ListItemGuildArenaOpponent::UpdateEntity(const LeaderboardParticipantModel* opponent) {
  // Runs before the null check so that an empty card is still covered; the level then falls back
  // to 0.
  Show(opponent, opponent ? opponent->GuildLevel : 0);
  if (!opponent) return;
  crest->Show(opponent->GuildName);
  guildNameText->SetText(opponent->GuildName);
  rankText->SetText(GuildRankText(opponent->GuildPosition, opponent->GuildScore));
  ratingText->SetText(GuildScoreText(opponent->GuildScore));
}

void ListItemGuildArenaOpponent::OnChallengebuttonClicked() {
  // Closing the deployment refreshes the total power, which a changed team may have altered.
  DeployForGuildWar(opponentIndex, [] { Lobby().uiPopupGuild->RefreshGuildArenaTotalPower(); });
}

BIND(ListItemGuildProtector, gradeText, scoreInfoText, powerText, gradeIcon, gradeIconList, guildProtectorList,
     OnChallengebuttonClicked);

void ListItemGuildProtector::UpdateEntity(int floor, const GuildProtectorModel& guildProtectorModel) {
  this->floor = floor;
  const HeroList& team = guildProtectorModel.CharacterInstanceList;
  gradeText->SetText(UiText(Format("guild_protector_{0}", floor)));
  // The checked access throws for a floor without an icon.
  gradeIcon->SetSprite(gradeIconList.at(floor));
  guildProtectorList->Show(team);
  // The first protector, floor 0, shows no score line.
  scoreInfoText->SetActive(floor != 0);
  scoreInfoText->SetText(UiText("score_info_guild_arena_protector", guildProtectorModel.ScoreMax));
  powerText->SetNumber(
      TotalPowerWithBuffs(team, guildProtectorModel.AdventureGroupBuffPower, 0, guildProtectorModel.TempleData));
}

BIND(UIPopupGuildBattleSelect, guildProtectorList);

void UIPopupGuildBattleSelect::Open() {
  Base::Open();
  Refresh();
}

void UIPopupGuildBattleSelect::Refresh() {
  const auto& protectors = Gateway().Guild.GuildProtectorList;
  for (size_t i = 0; i < guildProtectorList.size(); ++i) {
    // With 3 protectors and 5 rows, rows 0 to 2 are filled and 3 and 4 hidden. Protectors beyond
    // the last row are not shown.
    guildProtectorList[i]->SetActive(i < protectors.size());
    if (i < protectors.size()) guildProtectorList[i]->UpdateEntity(i, protectors[i]);
  }
}

}  // namespace lk
