// The guild raid, the guild arena and the guild battle.

#include "backend/modes/guild_week.h"

namespace lk {
namespace {

using IdList = std::vector<std::string>;

// Appends the four slots as they stand, without looking for ids that are already in the list or
// for empty slots. The used lists can therefore hold duplicates until a refresh replaces them.
void MarkUsed(IdList& used, const CharacterSlotModel& team) {
  used.insert(used.end(), {team.Slot1, team.Slot2, team.Slot3, team.Slot4});
}

// Builds a complete raid apart from the cache. Every key but one is required; an answer without a
// boss tier counts as tier 1.
GuildRaidModel ReadRaid(const Answer& answer) {
  const auto number = [&](std::string_view key) { return answer.Require<int>(key); };
  return {.CurrentSeason = number("currentSeason"),
          .BossId = answer.Require<std::string>("bossId"),
          .BossTraitIndex = number("bossTraitIndex"),
          .BossHP = number("bossHP"),
          .BossMaxHP = number("bossMaxHP"),
          .BossRewardToken = number("bossRewardToken"),
          .BossRewardGold = number("bossRewardGold"),
          .LastBossRewardToken = number("lastBossRewardToken"),
          .LastBossRewardGold = number("lastBossRewardGold"),
          .LastBossRewardHalfToken = number("lastBossRewardHalfToken"),
          .LastBossRewardHalfGold = number("lastBossRewardHalfGold"),
          .LastBossRewardQuarterToken = number("lastBossRewardQuarterToken"),
          .LastBossRewardQuarterGold = number("lastBossRewardQuarterGold"),
          .UsedCharacterIdList = answer.Require<IdList>("usedCharacterIdList"),
          .BossRaidLeftTime = number("bossRaidLeftTime"),
          .GuildRaidLogList = answer.Require<std::vector<GuildRaidLogModel>>("bossRaidRecord"),
          .BossTier = answer.Get("bossTier", 1)};
}

// A quest's guide leads to a contest past the tabs that load the guild, whose level is the heroes' bonus there.
void ReadIntroduction(const Answer& answer, GuildModel& guild) {
  // The guild id serves as the id of the guild master too. Both change together, and just when the
  // answer carries an id.
  if (answer.Read("guildId", guild.GuildId)) guild.GuildMasterId = guild.GuildId;
  answer.Read("guildName", guild.GuildName);
  answer.Read("guildLevel", guild.GuildLevel);
}

// Fills in what the arena and the battle share. Keys that the answer lacks leave the cached value
// alone, so a partial answer does not wipe the guild.
void ReadStanding(const Answer& answer, GuildModel& guild) {
  ReadIntroduction(answer, guild);
  answer.Read("currentSeason", guild.CurrentSeason);
  // The backend counts positions from zero and the cache from one: 0 is stored as 1, and 4 as 5. A
  // missing position reads as -1, which keeps the old one.
  if (const int position = answer.Get("guildPosition", -1); position != -1) guild.Position = position + 1;
  answer.Read("guildScore", guild.Score);
  answer.Read("dailyLimitLeft", guild.DailyLimitLeft);
}

// Hardest first. That one has the player's own temples.
std::vector<GuildProtectorModel> BuildProtectors(const SettingModel& setting, const TempleListModel& temples) {
  // How far each protector stays below the player's maximum. If MaxLevel is 200, the levels are
  // 200, 175 and 150, while the guild buff is at its maximum for all three.
  struct Grade {
    int star, ranksBelow, levelsBelow, adventureGroup;
  };
  std::vector<GuildProtectorModel> protectors;
  for (const Grade& grade : {Grade{5, 1, 0, 20}, Grade{4, 3, 25, 20}, Grade{3, 7, 50, 0}}) {
    GuildProtectorModel& protector = protectors.emplace_back();
    protector.ScoreMax = kProtectorScoreMax[protectors.size() - 1];
    protector.Star = grade.star;
    protector.Rank = setting.MaxRank - grade.ranksBelow;
    protector.Level = setting.MaxLevel - grade.levelsBelow;
    protector.GuildBuffPower = setting.GuildMaxLevel;
    protector.AdventureGroupBuffPower = grade.adventureGroup;
    // Comes after star, rank, level and buffs are set, so that the instances are built from the
    // finished figures.
    protector.BuildCharacterInstances();
  }
  // Runs after the loop above, when the vector no longer grows and front() stays put. The temples
  // are copied field by field, so the protector's list is separate from the player's.
  for (const TempleModel& own : temples.TempleList) {
    TempleModel& copy = protectors.front().TempleData.TempleList.emplace_back();
    copy.Level = own.Level;
    copy.TempleId = own.TempleId;
    copy.TempleTypeIndex = own.TempleTypeIndex;
  }
  return protectors;
}

}  // namespace

// Grows linearly with the raid's trait steps: a base of 10, an increment of 5 and 3 steps give 25.
int ServerNetworkManager::GuildRaidTraitPower() const {
  return GuildConfig.GuildRaidBossTraitPower + Setting.GuildRaidTraitIncrement * Guild.GuildRaidData.TraitSteps();
}

void ServerNetworkManager::GetGuildRaidData(Callback<> onSuccess, FailureCallback onFailure) {
  Request("guildRaidRefresh", {}, onSuccess, onFailure, [this](const Answer& answer) {
    // Parsed into a local first and moved into the cache as the last step. If a required key
    // breaks off the read, the previous raid stays whole.
    GuildRaidModel raid = ReadRaid(answer);
    Guild.DailyLimitRaidLeft = answer.Require<int>("dailyLimitLeft");
    answer.Read("didAskUpgradeBossTier", Guild.DidAskUpgradeBossTier);
    ReadIntroduction(answer, Guild);
    Guild.GuildRaidData = std::move(raid);
  });
}

void ServerNetworkManager::GuildRaidReceiveReward(Callback<int, int, int, int, int, int> onSuccess,
                                                  FailureCallback onFailure) {
  RequestThen("guildRaidReceiveRewards", Json::Object(), onFailure, [=, this](const Answer& answer) {
    // Moves one share from waiting to owned and returns it for the callback. With 1000 gold owned,
    // an answer of 300 gives 1300 and clears the waiting share; a missing or zero amount changes
    // neither.
    const auto collect = [&](std::string_view key, int& waiting, int& owned) {
      const int amount = answer.Get(key, 0);
      owned += amount;
      if (amount != 0) waiting = 0;
      return amount;
    };
    // C++ leaves the order in which call arguments are evaluated open. That does no harm here, as
    // each call clears a different waiting field and the sums come out the same in any order.
    // Shares of 100, 50 and 25 gold raise Inventory.Gold by 175.
    GuildRaidModel& raid = Guild.GuildRaidData;
    // The backend has granted the shares, so the cache takes them even when no caller listens.
    onSuccess(collect("lastBossRewardGold", raid.LastBossRewardGold, Inventory.Gold),
              collect("lastBossRewardToken", raid.LastBossRewardToken, Inventory.GuildToken),
              collect("lastBossRewardHalfGold", raid.LastBossRewardHalfGold, Inventory.Gold),
              collect("lastBossRewardHalfToken", raid.LastBossRewardHalfToken, Inventory.GuildToken),
              collect("lastBossRewardQuarterGold", raid.LastBossRewardQuarterGold, Inventory.Gold),
              collect("lastBossRewardQuarterToken", raid.LastBossRewardQuarterToken, Inventory.GuildToken));
  });
}

void ServerNetworkManager::ReportGuildRaidStart(Callback<> onSuccess, FailureCallback onFailure) {
  // The record counts how often an opponent was offered since the last battle, so a battle start
  // empties it.
  recentMatchList.clear();
  Request("guildRaidStart", {}, onSuccess, onFailure);
}

void ServerNetworkManager::ReportGuildRaidEnd(int damage, Callback<> onSuccess, FailureCallback onFailure) {
  // Copied before the request, because the answer comes later and the slots may have changed by
  // then.
  const CharacterSlotModel team = User.GuildRaidSlotInfo;
  // The raid has a season of its own, apart from the Guild.CurrentSeason that the arena and the
  // battle send.
  const Json arguments{
      {"currentCharacterSlotInfo", team.ToJson()}, {"damage", damage}, {"season", Guild.GuildRaidData.CurrentSeason}};
  Request("guildRaidEnd", arguments, onSuccess, onFailure,
          [=, this](const Answer&) { MarkUsed(Guild.GuildRaidData.UsedCharacterIdList, team); });
}

void ServerNetworkManager::UpgradeNextBossTier(bool isAgree, Callback<> onSuccess, FailureCallback onFailure) {
  const auto function = ServerFunction("upgradeNextBossTier").Titled("Report Upgrade Next Boss Tier Result");
  Request(function, {{"isAgree", isAgree}}, onSuccess, onFailure, [this](const Answer& answer) {
    // An answer can carry an error and still arrive here. That is what raises the flag; without
    // the key it keeps its value until a raid refresh reads it again.
    if (answer.Has("error")) Guild.DidAskUpgradeBossTier = true;
  });
}

void ServerNetworkManager::RefreshGuildArena(GuildWeekCallback onSuccess, FailureCallback onFailure) {
  RequestThen("guildArenaRefresh", {}, onFailure, [=, this](const Answer& answer) {
    ReadStanding(answer, Guild);
    // Collect adds the tokens and gems before Report runs, so the caller already sees the new
    // inventory. Without a result in the answer, it reports 0 for position, score, token and gem.
    GuildWeek::Collect(answer, Inventory).Report(onSuccess);
  });
}

void ServerNetworkManager::ReportGuildArenaStart(Callback<> onSuccess, FailureCallback onFailure) {
  recentMatchList.clear();
  Request("guildArenaStart", TeamArguments(User.ArenaGuildSlotInfo), onSuccess, onFailure);
}

void ServerNetworkManager::ReportGuildArenaEnd(int damage, bool isSuspiciousIfWin, Callback<> onSuccess,
                                               FailureCallback onFailure) {
  const Json arguments{{"damage", damage}, {"season", Guild.CurrentSeason}, {"isSuspiciousIfWin", isSuspiciousIfWin}};
  Request("guildArenaEnd", arguments, onSuccess, onFailure);
}

void ServerNetworkManager::RefreshGuildBattle(GuildWeekCallback onSuccess, FailureCallback onFailure) {
  RequestThen("guildBattleRefresh", {}, onFailure, [=, this](const Answer& answer) {
    ReadStanding(answer, Guild);
    Guild.GuildMemberData = answer.Require<GuildMemberListModel>("memberList");
    // Taken before the required keys below. The result comes once, so a refresh that fails further
    // down has still paid the reward.
    const GuildWeek week = GuildWeek::Collect(answer, Inventory);
    Guild.GuildBattleTraitIndex = answer.Require<int>("battleTraitIndex");
    IdList protectorIds = answer.Require<IdList>("battleProtectorList");
    // Checked on a local list, so that a short one does not replace the cached protector ids.
    if (protectorIds.size() < kTeamSize) return onFailure();
    Guild.GuildProtectorIdList = std::move(protectorIds);
    Guild.GuildProtectorList = BuildProtectors(Setting, TempleData.value_or(TempleListModel()));
    Guild.GuildBattleUsedCharacterIdList = answer.Require<IdList>("battleUsedCharacterIdList");
    week.Report(onSuccess);
  });
}

void ServerNetworkManager::ReportGuildBattleStart(Callback<> onSuccess, FailureCallback onFailure) {
  recentMatchList.clear();
  Request("guildBattleStart", {}, onSuccess, onFailure);
}

void ServerNetworkManager::ReportGuildBattleEnd(int damage, int difficulty, Callback<> onSuccess,
                                                FailureCallback onFailure) {
  const CharacterSlotModel team = User.ArenaGuildSlotInfo;
  const Json arguments{{"currentCharacterSlotInfo", team.ToJson()},
                       {"damage", damage},
                       {"difficulty", difficulty},
                       {"season", Guild.CurrentSeason}};
  // Marks the team at once, so the characters count as used without waiting for the next refresh.
  Request("guildBattleEnd", arguments, onSuccess, onFailure,
          [=, this](const Answer&) { MarkUsed(Guild.GuildBattleUsedCharacterIdList, team); });
}

}  // namespace lk
