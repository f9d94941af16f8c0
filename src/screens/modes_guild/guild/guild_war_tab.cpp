/*
 * Draws the week's contest from the cache, in one of two panels chosen by the phase: the guild
 * arena with its opponents, or the guild battle with its protectors and the members' ranking.
 * Refresh switches the panels, fills the one in front and then sets the party's power. The
 * opponent list and the power can also be redrawn alone, without a full refresh.
 */
#include "screens/modes_guild/guild/guild_war_tab.h"

#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/modes_guild/day_rules/day_rules.h"
#include "screens/modes_guild/guild/guild_opponents.h"

namespace lk {

BIND(GuildWarTab, guildBattle1, guildBattle2, guildBattleRankingListParentTransform, guildArenaStanding,
     guildBattleStanding, availabilityInfoText, availabilityGuildBattleInfoText, myPartyPowerText,
     guildBattlePartyPowerText, guildTowerTraitText, guildBattleLeftTimeText, guildArenaRefreshButton,
     guildBattleStartButton, opponentList, characterPreviewList, listItemGuildBattleRankingPrefab,
     OnGuildBattlePlayButtonClicked, OnGuildBattleOpponentRefreshButtonClicked);

void GuildWarTab::Refresh() {
  const bool isBattlePhase = IsGuildBattlePhase();
  guildBattle1->SetActive(!isBattlePhase);
  guildBattle2->SetActive(isBattlePhase);
  isBattlePhase ? RefreshGuildBattle2() : RefreshGuildArea();
  // Sets the power text of both panels, so it need not know the phase.
  RefreshGuildArenaTotalPower();
  Lobby().ShowDialogue("guild_arena_01");
}

void GuildWarTab::RefreshGuildArea() {
  const GuildModel& guild = Gateway().Guild;
  RefreshOpponentList();
  guildArenaStanding->Refresh(GuildStanding::Unscored::ZeroScore);
  availabilityInfoText->SetText(GuildTriesText(guild.DailyLimitLeft, guild.DailyLimitMaxCount));
  // Looking for other opponents is shut off along with the tries, once none are left.
  guildArenaRefreshButton->interactable = guild.DailyLimitLeft != 0;
}

void GuildWarTab::RefreshOpponentList() {
  const auto& opponents = Gateway().Guild.ArenaOpponentList;
  // Walks the widgets rather than the opponents: with three widgets and two opponents the third
  // gets null, and opponents beyond the widgets are not shown.
  for (size_t i = 0; i < opponentList.size(); ++i)
    opponentList[i]->UpdateEntity(i < opponents.size() ? &opponents[i] : nullptr);
}

void GuildWarTab::RefreshGuildArenaTotalPower() {
  const ServerNetworkManager& cache = Gateway();
  // The power depends on the party in the arena slots and on the levels and temple data passed in
  // here, so a change to one of them needs this text redrawn.
  const int power = TotalPowerWithBuffs(cache.User.ArenaGuildSlotInfo.ToCharacterInstanceModelList(),
                                        AdventureGroupModel::BuffOfLevel(cache.AdventureGroup.Level),
                                        cache.Guild.GuildLevel, cache.TempleData);
  myPartyPowerText->SetNumber(power);
  guildBattlePartyPowerText->SetNumber(power);
}

void GuildWarTab::RefreshGuildBattle2() {
  const GuildModel& guild = Gateway().Guild;
  guildBattleLeftTimeText->SetText(SeasonTimeLeftText());
  guildBattleStanding->Refresh(GuildStanding::Unscored::ZeroScore);
  availabilityGuildBattleInfoText->SetText(GuildTriesText(guild.DailyLimitLeft, guild.DailyLimitMaxCount));
  guildBattleStartButton->interactable = guild.DailyLimitLeft != 0;
  guildTowerTraitText->SetText(EntityText(Format("guild_arena_trait_00{0}", guild.GuildBattleTraitIndex),
                                          Gateway().GuildConfig.GuildBattleTraitPower));
  // Again led by the widgets, so a short list of protectors is never read past its end.
  for (size_t i = 0; i < characterPreviewList.size(); ++i) {
    ShowOff(*characterPreviewList[i], i < guild.GuildProtectorIdList.size() ? guild.GuildProtectorIdList[i] : "");
  }

  // The rank is the member's place in the cached list, counted from 1. Nothing here sorts by
  // score, so the list must come in order.
  int place = 0;
  guildBattleRankingListParentTransform->Clear();
  for (const GuildMemberModel& member : guild.GuildMemberData.GuildMemberList) {
    guildBattleRankingListParentTransform->Add(listItemGuildBattleRankingPrefab)
        .UpdateEntity(++place, member.Name, member.Score);
  }
}

void GuildWarTab::OnGuildBattlePlayButtonClicked() {
  // While protectors are being chosen the same button opens the selection instead of the fight.
  IsProtectorChoicePhase() ? Lobby().ShowGuildPopupBattleSelect() : DeployForGuildWar(0);
}

void GuildWarTab::OnGuildBattleOpponentRefreshButtonClicked() {
  // Without opponents in the cache a press does nothing. The first list is asked for when the
  // player changes to this tab, in UIPopupGuild::OnTabButtonClicked.
  if (!Gateway().Guild.ArenaOpponentList.empty()) Lobby().RefreshGuildArenaOpponent();
}

BIND(ListItemGuildBattleRanking);

// The damage is in thousands, as GuildScoreText only adds the "k": 120 is shown as "120k".
void ListItemGuildBattleRanking::UpdateEntity(int rank, const std::string& memberName, int damage) {
  Show(RankText(rank), WithoutNickNameTail(memberName), GuildScoreText(damage));
}

}  // namespace lk
