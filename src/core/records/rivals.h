#pragma once

#include "core/records/hero.h"

namespace lk {

inline constexpr int kDefaultRating = 1500;

// A ranking entry or an opponent. Positions in these records count from 1, the backend's from 0.
struct LeaderboardParticipantModel {
  std::string PlayerId, NickName, ServerId, GuildId, GuildName;
  int GuildPosition = 0, GuildScore = 0, GuildLevel = 0, AdventureGroupLevel = 0;
  std::optional<TempleListModel> TempleData;
  int Position = 0, ScoreValue = kDefaultRating;
  std::optional<HeroList> CharacterInstanceList;  // The defence team, once it is loaded.
  bool isListed = false;
  RECORD(LeaderboardParticipantModel, PlayerId, NickName, ServerId, GuildId, GuildName, GuildPosition, GuildScore,
         GuildLevel, AdventureGroupLevel, TempleData, Position, ScoreValue, CharacterInstanceList, isListed);

  std::string NickNameWithoutTail() const;
};

struct LeaderboardModel {
  std::vector<LeaderboardParticipantModel> ArenaRankingList, PlayerPowerRankingList, GuildArenaRankingList;
  std::vector<LeaderboardParticipantModel> ChampionArenaRankingList;
  RECORD(LeaderboardModel, ArenaRankingList, PlayerPowerRankingList, GuildArenaRankingList, ChampionArenaRankingList);
};

struct ArenaModel {
  std::vector<LeaderboardParticipantModel> ArenaOpponentList;
  int Position = 0, EloRating = kDefaultRating;
  int RewardRate = 0;  // Tokens per hour.
  int DailyLimitMaxCount = 5, DailyLimitLeft = 0, CooldownLeft = 0;
  int ResetPriceDailyLimit = 0, ResetPriceCooldown = 0;
  RECORD(ArenaModel, ArenaOpponentList, Position, EloRating, RewardRate, DailyLimitMaxCount, DailyLimitLeft,
         CooldownLeft, ResetPriceDailyLimit, ResetPriceCooldown);
};

// What an arena refresh brought. The wins and losses are the defence team's.
struct ArenaNews {
  int receivedTokens = 0, receivedGems = 0, wins = 0, recentWins = 0, loses = 0, recentLoses = 0;

  bool WasAttacked() const { return recentWins != 0 || recentLoses != 0; }
};

// What a champion arena refresh brought: all 0 but the change, unless a season has ended.
struct ChampionArenaNews {
  int lastSeasonEloRating = 0, lastSeasonPosition = 0, lastSeasonRecievedGems = 0, recentEloChange = 0;
};

struct ChampionArenaModel {
  std::vector<LeaderboardParticipantModel> ArenaOpponentList;
  int CurrentSeason = 0, Position = 0, EloRating = kDefaultRating, DailyLimitMaxCount = 5, DailyLimitLeft = 0;
  RECORD(ChampionArenaModel, ArenaOpponentList, CurrentSeason, Position, EloRating, DailyLimitMaxCount, DailyLimitLeft);
};

struct ChampionArenaLogModel {
  std::string Name;
  bool Win = false, IsDefense = false;
  int EloChange = 0, TimeStamp = 0, Season = 0;
  RECORD(ChampionArenaLogModel, Name, Win, IsDefense, EloChange, TimeStamp, Season);
};

}  // namespace lk
