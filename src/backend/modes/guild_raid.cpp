/*
 * Keeps the cached guild raid in step with the backend, from loading the boss to collecting
 * rewards, reporting fights and voting on the next boss tier. A raid refresh rebuilds the raid as
 * a whole, and the other calls then change parts of it: collecting clears the waiting shares, and
 * a finished fight extends the used characters. The season sent with a fight comes from that same
 * cached raid, so a refresh has to come first.
 */
#include <array>

#include "backend/modes/guild_answers.h"

namespace lk {
namespace {

using IdList = std::vector<std::string>;

// The braces evaluate the fields from top to bottom, so the first required key that is missing or
// does not convert decides where the read ends. A missing tier is no failure and becomes 1.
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

}  // namespace

// The base power plus a fixed increment for each trait step. A base of 20 with an increment of 10
// and 2 steps gives 40; with no steps the base remains.
int ServerNetworkManager::GuildRaidTraitPower() const {
  return GuildConfig.GuildRaidBossTraitPower + Setting.GuildRaidTraitIncrement * Guild.GuildRaidData.TraitSteps();
}

void ServerNetworkManager::GetGuildRaidData(Callback<> onSuccess, FailureCallback onFailure) {
  Request({"guildRaidRefresh", "GetGuildRaidData", "Get Guild Raid Data Result"}, {}, onSuccess, onFailure,
          [this](const Answer& answer) {
            // Inside the lambda, the fields are written through the `guild` that ReadThenWrite
            // hands over. A write to Guild itself would go around it.
            ReadThenWrite(std::tie(Guild), [&](GuildModel& guild) {
              guild.GuildRaidData = ReadRaid(answer);
              guild.DailyLimitRaidLeft = answer.Require<int>("dailyLimitLeft");
              answer.Read("didAskUpgradeBossTier", guild.DidAskUpgradeBossTier);
              ReadGuildIdentity(answer, guild);
            });
          });
}

void ServerNetworkManager::GuildRaidReceiveReward(Callback<int, int, int, int, int, int> onSuccess,
                                                  FailureCallback onFailure) {
  RequestThen({"guildRaidReceiveRewards", "GuildRaidReceiveReward", "Guild Raid Receive Reward Result"}, Json::Object(),
              onFailure, [=, this](const Answer& answer) {
                // The backend has granted the shares, so the cache takes them even when no caller listens.
                const auto shares = ReadThenWrite(
                    std::tie(Guild.GuildRaidData, Inventory.Gold, Inventory.GuildToken),
                    [&](GuildRaidModel& raid, int& gold, int& tokens) {
                      // Returns the amount that the answer names, not the one that was waiting in
                      // the cache. If 80 arrives, 80 is added and the waiting share drops to 0; if
                      // the key is missing, the share goes on waiting and 0 is returned.
                      const auto collect = [&](std::string_view key, int& waiting, int& owned) {
                        const int amount = answer.Get(key, 0);
                        owned += amount;
                        if (amount != 0) waiting = 0;
                        return amount;
                      };
                      // The order is the order of the callback's six parameters: gold before
                      // tokens, for the full, the half and the quarter share. They are all plain
                      // ints, so a swap would still compile.
                      return std::array{collect("lastBossRewardGold", raid.LastBossRewardGold, gold),
                                        collect("lastBossRewardToken", raid.LastBossRewardToken, tokens),
                                        collect("lastBossRewardHalfGold", raid.LastBossRewardHalfGold, gold),
                                        collect("lastBossRewardHalfToken", raid.LastBossRewardHalfToken, tokens),
                                        collect("lastBossRewardQuarterGold", raid.LastBossRewardQuarterGold, gold),
                                        collect("lastBossRewardQuarterToken", raid.LastBossRewardQuarterToken, tokens)};
                    });
                // Spreads the six amounts over the callback's parameters, after the write to raid,
                // gold and tokens is done.
                std::apply(onSuccess, shares);
              });
}

void ServerNetworkManager::ReportGuildRaidStart(Callback<> onSuccess, FailureCallback onFailure) {
  // Opponent searches prefer players who were offered least since the last battle, and a raid
  // counts as a battle too.
  recentMatchList.clear();
  Request({"guildRaidStart", "ReportGuildRaidStart", "Report Guild Raid Start Result"}, {}, onSuccess, onFailure);
}

void ServerNetworkManager::ReportGuildRaidEnd(int damage, Callback<> onSuccess, FailureCallback onFailure) {
  // The answer's handler captures this copy, so what is marked as used matches what was sent.
  const CharacterSlotModel team = User.GuildRaidSlotInfo;
  const Json arguments{
      {"currentCharacterSlotInfo", team.ToJson()}, {"damage", damage}, {"season", Guild.GuildRaidData.CurrentSeason}};
  Request({"guildRaidEnd", "ReportGuildRaidEnd", "Report Guild Raid End Result"}, arguments, onSuccess, onFailure,
          [=, this](const Answer&) { MarkUsed(Guild.GuildRaidData.UsedCharacterIdList, team); });
}

void ServerNetworkManager::UpgradeNextBossTier(bool isAgree, Callback<> onSuccess, FailureCallback onFailure) {
  const auto function =
      ServerFunction("upgradeNextBossTier", "UpgradeNextBossTier", "Report Upgrade Next Boss Tier Result");
  Request(function, {{"isAgree", isAgree}}, onSuccess, onFailure, [this](const Answer& answer) {
    // Set on an answer with an error key. Otherwise the flag stays as it is, and GetGuildRaidData
    // may overwrite it with the backend's own value.
    if (answer.Has("error")) Guild.DidAskUpgradeBossTier = true;
  });
}

}  // namespace lk
