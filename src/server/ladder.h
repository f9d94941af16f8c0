#pragma once

#include "server/teams.h"

// What the arena and the champion arena have in common: their rules, their teams and their ratings.
namespace lk::server {

struct ArenaRules {
  struct TokenTier {
    int Rank = 0, PerHour = 0;
    RECORD(TokenTier, Rank, PerHour);
  };

  int RatingStake = 0, LowestRating = 0, DailyTries = 0;
  std::vector<TokenTier> TokenTiers;
  int TokenHoursKept = 0, GemsPerRecordPoint = 0, GemsPerDefence = 0, PaidDefencesPerDay = 0;
  std::vector<int> SeasonRewardRanks;
  int RecordLength = 0;
  RECORD(ArenaRules, RatingStake, LowestRating, DailyTries, TokenTiers, TokenHoursKept, GemsPerRecordPoint,
         GemsPerDefence, PaidDefencesPerDay, SeasonRewardRanks, RecordLength);

  static const ArenaRules& Of(const Player& player);
};

struct LadderBattle {
  std::string OpponentId;
  int Season = 0;
  // The health to take for a win, of the defenders as they stood at the start. Absent in a battle opened before the
  // backend kept it; then the defenders as they stand count.
  std::optional<int64_t> HealthToWin;
  RECORD(LadderBattle, OpponentId, Season, HealthToWin);
};

struct RatingChanges {
  int attacker = 0, defender = 0;
};

struct Ladder {
  const char* mode;  // names the open battle and the count of tries
  const char* attack_key;
  const char* defence_key;
  int places;

  // The attack team stands in for a defence team that has a gap.
  Team Defenders(const Player& player) const;
  void SaveDefenders(Call& call) const;
  int TriesLeft(const Player& player) const;
  // Spends a try, stores the attack team and opens the battle with the health that a win must take, or refuses with a
  // reason.
  void Start(Call& call, const LadderBattle& battle) const;
  // Refuses a win that the stored attack team could not have won over the opponent's defenders, as they stood at the
  // start, in the time since the start. A series is won by winning most of its battles.
  void RequirePossibleWin(const Player& player, const LadderBattle& battle) const;
  // Of the opponent's defenders as they stand: the health of the weakest teams that make most of the series.
  int64_t HealthToWin(const Player& opponent) const;
};

// The default rating for a player without an entry.
int RatingOf(const Board& board, const Player& player);
// Gives the player an entry unless they have one.
void Enter(Board board, const Player& player);
// Moves both ratings, the more the less the outcome was expected. A defender without an entry gets none.
RatingChanges RateBattle(Board board, const Player& attacker, const Player& defender, bool attacker_won);
// "isWin". A win that the game itself finds suspicious stands, and is counted on the account for the operators.
bool ReadOutcome(Call& call);

}  // namespace lk::server
