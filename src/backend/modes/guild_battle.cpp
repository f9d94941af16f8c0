/*
 * Loads the guild battle into the cached guild and reports its fights. A refresh takes identity,
 * standing and members, pays last week's reward, then builds three protectors from the game
 * settings and the player's temples. The used characters come from the backend at a refresh, and
 * an end report adds its own team to the same list, which keeps it current in between.
 */
#include "backend/modes/guild_answers.h"

namespace lk {
namespace {

using IdList = std::vector<std::string>;

// Hardest first. That one has the player's own temples.
std::vector<GuildProtectorModel> BuildProtectors(const SettingModel& setting, const TempleListModel& temples) {
  // Offsets from the maximum, not absolute values. With a MaxRank of 20 and a MaxLevel of 100, the
  // three protectors get ranks 19, 17 and 13 and levels 100, 75 and 50.
  struct Grade {
    int star, ranksBelow, levelsBelow, adventureGroup;
  };
  std::vector<GuildProtectorModel> protectors;
  for (const Grade& grade : {Grade{5, 1, 0, 20}, Grade{4, 3, 25, 20}, Grade{3, 7, 50, 0}}) {
    GuildProtectorModel& protector = protectors.emplace_back();
    // The new protector is already in the vector, so the first one reads index 0.
    // kProtectorScoreMax must follow the order of the grades.
    protector.ScoreMax = kProtectorScoreMax[protectors.size() - 1];
    protector.Star = grade.star;
    protector.Rank = setting.MaxRank - grade.ranksBelow;
    protector.Level = setting.MaxLevel - grade.levelsBelow;
    protector.GuildBuffPower = setting.GuildMaxLevel;
    protector.AdventureGroupBuffPower = grade.adventureGroup;
    protector.BuildCharacterInstances();
  }
  for (const TempleModel& own : temples.TempleList) {
    TempleModel& copy = protectors.front().TempleData.TempleList.emplace_back();
    copy.Level = own.Level;
    copy.TempleId = own.TempleId;
    copy.TempleTypeIndex = own.TempleTypeIndex;
  }
  return protectors;
}

}  // namespace

void ServerNetworkManager::RefreshGuildBattle(GuildWeekCallback onSuccess, FailureCallback onFailure) {
  RequestThen({"guildBattleRefresh", "RefreshGuildBattle", "Refresh Guild Battle Result"}, {}, onFailure,
              [=, this](const Answer& answer) {
                // As the guild data: what came before a key that is missing or does not convert stays, the week's
                // paid reward too.
                ReadGuildIdentity(answer, Guild);
                ReadContestStanding(answer, Guild);
                Guild.GuildMemberData = answer.Require<GuildMemberListModel>("memberList");
                const GuildWeek week = GuildWeek::Read(answer);
                week.AddTo(Inventory);
                Guild.GuildBattleTraitIndex = answer.Require<int>("battleTraitIndex");
                IdList protectorIds = answer.Require<IdList>("battleProtectorList");
                // Too few ids end the refresh before the protectors and used characters are
                // replaced, so those keep their previous values.
                if (protectorIds.size() < kTeamSize) return onFailure();
                Guild.GuildProtectorIdList = std::move(protectorIds);
                Guild.GuildProtectorList = BuildProtectors(Setting, TempleData.value_or(TempleListModel()));
                Guild.GuildBattleUsedCharacterIdList = answer.Require<IdList>("battleUsedCharacterIdList");
                week.Report(onSuccess);
              });
}

void ServerNetworkManager::ReportGuildBattleStart(Callback<> onSuccess, FailureCallback onFailure) {
  recentMatchList.clear();
  Request({"guildBattleStart", "ReportGuildBattleStart", "Report Guild Battle Start Result"}, {}, onSuccess, onFailure);
}

void ServerNetworkManager::ReportGuildBattleEnd(int damage, int difficulty, Callback<> onSuccess,
                                                FailureCallback onFailure) {
  // A copy, so that the characters marked on the answer are the ones sent, even if the player
  // changes the slots meanwhile.
  const CharacterSlotModel team = User.ArenaGuildSlotInfo;
  const Json arguments{{"currentCharacterSlotInfo", team.ToJson()},
                       {"damage", damage},
                       {"difficulty", difficulty},
                       {"season", Guild.CurrentSeason}};
  Request({"guildBattleEnd", "ReportGuildBattleEnd", "Report Guild Battle End Result"}, arguments, onSuccess, onFailure,
          [=, this](const Answer&) { MarkUsed(Guild.GuildBattleUsedCharacterIdList, team); });
}

}  // namespace lk
