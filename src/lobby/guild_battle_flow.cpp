// The guild battle, and the guild war tab that opens on the contest of the day.

#include "battle/setup/inter_scene_manager.h"
#include "lobby/flow.h"
#include "screens/modes_guild/day_rules/day_rules.h"
#include "screens/modes_guild/guild/guild_opponents.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"

namespace lk {
namespace {

template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

HeroList GuildTeam() { return Gateway().User.ArenaGuildSlotInfo.ToCharacterInstanceModelList(); }

HeroList GetGuildBattleEnemyList(int rank, int star, int level) {
  GuildProtectorModel team;
  team.Rank = rank;
  team.Star = star;
  team.Level = level;
  team.BuildCharacterInstances();
  return team.CharacterInstanceList;
}

void BuildProtectorBattle(const GuildProtectorModel& protector, int difficulty) {
  InterSceneManager::Instance()->BuildGuildBattle(GuildTeam(), protector.CharacterInstanceList, difficulty,
                                                  protector.GuildBuffPower, protector.AdventureGroupBuffPower,
                                                  protector.TempleData, Gateway().Guild.GuildBattleTraitIndex,
                                                  Gateway().GuildConfig.GuildBattleTraitPower);
}

}  // namespace

BIND(OutgameController, uiPopupGuildBattleSelect);

void OutgameController::ShowGuildPopupBattle() {
  const auto open = [this] { ShowGuildPopup(UIPopupGuild::kWarTab); };
  if (IsGuildBattlePhase()) return RefreshGuildBattle(open);
  InitForGuildArena(open, [this] { ShowGuildPopup(UIPopupGuild::kRankingTab); });
}

void OutgameController::ShowGuildPopupBattleSelect() { uiPopupGuildBattleSelect->Open(); }

// After a battle the menu is hidden, and without the guild screen nothing else would bring it back.
void OutgameController::RefreshGuildBattle(Callback<> onComplete) {
  Gateway().RefreshGuildBattle(CoveredGuildRefresh(onComplete), Failed("", [this] {
                                 if (!uiPopupGuild->IsOpen()) uiViewOutgameMain->ShowMainMenu();
                               }));
}

void OutgameController::GuildBattleStart(int difficultyIndex) {
  const auto& protectors = Gateway().Guild.GuildProtectorList;
  // A protector that is no longer listed has no team to fight, and its start report would spend a try for nothing.
  if (!HasIndex(protectors, difficultyIndex)) return Alert("message_etc");
  const auto build = [=, protector = protectors[difficultyIndex]] { BuildProtectorBattle(protector, difficultyIndex); };
  Gateway().ReportGuildBattleStart(CoveredGuildStart(build), OnGuildStartFailure());
}

// The protectors are as grown as the player's own team is on average.
void OutgameController::GuildBattleStart() {
  // Without the four protectors' ids there is no whole team to grow, and its start report would spend a try for it.
  if (Gateway().Guild.GuildProtectorIdList.size() < kTeamSize) return Alert("message_etc");
  const auto build = [] {
    int rank = 0, star = 0, level = 0;
    for (const HeroPtr& hero : GuildTeam()) {
      rank += hero->GrowthInfo.Rank;
      star += hero->GrowthInfo.Star;
      level += hero->GrowthInfo.Level;
    }
    GuildProtectorModel protector;
    protector.CharacterInstanceList = GetGuildBattleEnemyList(rank / kTeamSize, star / kTeamSize, level / kTeamSize);
    BuildProtectorBattle(protector, 0);
  };
  Gateway().ReportGuildBattleStart(CoveredGuildStart(build), OnGuildStartFailure());
}

void OutgameController::GuildBattleEnd(int damage, int difficulty) {
  Gateway().ReportGuildBattleEnd(
      damage, difficulty, CoveredGuildEnd(&Gateway().User.ArenaGuildSlotInfo, &OutgameController::ShowGuildPopupBattle),
      BattleEndFailed());
}

}  // namespace lk
