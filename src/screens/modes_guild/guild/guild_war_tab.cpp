#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/modes_guild/day_rules/day_rules.h"
#include "screens/modes_guild/guild/guild_cells.h"
#include "screens/modes_guild/guild/guild_opponents.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"

namespace lk {

BIND(UIPopupGuild, guildBattle1, guildBattle2, guildBattleRankingListParentTransform, guildArenaStanding,
     guildBattleStanding, availabilityInfoText, availabilityGuildBattleInfoText, myPartyPowerText,
     guildBattlePartyPowerText, guildTowerTraitText, guildBattleLeftTimeText, guildArenaRefreshButton,
     guildBattleStartButton, opponentList, characterPreviewList, listItemGuildBattleRankingPrefab,
     OnGuildBattlePlayButtonClicked, OnGuildBattleOpponentRefreshButtonClicked);

void UIPopupGuild::RefreshGuildBattle() {
  const bool isBattlePhase = IsGuildBattlePhase();
  guildBattle1->SetActive(!isBattlePhase);
  guildBattle2->SetActive(isBattlePhase);
  isBattlePhase ? RefreshGuildBattle2() : RefreshGuildArea();
  RefreshGuildArenaTotalPower();
  Lobby().ShowDialogue("guild_arena_01");
}

void UIPopupGuild::RefreshGuildArea() {
  const GuildModel& guild = Gateway().Guild;
  RefreshOpponentList();
  guildArenaStanding->Refresh();
  availabilityInfoText->SetText(AvailabilityText(guild.DailyLimitLeft, guild.DailyLimitMaxCount));
  guildArenaRefreshButton->interactable = guild.DailyLimitLeft != 0;
}

void UIPopupGuild::RefreshOpponentList() {
  const auto& opponents = Gateway().Guild.ArenaOpponentList;
  for (size_t i = 0; i < opponentList.size(); ++i)
    opponentList[i]->UpdateEntity(i < opponents.size() ? &opponents[i] : nullptr);
}

void UIPopupGuild::RefreshGuildArenaTotalPower() {
  const ServerNetworkManager& cache = Gateway();
  const int power = TotalPowerWithBuffs(cache.User.ArenaGuildSlotInfo.ToCharacterInstanceModelList(),
                                        AdventureGroupModel::BuffOfLevel(cache.AdventureGroup.Level),
                                        cache.Guild.GuildLevel, cache.TempleData);
  myPartyPowerText->SetNumber(power);
  guildBattlePartyPowerText->SetNumber(power);
}

void UIPopupGuild::RefreshGuildBattle2() {
  const GuildModel& guild = Gateway().Guild;
  RefreshGuildBattleCooldownInformation();
  guildBattleStanding->Refresh();
  availabilityGuildBattleInfoText->SetText(AvailabilityText(guild.DailyLimitLeft, guild.DailyLimitMaxCount));
  guildBattleStartButton->interactable = guild.DailyLimitLeft != 0;
  guildTowerTraitText->SetText(EntityText(Format("guild_arena_trait_00{0}", guild.GuildBattleTraitIndex),
                                          Gateway().GuildConfig.GuildBattleTraitPower));
  for (size_t i = 0; i < characterPreviewList.size(); ++i) {
    ShowOff(*characterPreviewList[i], i < guild.GuildProtectorIdList.size() ? guild.GuildProtectorIdList[i] : "");
  }

  int place = 0;
  guildBattleRankingListParentTransform->Clear();
  for (const GuildMemberModel& member : guild.GuildMemberData.GuildMemberList) {
    guildBattleRankingListParentTransform->Add(listItemGuildBattleRankingPrefab)
        .UpdateEntity(++place, member.Name, member.Score);
  }
}

void UIPopupGuild::RefreshGuildBattleCooldownInformation() {
  const std::string text = SeasonTimeLeftText();
  guildBattleLeftTimeText->SetText(text);
  rankingLeftTimeText->SetText(text);
}

void UIPopupGuild::OnGuildBattlePlayButtonClicked() {
  IsProtectorChoicePhase() ? Lobby().ShowGuildPopupBattleSelect() : DeployForGuildWar(0);
}

void UIPopupGuild::OnGuildBattleOpponentRefreshButtonClicked() {
  if (!Gateway().Guild.ArenaOpponentList.empty()) Lobby().RefreshGuildArenaOpponent();
}

}  // namespace lk
