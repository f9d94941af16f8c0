/*
 * Runs the arena from the opening of a battle to its rating and rewards. arenaStart opens a battle
 * and arenaEnd settles it; one still open at the next arenaRefresh is settled as lost. Settling
 * rates both sides on the server's board and writes the result into the defender's notes, where it
 * waits until the defender's own refresh pays its gems. That refresh also pays tokens for the time
 * passed, at a rate set by the place on the board. Ratings live on the board, the rest in the
 * players' notes.
 */
#include <algorithm>

#include "core/balance/mode_levels.h"
#include "core/records/rewards.h"
#include "core/records/rivals.h"
#include "server/daily_rules.h"
#include "server/ladder.h"

namespace lk::server {
namespace {

constexpr Ladder kArena{"arena", "character_slot_arena", "character_slot_arena_defence", kTeamSize};
constexpr std::string_view kReadyAt = "arena/ready_at", kBestRating = "arena/best_rating";
constexpr std::string_view kIncome = "arena/income", kDefences = "arena/defences";
// The game offers opponents from a window of this many entries of the board around the player's own; the backend
// allows as many places on either side, for a board that moves while the game chooses.
constexpr int kArenaWindow = 50;

// The hourly rate fixed at the last refresh, and the start of the first hour not yet paid.
struct Income {
  int PerHour = 0;
  int64_t Since = 0;
  RECORD(Income, PerHour, Since);
};

// Wins and Losses run on for good; the New fields hold what has come in since the player last
// collected.
struct Defences {
  int Wins = 0, Losses = 0;
  int NewWins = 0, NewLosses = 0, NewGems = 0;
  RECORD(Defences, Wins, Losses, NewWins, NewLosses, NewGems);
};

Board ArenaBoard(const Player& player) { return player.ServerBoard("arena_default"); }

int Cooldown(const Player& player) {
  const auto& seconds =
      player.GetWorld().rules.Title<SummonLevelBenefitModel>("balance_gacha_bonus_json").ArenaCooltime;
  // Levels count from 1 and the list from 0. With five entries, level 0 reads the first and level
  // 9 the fifth.
  return seconds.at(std::clamp<int>(player.SummonLevel(), 1, seconds.size()) - 1);
}

void StartCooldown(Player& player) { player.notes.Set(kReadyAt, player.GetWorld().Now() + Cooldown(player)); }

int TokensPerHour(const ArenaRules& rules, int position) {
  // The first tier that fits wins, so tiers must be in rising order of Rank. Positions count from
  // 0: a Rank of 10 covers the places 0 to 9. Places beyond the last tier still earn its rate, so
  // the list must not be empty.
  for (const ArenaRules::TokenTier& tier : rules.TokenTiers) {
    if (position < tier.Rank) return tier.PerHour;
  }
  return rules.TokenTiers.back().PerHour;
}

// Pays the whole hours at the rate that the player was last shown. The hour under way runs on, at the new rate.
int CollectTokens(Player& player, int next_rate) {
  const int64_t now = player.GetWorld().Now();
  // On a first visit the income starts now at a rate of 0, so nothing is paid and only the clock
  // is set.
  const Income income = player.notes.Get(kIncome, Income{0, now});
  // Should the clock stand before Since, no hours are paid and Since stays where it is.
  const int64_t hours = std::max<int64_t>(0, now - income.Since) / kSecondsPerHour;
  const int tokens = income.PerHour * std::min<int64_t>(hours, ArenaRules::Of(player).TokenHoursKept);
  // Moves on by all the hours passed, not just those paid, so hours above the limit are forfeited.
  // After two and a half hours at 12 an hour, 24 tokens are paid and the half hour still counts
  // towards the next.
  player.notes.Set(kIncome, Income{next_rate, income.Since + hours * kSecondsPerHour});
  player.Grant(kArenaToken, tokens);
  return tokens;
}

void RecordDefence(Player& defender, bool held) {
  const ArenaRules& rules = ArenaRules::Of(defender);
  // The limit is the defender's own for the day. Once it is reached, further wins are still
  // counted but bring no gems.
  const bool paid = held && defender.LeftToday(kDefences, rules.PaidDefencesPerDay) > 0;
  if (paid) defender.UseToday(kDefences, rules.PaidDefencesPerDay);
  defender.notes.Edit<Defences>(kDefences, [&](Defences& defences) {
    ++(held ? defences.Wins : defences.Losses);
    ++(held ? defences.NewWins : defences.NewLosses);
    // Only noted here; CollectDefences grants the gems.
    if (paid) defences.NewGems += rules.GemsPerDefence;
  });
}

Defences CollectDefences(Player& player) {
  const Defences defences = player.notes.Get<Defences>(kDefences);
  // Naming just the two totals sets the New fields back to 0, so the same gems are not paid twice.
  // The copy taken above still holds them for the grant and the answer.
  player.notes.Set(kDefences, Defences{defences.Wins, defences.Losses});
  player.Grant(kGem, defences.NewGems);
  return defences;
}

void Settle(Player& attacker, const LadderBattle& battle, bool won) {
  Player defender = attacker.GetWorld().GetPlayer(battle.OpponentId);
  RateBattle(ArenaBoard(attacker), attacker, defender, won);
  // The defence held exactly when the attacker did not win.
  RecordDefence(defender, !won);
}

}  // namespace

SERVER_FUNCTION(arenaRefresh) {
  Player& player = call.player;
  const Board board = ArenaBoard(player);
  if (player.Level() >= ModeLevel::kArena) Enter(board, player);
  // Walking away from a battle loses it.
  if (const auto battle = player.TakeOpenBattle<LadderBattle>(kArena.mode)) Settle(player, *battle, false);

  // Read after an abandoned battle has been settled, so the place and the rate already reflect
  // that loss.
  const int position = board.Position(player.Id());
  // Applies from now on: CollectTokens pays the hours already passed at the rate stored before,
  // then stores this one.
  const int rate = TokensPerHour(ArenaRules::Of(player), position);
  const Defences defences = CollectDefences(player);
  return {{"cooldownLeft", player.SecondsUntil(kReadyAt)},
          {"dailyLimitLeft", kArena.TriesLeft(player)},
          {"position", position},
          {"eloRating", RatingOf(board, player)},
          {"rewardRate", rate},
          {"receivedToken", CollectTokens(player, rate)},
          {"receivedGem", defences.NewGems},
          {"win", defences.Wins},
          {"recentWin", defences.NewWins},
          {"lose", defences.Losses},
          {"recentLose", defences.NewLosses}};
}

SERVER_FUNCTION(setArenaDefenceTeam) {
  kArena.SaveDefenders(call);
  return {};
}

SERVER_FUNCTION(getArenaDefenceTeam) {
  const Player opponent = call.PlayerAt("opponentId");
  return DescribeTeam(opponent, kArena.Defenders(opponent));
}

SERVER_FUNCTION(arenaStart) {
  const Board board = ArenaBoard(call.player);
  const std::string opponent_id = call.Text("opponentId");
  RequireOrTell(call.player.Level() >= ModeLevel::kArena, "level_too_low");
  RequireOrTell(opponent_id != call.player.Id() && board.Value(opponent_id), "invalid_opponent");
  // From position 120, opponents at 70 to 170 are allowed and one at 171 is not. A player not yet
  // on the board is measured from the place that the value 0 would have.
  RequireOrTell(std::abs(board.Position(opponent_id) - board.Position(call.player.Id())) <= kArenaWindow,
                "invalid_opponent");
  kArena.Start(call, {opponent_id});
  RequireOrTell(call.player.SecondsUntil(kReadyAt) == 0, "left_cooldown");
  Enter(board, call.player);
  StartCooldown(call.player);
  SeeQuestProgress(call.player, "quest_005");
  return {};
}

SERVER_FUNCTION(arenaEnd) {
  Player& player = call.player;
  const bool won = ReadOutcome(call);
  const LadderBattle battle = player.CloseBattle<LadderBattle>(kArena.mode);
  // Only a claimed win is checked, as a loss gains the player nothing here.
  if (won) kArena.RequirePossibleWin(player, battle);
  Settle(player, battle, won);
  // Started again, so that the wait runs from the end of the battle and not from its start.
  StartCooldown(player);

  // Only a win claims a record, even where defences have lifted the rating above the old one.
  const int rating = RatingOf(ArenaBoard(player), player);
  const int best = player.notes.Get(kBestRating, kDefaultRating);
  // A higher rating is shown as the best but not stored, so a later win can still claim it. With a
  // stored best of 1000, a loss that leaves 1020 pays nothing, and a win that then reaches 1040
  // pays for 40 points.
  if (!won || rating <= best) return {{"myNewElo", rating}, {"myOldBestElo", std::max(best, rating)}, {"rewardGem", 0}};

  const int gems = (rating - best) * ArenaRules::Of(player).GemsPerRecordPoint;
  player.notes.Set(kBestRating, rating);
  player.Grant(kGem, gems);
  return {{"myNewElo", rating}, {"myOldBestElo", best}, {"rewardGem", gems}};
}

// A limit that has lifted by itself in the meantime costs nothing. New tries come with the cooldown lifted too.
SERVER_FUNCTION(arenaUnlockLimit) {
  Player& player = call.player;
  const bool tries = call.Bool("unlockDailyLimit"), cooldown = call.Bool("unlockCooltime");
  if (tries && kArena.TriesLeft(player) == 0) {
    player.Spend(kGem, call.rules.Title<int>("price_unlock_arena_daily_limit"));
    player.ResetToday(kArena.mode);
    player.notes.Erase(kReadyAt);
  }
  // Comes after the tries, which have already erased the cooldown, so a call that asks for both
  // pays only for the tries.
  if (cooldown && player.SecondsUntil(kReadyAt) > 0) {
    player.Spend(kGem, call.rules.Title<int>("price_unlock_arena_cooldown"));
    player.notes.Erase(kReadyAt);
  }
  return {};
}

// A long-time player has been attacked since their last visit.
ON_PREPARE_ACCOUNT(arenaDefences) {
  if (stage != Stage::Late) return;
  // Two defences held and one lost. They go through RecordDefence, so the daily limit on paid
  // defences holds for them too.
  for (const bool held : {true, true, false}) RecordDefence(player, held);
}

}  // namespace lk::server
