/*
 * Gathers the guild data in one GuildModel: members, applicants, recommended guilds, the raid, the
 * battle's defenders and the messages. Most of it is plain data, and the few methods derive what
 * is not stored, such as a member's battle count on a given day or the growth steps of the raid
 * boss's trait. GuildProtectorModel takes the ids of its heroes from the guild in the current
 * rules and not from a parameter, so those rules have to be in place before its heroes are built.
 */
#pragma once

#include "core/records/rivals.h"

namespace lk {

inline constexpr size_t kGuildSize = 15;
inline constexpr size_t kMaxGuildNameLength = 16, kMaxGuildNoticeLength = 100, kMaxGuildMessageLength = 120;
inline constexpr int kDamagePerGuildScore = 1000;
inline constexpr int kProtectorScoreMax[] = {2147483, 3000, 500};  // By difficulty, hardest first.

// Tests the shortest length but not kMaxGuildNameLength, so a name of 20 letters passes here. "a
// b" passes as well, while "ab" and three spaces fail.
bool IsValidGuildName(std::string_view name);

// The time stamps differ in unit: LastTimeStamp counts hours, ScoreTimeStamp and RaidTimeStamp
// count days, so they cannot be compared with one another.
struct GuildMemberModel {
  std::string Id, Name;
  int Level = 0, Score = 0;
  int LastTimeStamp = 0;  // In hours; -1 for none.
  int TotalDonate = 0, RaidScore = 0;
  int ScoreCount = 0, ScoreTimeStamp = 0, RaidCount = 0, RaidTimeStamp = 0;  // Battles, and their day number.
  RECORD(GuildMemberModel, Id, Name, Level, Score, LastTimeStamp, TotalDonate, RaidScore, ScoreCount, ScoreTimeStamp,
         RaidCount, RaidTimeStamp);

  // The count belongs to the day in the stamp, so an older one reads as 0 without the record being
  // reset. With ScoreCount 2 and ScoreTimeStamp 100, day 100 gives 2 and day 101 gives 0. A stamp
  // later than the day asked for still gives the stored count.
  int ScoreCountOn(int day) const { return ScoreTimeStamp < day ? 0 : ScoreCount; }
  int RaidCountOn(int day) const { return RaidTimeStamp < day ? 0 : RaidCount; }
};

struct GuildMemberListModel {
  std::vector<GuildMemberModel> GuildMemberList;
  RECORD(GuildMemberListModel, GuildMemberList);
};

// Applicants use the same record as members, so an entry can move from one list to the other
// unchanged.
struct ApplicantListModel {
  std::vector<GuildMemberModel> ApplicantList;
  RECORD(ApplicantListModel, ApplicantList);
};

struct ApplyGuildListModel {
  std::vector<std::string> ApplyGuildList;
  RECORD(ApplyGuildListModel, ApplyGuildList);
};

// Carries the number of members in place of the member list that GuildModel has.
struct RecommendationGuildModel {
  std::string GuildId, GuildNotice, GuildName;
  int GuildRanking = 0, GuildScore = 0;
  bool IsPrivate = false;
  int GuildMemberCount = 0;
  RECORD(RecommendationGuildModel, GuildId, GuildNotice, GuildName, GuildRanking, GuildScore, IsPrivate,
         GuildMemberCount);
};

struct RecommendationGuildListModel {
  std::vector<RecommendationGuildModel> GuildList;
  RECORD(RecommendationGuildListModel, GuildList);
};

struct GuildMessageModel {
  std::string Id, Name, Message;
  int TimeStamp = 0;
  RECORD(GuildMessageModel, Id, Name, Message, TimeStamp);
};

struct GuildRaidLogModel {
  std::string Name;
  int Damage = 0, TimeStamp = 0;
  RECORD(GuildRaidLogModel, Name, Damage, TimeStamp);
};

struct GuildRaidModel {
  int CurrentSeason = 0;
  std::string BossId;
  int BossTraitIndex = 0, BossHP = 0, BossMaxHP = 0, BossRewardToken = 0, BossRewardGold = 0;
  int LastBossRewardToken = 0, LastBossRewardGold = 0, LastBossRewardHalfToken = 0, LastBossRewardHalfGold = 0;
  int LastBossRewardQuarterToken = 0, LastBossRewardQuarterGold = 0;
  std::vector<std::string> UsedCharacterIdList;
  int BossRaidLeftTime = 0;
  std::vector<GuildRaidLogModel> GuildRaidLogList;
  // TraitSteps adds one for each of the bounds 10, 15 and 20 that the tier lies above: tier 10
  // gives 0, 11 gives 1, 16 gives 2, and 21 or more gives 3.
  int BossTier = 1;
  RECORD(GuildRaidModel, CurrentSeason, BossId, BossTraitIndex, BossHP, BossMaxHP, BossRewardToken, BossRewardGold,
         LastBossRewardToken, LastBossRewardGold, LastBossRewardHalfToken, LastBossRewardHalfGold,
         LastBossRewardQuarterToken, LastBossRewardQuarterGold, UsedCharacterIdList, BossRaidLeftTime, GuildRaidLogList,
         BossTier);

