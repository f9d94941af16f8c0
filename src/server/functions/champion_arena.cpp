#include <algorithm>

#include "core/balance/mode_levels.h"
#include "core/records/placeholder_player.h"
#include "core/records/rivals.h"
#include "server/ladder.h"

namespace lk::server {
namespace {

constexpr Ladder kChampionArena{"champion_arena", "character_slot_champion_arena",
                                "character_slot_champion_arena_defence", kChampionTeamSize};
constexpr std::string_view kRecord = "champion_arena/record", kSeasonResult = "champion_arena/season_result";
// The game offers opponents from a window of this many entries of the board around the player's own; the backend
// allows as many places on either side, for a board that moves while the game chooses.
constexpr int kChampionWindow = 50;

using BattleRecord = std::vector<ChampionArenaLogModel>;

struct SeasonResult {
  int Rating = 0, Position = 0, Gems = 0;
  RECORD(SeasonResult, Rating, Position, Gems);
};

Board ChampionBoard(const World& world) { return world.GetBoard("arena_champion"); }

int SeasonGems(const Player& player, int position) {
  const auto& ranks = ArenaRules::Of(player).SeasonRewardRanks;
  const auto& gems = player.GetWorld().rules.Setting().ChampionArenaRewardGemList;
  const size_t tier = std::upper_bound(ranks.begin(), ranks.end(), position) - ranks.begin();
  return tier < gems.size() ? gems[tier] : 0;
}

// Players start afresh, with their reward put by for their next visit. Rivals stay, so that there is a ladder to climb.
void EndSeason(World& world) {
  Board board = ChampionBoard(world);
  for (const BoardEntry& entry : board.Top()) {
    Player player = world.GetPlayer(entry.PlayerId);
    if (player.IsRival()) continue;
    player.notes.Edit<SeasonResult>(kSeasonResult, [&](SeasonResult& result) {
      result = {entry.StatValue, entry.Position, result.Gems + SeasonGems(player, entry.Position)};
    });
    board.Remove(entry.PlayerId);
  }
}

// Seasons are weeks, and the world's first is the first that players count. The first request of a new one ends the
// old one.
int RunningSeason(World& world) {
  Collection state = world.Shared("champion_arena");
  const int first_week = world.WeekOfDay(world.FirstDay());
  const int week = state.Get("week", first_week);
  if (world.Week() > week) {
    EndSeason(world);
    state.Set("week", world.Week());
  }
  return world.rules.Setting().ChampionArenaStartingSeason + 1 + std::max(week, world.Week()) - first_week;
}

void RequireAdmission(const Call& call) {
  RequireOrTell(call.rules.Setting().IsChampionArenaOpen, "not_open");
  RequireOrTell(call.player.Level() >= ModeLevel::kChampionArena, "level_too_low");
}

// An entrant near the player on the board, or, where the board holds nobody else, the player or the placeholder.
bool IsOffered(const Board& board, const Player& player, const Player& opponent) {
  if (opponent.Id() == player.Id() || opponent.Id() == kPlaceholderPlayerId) return true;
  return board.Value(opponent.Id()) &&
         std::abs(board.Position(opponent.Id()) - board.Position(player.Id())) <= kChampionWindow;
}

void AddToRecord(Player& player, const ChampionArenaLogModel& entry) {
  player.notes.Edit<BattleRecord>(kRecord, [&](BattleRecord& record) {
    record.push_back(entry);
    if (std::ssize(record) > ArenaRules::Of(player).RecordLength) record.erase(record.begin());
  });
}

// A series against oneself, or one that outlasted its season, is recorded but moves no rating.
void SettleSeries(Player& attacker, const LadderBattle& battle, bool won) {
  World& world = attacker.GetWorld();
  Player defender = world.GetPlayer(battle.OpponentId);
  const bool is_practice = defender.Id() == attacker.Id();
  const bool is_rated = battle.Season == RunningSeason(world) && !is_practice;
  const RatingChanges changes = is_rated ? RateBattle(ChampionBoard(world), attacker, defender, won) : RatingChanges{};
  const int now = static_cast<int>(world.Now());
  AddToRecord(attacker, {defender.Name(), won, false, changes.attacker, now, battle.Season});
  if (!is_practice) AddToRecord(defender, {attacker.Name(), !won, true, changes.defender, now, battle.Season});
}

}  // namespace

SERVER_FUNCTION(championArenaRefresh) {
  Player& player = call.player;
  const int season = RunningSeason(call.world);
  // Walking away from a series loses it.
  if (const auto battle = player.TakeOpenBattle<LadderBattle>(kChampionArena.mode))
    SettleSeries(player, *battle, false);

  const Board board = ChampionBoard(call.world);
  const auto record = player.notes.Get<BattleRecord>(kRecord);
  Json answer{{"currentSeason", season},
              {"dailyLimitLeft", kChampionArena.TriesLeft(player)},
              {"position", board.Position(player.Id())},
              {"eloRating", RatingOf(board, player)},
              {"recentEloChange", record.empty() ? 0 : record.back().EloChange},
              {"battleRecord", ToJsonText(record)}};
  if (const auto result = player.notes.Take<SeasonResult>(kSeasonResult)) {
    player.Grant(kGem, result->Gems);
    answer["lastSeasonEloRating"] = result->Rating;
    answer["lastSeasonPosition"] = result->Position;
    answer["lastSeasonReceivedGem"] = result->Gems;
  }
  return answer;
}

SERVER_FUNCTION(setChampionArenaDefenceTeam) {
  RequireAdmission(call);
  RunningSeason(call.world);
  kChampionArena.SaveDefenders(call);
  Enter(ChampionBoard(call.world), call.player);
  return {};
}

SERVER_FUNCTION(getChampionArenaDefenceTeam) {
  const Player opponent = call.PlayerAt("opponentId");
  Json answer = DescribeTeam(opponent, kChampionArena.Defenders(opponent));
  answer["serverId"] = opponent.ServerId();
  return answer;
}

SERVER_FUNCTION(championArenaStart) {
  RequireAdmission(call);
  const auto opponent = call.world.FindPlayer(call.Text("opponentId"));
  RequireOrTell(opponent && IsOffered(ChampionBoard(call.world), call.player, *opponent) &&
                    IsFull(kChampionArena.Defenders(*opponent)),
                "invalid_opponent");
  kChampionArena.Start(call, {opponent->Id(), RunningSeason(call.world)});
  Enter(ChampionBoard(call.world), call.player);
  return {};
}

// The season that the game names may be stale; the one in which the series began is what counts.
SERVER_FUNCTION(championArenaEnd) {
  const bool won = ReadOutcome(call);
  const LadderBattle battle = call.player.CloseBattle<LadderBattle>(kChampionArena.mode);
  if (won) kChampionArena.RequirePossibleWin(call.player, battle);
  SettleSeries(call.player, battle, won);
  return {{"myNewElo", RatingOf(ChampionBoard(call.world), call.player)}};
}

}  // namespace lk::server
