/*
 * Opens ladder battles and rates their outcomes. Starting one stores the attacking team, spends a
 * daily try and fixes the health that must be beaten, which a later claim of a win is checked
 * against using the stored team. Ratings live apart on a board, where a battle moves only players
 * already entered.
 */
#include "server/ladder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/records/rivals.h"
#include "server/battle_bounds.h"

namespace lk::server {
namespace {

// A lead of this many points makes a win ten times as likely as a loss.
constexpr double kRatingScale = 400;

// With a stake of 32, equal ratings give 16 points, a winner 400 ahead gets 3 and one 400 behind
// gets 29. Even the surest win moves at least one point.
int PointsWon(const ArenaRules& rules, int winner, int loser) {
  const double upset = 1 / (1 + std::pow(10.0, (winner - loser) / kRatingScale));
  return std::max(1, static_cast<int>(std::lround(rules.RatingStake * upset)));
}

// Returns the change made, not the one asked for: with a floor of 1000, taking 16 from 1005
// returns -5. A player not on the board stays off it.
int MoveRating(Board& board, const Player& player, int points) {
  const std::optional<int> before = board.Value(player.Id());
  if (!before) return 0;
  const int after = std::max(*before + points, ArenaRules::Of(player).LowestRating);
  board.Set(player.Id(), after);
  return after - *before;
}

}  // namespace

const ArenaRules& ArenaRules::Of(const Player& player) { return player.GetWorld().rules.Server<ArenaRules>("arena"); }

Team Ladder::Defenders(const Player& player) const {
  const Team team = LoadTeam(player, defence_key, places);
  return IsFull(team) ? team : LoadTeam(player, attack_key, places);
}

void Ladder::SaveDefenders(Call& call) const {
  StoreTeam(call.player, defence_key, ReadTeam(call, {.places = places}));
}

int Ladder::TriesLeft(const Player& player) const { return player.LeftToday(mode, ArenaRules::Of(player).DailyTries); }

void Ladder::Start(Call& call, const LadderBattle& battle) const {
  Player& player = call.player;
  const Team team = ReadTeam(call, {.places = places});
  RequireOrTell(!player.HasOpenBattle(mode), "unfinished_last_battle");
  RequireOrTell(TriesLeft(player) > 0, "exceeded_daily_limit");
  player.UseToday(mode, ArenaRules::Of(player).DailyTries);
  StoreTeam(player, attack_key, team);
  // Must follow the storing of the attack team, which Defenders falls back on: a player without a
  // full defence gets this team as one.
  StoreTeam(player, defence_key, Defenders(player));
  LadderBattle opened = battle;
  opened.HealthToWin = HealthToWin(player.GetWorld().GetPlayer(battle.OpponentId));
  player.OpenBattle(mode, opened);
}

int64_t Ladder::HealthToWin(const Player& opponent) const {
  const Team defenders = Defenders(opponent);
  std::vector<int64_t> healths;
  for (auto first = defenders.begin(); first < defenders.end(); first += kTeamSize) {
    healths.push_back(HealthOf(opponent, Team(first, std::min(first + kTeamSize, defenders.end()))));
  }
  // The cheapest majority is the least a winner must beat: of teams with 50, 20 and 30 health, two
  // must fall, so 50 in all.
  std::ranges::sort(healths);
  const size_t battles = healths.size(), wins = battles / 2 + 1;
  return std::accumulate(healths.begin(), healths.begin() + static_cast<long>(wins), int64_t{0});
}

void Ladder::RequirePossibleWin(const Player& player, const LadderBattle& battle) const {
  // A battle opened without a stored figure is measured against the opponent's defenders of now.
  const int64_t needed =
      battle.HealthToWin ? *battle.HealthToWin : HealthToWin(player.GetWorld().GetPlayer(battle.OpponentId));
  BattleBounds(player, LoadTeam(player, attack_key, places), mode, kBattleSeconds, places / kTeamSize)
      .RequireWinOver(needed);
}

int RatingOf(const Board& board, const Player& player) { return board.Value(player.Id()).value_or(kDefaultRating); }

// Newcomers get the default rating; others keep theirs.
void Enter(Board board, const Player& player) { board.Set(player.Id(), RatingOf(board, player)); }

RatingChanges RateBattle(Board board, const Player& attacker, const Player& defender, bool attacker_won) {
  const ArenaRules& rules = ArenaRules::Of(attacker);
  // Both are read before either moves, so the two changes rest on the ratings before the battle.
  const int attack = RatingOf(board, attacker), defence = RatingOf(board, defender);
  const int points = attacker_won ? PointsWon(rules, attack, defence) : -PointsWon(rules, defence, attack);
  return {MoveRating(board, attacker, points), MoveRating(board, defender, -points)};
}

bool ReadOutcome(Call& call) {
  const bool won = call.Bool("isWin");
  if (call.Bool("isSuspiciousIfWin") && won)
    call.player.notes.Edit<int>("suspicious_wins", [](int& count) { ++count; });
  return won;
}

}  // namespace lk::server