  // How many times the boss's trait has grown with its tier.
  int TraitSteps() const { return (BossTier > 10) + (BossTier > 15) + (BossTier > 20); }
};

struct GuildConfigModel {
  std::vector<int> GuildBattleRewardInfo;
  int CreateGuildPrice = 0, GuildBattleTraitPower = 0, GuildRaidBossTraitPower = 0;
  RECORD(GuildConfigModel, GuildBattleRewardInfo, CreateGuildPrice, GuildBattleTraitPower, GuildRaidBossTraitPower);
};

// A team that defends the crystal in a guild battle.
struct GuildProtectorModel {
  // Rank and Level are used twice when the heroes are built: Rank is also the level of all six
  // gears, and Level also that of all three skills. The defaults thus give heroes of level 50 with
  // gears at 1 and skills at 50.
  int ScoreMax = 500, Star = 1, Rank = 1, Level = 50, GuildBuffPower = 0, AdventureGroupBuffPower = 0;
  TempleListModel TempleData;
  // BuildCharacterInstances does not clear this list first, so calling it on a filled list adds
  // the same heroes again.
  HeroList CharacterInstanceList;
  RECORD(GuildProtectorModel, ScoreMax, Star, Rank, Level, GuildBuffPower, AdventureGroupBuffPower, TempleData,
         CharacterInstanceList);

  // Appends the current guild's protectors, at most four, grown to this record's values.
  void BuildCharacterInstances();
};

struct GuildModel {
  std::string GuildId, GuildMasterId;  // A guild's id is its master's; "" without a guild.
  int GuildLevel = 0, GuildExp = 0, GuildNextExp = 0;
  std::string GuildName;
  bool IsPrivate = false;
  std::string Notice;
  // FindMember returns pointers into this list, through which a member can be changed in place.
  // They go stale when the list grows or is replaced.
  GuildMemberListModel GuildMemberData;
  ApplicantListModel ApplicantData;
  ApplyGuildListModel ApplyGuildInfo;
  int DailyLimitLikeLeft = 0, DailyLimitDonateLeft = 0;
  RecommendationGuildListModel RecommendGuildInfo;
  int CurrentSeason = 0, Position = 0, Score = 0, DailyLimitMaxCount = 3, DailyLimitLeft = 0;
  GuildRaidModel GuildRaidData;
  bool DidAskUpgradeBossTier = false;
  int DailyLimitRaidMaxCount = 3, DailyLimitRaidLeft = 0;
  std::vector<LeaderboardParticipantModel> ArenaOpponentList;
  std::vector<std::string> GuildBattleUsedCharacterIdList;
  int GuildBattleTraitIndex = 0, GuildBattleProtectorIndex = 0;
  // The order matters: BuildCharacterInstances takes ids from the front and leaves out those
  // beyond a team's size.
  std::vector<std::string> GuildProtectorIdList;
  std::vector<GuildProtectorModel> GuildProtectorList;
  std::vector<GuildMessageModel> GuildMessageList;
  int LastLeaveGuildTimeStamp = 0, CurrentServerTimeStamp = 0;
  RECORD(GuildModel, GuildId, GuildMasterId, GuildLevel, GuildExp, GuildNextExp, GuildName, IsPrivate, Notice,
         GuildMemberData, ApplicantData, ApplyGuildInfo, DailyLimitLikeLeft, DailyLimitDonateLeft, RecommendGuildInfo,
         CurrentSeason, Position, Score, DailyLimitMaxCount, DailyLimitLeft, GuildRaidData, DidAskUpgradeBossTier,
         DailyLimitRaidMaxCount, DailyLimitRaidLeft, ArenaOpponentList, GuildBattleUsedCharacterIdList,
         GuildBattleTraitIndex, GuildBattleProtectorIndex, GuildProtectorIdList, GuildProtectorList, GuildMessageList,
         LastLeaveGuildTimeStamp, CurrentServerTimeStamp);

  // The test is on the id and not on GuildName or the member list, so leaving a guild has to empty
  // GuildId.
  bool HasGuild() const { return !GuildId.empty(); }
  // Null when the player is no member.
  GuildMemberModel* FindMember(std::string_view playerId);
};

}  // namespace lk
