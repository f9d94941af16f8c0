// The guild raid, the guild arena and the guild battle.

#include "battle/setup/inter_scene_manager.h"
#include "lobby/flow.h"
#include "screens/modes_guild/day_rules/day_rules.h"
#include "screens/modes_guild/guild/guild_opponents.h"
#include "screens/modes_guild/guild/guild_rewards.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"

namespace lk {
namespace {

// std::ssize gives a signed count, so a negative index compares as negative and does not turn into
// a huge unsigned number. With three entries 0 to 2 pass, while 3 and -1 fail; an empty list
// refuses every index.
template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

// Converted afresh from the slots on each call. The battle builders call it only once a start has
// been answered, so they get the slots as they stand then.
HeroList GuildTeam() { return Gateway().User.ArenaGuildSlotInfo.ToCharacterInstanceModelList(); }

// Rank, star and level must be set before BuildCharacterInstances, which takes no arguments and
// can only find them in the model.
HeroList GetGuildBattleEnemyList(int rank, int star, int level) {
  GuildProtectorModel team;
  team.Rank = rank;
  team.Star = star;
  team.Level = level;
  team.BuildCharacterInstances();
  return team.CharacterInstanceList;
}

// Both GuildBattleStart overloads end here. The buffs and temple data come from the protector, but
// the trait index and power come from the player's own guild state and configuration.
void BuildProtectorBattle(const GuildProtectorModel& protector, int difficulty) {
  InterSceneManager::Instance()->BuildGuildBattle(GuildTeam(), protector.CharacterInstanceList, difficulty,
                                                  protector.GuildBuffPower, protector.AdventureGroupBuffPower,
                                                  protector.TempleData, Gateway().Guild.GuildBattleTraitIndex,
                                                  Gateway().GuildConfig.GuildBattleTraitPower);
}

// The question names the next tier but scales the amounts by the present one: at tier 3 it asks
// about tier 4 and quotes three times each increment.
std::string BossUpgradeQuestion(int tier, const SettingModel& setting) {
  std::string question =
      UiText("message_ask_boss_upgrade", tier + 1, tier * setting.GuildRaidBossHpIncrement,
             tier * setting.GuildRaidRewardTokenIncrement, tier * setting.GuildRaidRewardGoldIncrement);
  if (tier != 10 && tier != 15 && tier != 20) return question;
  // Tier 20 halves the hours in whole numbers: a decrement of 5 reads as 5 at tiers 10 and 15, and
  // as 2 at tier 20.
  const int hours = setting.GuildRaidTimeDecrement / (tier == 20 ? 2 : 1);
  return question + "\n" + UiText("message_ask_boss_upgrade_2", hours, setting.GuildRaidTraitIncrement);
}

}  // namespace

BIND(OutgameController, uiPopupGuildBattleSelect, uiPopupGuildRaidReward);

// --- What the three share

Callback<> OutgameController::CoveredGuildStart(Action buildBattle) {
  return Covered([this, buildBattle] {
    // The battle has to be built before the departure starts, since LeaveForBattle is given
    // nothing about it.
    buildBattle();
    Start(LeaveForBattle());
  });
}

FailureCallback OutgameController::OnGuildStartFailure() {
  return Guard([this](const std::string& reason) {
    // The reason is the tail of a text key, so a new reason needs a text under the arena prefix.
    // Failed returns a callback, and the last pair of brackets runs it at once.
    Failed((reason == "exceeded_daily_limit" ? "message_dungeon_start_fail_" : "message_arena_start_fail_") + reason)();
  });
}

Callback<> OutgameController::CoveredGuildEnd(CharacterSlotModel* teamToEmpty, void (OutgameController::*reopen)()) {
  ShowLoading();
  uiViewOutgameMain->HideMainMenu(true);
  return Guard([=, this] {
    // The team is given up only when the report has been answered. Null keeps it, as GuildArenaEnd
    // wants. The pointer is held until then, so the slot model must stay where it is.
    if (teamToEmpty) *teamToEmpty = {};
    Start(CompleteBattleEnd([=, this] { (this->*reopen)(); }));
  });
}

// --- Raid

void OutgameController::ShowGuildPopupRaid() {
  GetGuildRaidData([this] { ShowGuildPopup(UIPopupGuild::kRaidTab); },
                   [this] { ShowGuildPopup(UIPopupGuild::kRankingTab); });
}

void OutgameController::GetGuildRaidData(Callback<> onSuccess, Action onFailure) {
  // The alert comes last, so that a screen that the failure opens does not hide it.
  Gateway().GetGuildRaidData(Covered(onSuccess), Failed("", [this, onFailure] {
                               // The failure step is optional, so it is tested before the call.
                               if (onFailure) onFailure();
                               Alert("message_get_guild_raid_data_failed");
                             }));
}

void OutgameController::ShowAskBossUpgrade() {
  const auto vote = [this](bool isAgree) {
    // Nothing is sent while the alert is being set up: vote only wraps the answer in a callback
    // for a button to run.
    return Guard([=, this] { Gateway().UpgradeNextBossTier(isAgree, Covered([] {}), Failed()); });
  };
  const int tier = Gateway().Guild.GuildRaidData.BossTier;
  if (tier >= Gateway().Setting.GuildRaidBossMaxTier) {
    // At the highest tier there is nothing to ask, so the alert gets only the no vote.
    return UIManager::Instance()->ShowAlertLocalized("message_boss_tier_max", vote(false));
  }
  UIManager::Instance()->ShowAlert(BossUpgradeQuestion(tier, Gateway().Setting), vote(true), vote(false));
}

void OutgameController::RequestRaidReward() {
  const auto received = [this](int gold, int token, int halfGold, int halfToken, int quarterGold, int quarterToken) {
    // Redrawn before the loop, whose return would skip any later step.
    uiPopupGuild->RefreshGuildRaid();
    for (const auto& [shareGold, shareToken] :
         {std::pair{quarterGold, quarterToken}, {halfGold, halfToken}, {gold, token}}) {
      // The first share that is not zero wins, tried from quarter to full. With 0 and 0 for the
      // quarter and 50 gold for the half, the popup shows 50 gold and the full share is not looked
      // at. If all are zero, no popup opens.
      if (shareGold > 0 || shareToken > 0) return uiPopupGuildRaidReward->OpenWithValues(shareGold, shareToken);
    }
  };
  Gateway().GuildRaidReceiveReward(Covered(received), Failed("message_get_reward_failed"));
}

void OutgameController::GuildRaidStart() {
  const auto build = [] {
    // Read when the start has been answered and not when it was requested, so the boss enters the
    // battle with the HP known at that moment.
    const GuildRaidModel& raid = Gateway().Guild.GuildRaidData;
    InterSceneManager::Instance()->BuildGuildRaid(Gateway().User.GuildRaidSlotInfo.ToCharacterInstanceModelList(),
                                                  raid.BossId, raid.BossMaxHP, raid.BossHP, raid.BossTraitIndex,
                                                  Gateway().GuildRaidTraitPower());
    // An empty list makes InitForGuildArena fetch new opponents the next time the war tab is
    // opened.
    Gateway().Guild.ArenaOpponentList.clear();
  };
  Gateway().ReportGuildRaidStart(CoveredGuildStart(build), OnGuildStartFailure());
}

void OutgameController::GuildRaidEnd(int damage) {
  Gateway().ReportGuildRaidEnd(
      damage, CoveredGuildEnd(&Gateway().User.GuildRaidSlotInfo, &OutgameController::ShowGuildPopupRaid),
      BattleEndFailed());
}

// --- War

void OutgameController::ShowGuildPopupBattle() {
  const auto open = [this] { ShowGuildPopup(UIPopupGuild::kWarTab); };
  // The phase picks the request: the battle phase has no opponent list to fetch, so it skips
  // InitForGuildArena.
  if (IsGuildBattlePhase()) return RefreshGuildBattle(open);
  InitForGuildArena(open, [this] { ShowGuildPopup(UIPopupGuild::kRankingTab); });
}

void OutgameController::ShowGuildPopupBattleSelect() { uiPopupGuildBattleSelect->Open(); }

void OutgameController::InitForGuildArena(Callback<> onSuccess, Callback<> onFailure) {
  const auto selectionFailed = Guard([onFailure] {
    // Leaves no partly filled list behind, which the empty check below would take for a complete
    // one on the next opening.
    Gateway().Guild.ArenaOpponentList.clear();
    if (onFailure) onFailure();
  });
  const auto refreshed = [=, this] {
    // Runs before the opponents are requested, so the guild screen opens at once and is redrawn as
    // they are reported. A list that is still filled is kept and saves the request.
    onSuccess();
    if (!Gateway().Guild.ArenaOpponentList.empty()) return;
    Gateway().GetGuildArenaOpponentList(Guard([this](int) { uiPopupGuild->RefreshOpponentList(); }), selectionFailed);
  };
  Gateway().RefreshGuildArena(CoveredGuildRefresh(refreshed), Failed("", onFailure));
}

void OutgameController::RefreshGuildArena(Callback<> onComplete) {
  Gateway().RefreshGuildArena(CoveredGuildRefresh(onComplete), Failed(""));
}

void OutgameController::RefreshGuildBattle(Callback<> onComplete) {
  Gateway().RefreshGuildBattle(CoveredGuildRefresh(onComplete), Failed("", [this] {
                                 // After a battle CoveredGuildEnd has hidden the main menu and the
                                 // guild screen is not open yet. Without this a failed refresh
                                 // would leave the player with neither.
                                 if (!uiPopupGuild->IsOpen()) uiViewOutgameMain->ShowMainMenu();
                               }));
}

void OutgameController::RefreshGuildArenaOpponent() {
  ShowLoading();
  const auto listed = Guard([this](int index) {
    uiPopupGuild->RefreshOpponentList();
    // Only the report for index 0 ends the loading mark; the other reports just redraw the list.
    if (index == 0) HideLoading();
  });
  Gateway().GetGuildArenaOpponentList(listed, Failed("", [this] {
                                        Gateway().Guild.ArenaOpponentList.clear();
                                        uiPopupGuild->RefreshOpponentList();
                                      }));
}

void OutgameController::GuildArenaStart(int opponentIndex) {
  const auto& opponents = Gateway().Guild.ArenaOpponentList;
  if (!HasTeam(opponents, opponentIndex)) return Alert("message_etc");
  // The opponent is copied, because the answer comes later and the list may have been replaced by
  // then.
  const auto build = [opponent = opponents[opponentIndex]] {
    // The zeros are the difficulty, the trait index and the trait power, in the order that
    // BuildProtectorBattle uses.
    InterSceneManager::Instance()->BuildGuildBattle(GuildTeam(), *opponent.CharacterInstanceList, 0,
                                                    opponent.GuildLevel, opponent.AdventureGroupLevel,
                                                    opponent.TempleData, 0, 0);
    Gateway().Guild.ArenaOpponentList.clear();
  };
  Gateway().ReportGuildArenaStart(CoveredGuildStart(build), OnGuildStartFailure());
}

void OutgameController::GuildBattleStart(int difficultyIndex) {
  const auto& protectors = Gateway().Guild.GuildProtectorList;
  if (!HasIndex(protectors, difficultyIndex)) return Alert("message_etc");
  // The index doubles as the difficulty, which comes back through GuildBattleEnd. The protector is
  // copied because the list may change before the answer.
  const auto build = [=, protector = protectors[difficultyIndex]] { BuildProtectorBattle(protector, difficultyIndex); };
  Gateway().ReportGuildBattleStart(CoveredGuildStart(build), OnGuildStartFailure());
}

// The protectors are as grown as the player's own team is on average.
void OutgameController::GuildBattleStart() {
  if (Gateway().Guild.GuildProtectorIdList.size() < kTeamSize) return Alert("message_etc");
  const auto build = [] {
    int rank = 0, star = 0, level = 0;
    for (const HeroPtr& hero : GuildTeam()) {
      rank += hero->GrowthInfo.Rank;
      star += hero->GrowthInfo.Star;
      level += hero->GrowthInfo.Level;
    }
    GuildProtectorModel protector;
    // Whole-number division drops the fraction: levels that add up to one less than 50 times
    // kTeamSize give protectors of level 49.
    protector.CharacterInstanceList = GetGuildBattleEnemyList(rank / kTeamSize, star / kTeamSize, level / kTeamSize);
    // Only the hero list was set, so buffs and temple data go in with the model's initial values.
    BuildProtectorBattle(protector, 0);
  };
  Gateway().ReportGuildBattleStart(CoveredGuildStart(build), OnGuildStartFailure());
}

void OutgameController::GuildArenaEnd(int damage, bool isSuspiciousIfWin) {
  Gateway().ReportGuildArenaEnd(damage, isSuspiciousIfWin,
                                CoveredGuildEnd(nullptr, &OutgameController::ShowGuildPopupBattle), BattleEndFailed());
}

void OutgameController::GuildBattleEnd(int damage, int difficulty) {
  // Unlike the arena, the guild battle uses the team up: its slots are emptied once the report is
  // answered.
  Gateway().ReportGuildBattleEnd(
      damage, difficulty, CoveredGuildEnd(&Gateway().User.ArenaGuildSlotInfo, &OutgameController::ShowGuildPopupBattle),
      BattleEndFailed());
}

}  // namespace lk
