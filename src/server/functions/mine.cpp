/*
 * Sends teams down the floors of a mine, where they gather gems until they are recalled, and lets
 * players fight for places. Floor 0 means that a team is outside, and a team moves down one floor
 * at a time, either freely or by a battle. mineBattleStart records both teams, the floor and the
 * health to beat, and mineBattleEnd settles the fight by that record and by where the teams stand
 * then. Requests for the player's own teams first call LetRivalsReturn, so they work on the state
 * it leaves.
 */
#include "server/mine.h"

#include <algorithm>

#include "core/balance/mine_trade_rules.h"
#include "core/balance/mode_levels.h"
#include "core/records/rewards.h"
#include "server/battle_bounds.h"
#include "server/ladder.h"
#include "server/veterans.h"

namespace lk::server {
namespace {

constexpr const char* kMineMode = "mine";
constexpr std::string_view kMineReadyAt = "mine/ready_at";

struct MineBattle {
  int TeamNumber = 0;
  std::string OpponentId;
  // Floor is the one fought for, one below the team's own place in the mine and one higher in
  // number.
  int OpponentTeamNumber = 0, Floor = 0;
  // The health of the opponent's team as it stood at the start, which a win must take. Absent in a battle opened
  // before the backend kept it; then the team as it stands counts.
  std::optional<int64_t> HealthToWin;
  RECORD(MineBattle, TeamNumber, OpponentId, OpponentTeamNumber, Floor, HealthToWin);
};

MineTeam OwnTeam(Call& call, std::string_view key = "targetTeamNumber") {
  LetRivalsReturn(call.player);
  return {call.player, call.Int(key, 1, kMineCount)};
}

// The floor that the team would enter.
int NextFloor(const MineTeam& team) {
  Require(team.SecondsLeft() > 0, "the team is not digging");
  Require(team.Floor() < kMineFloorCount, "there is no further floor");
  return team.Floor() + 1;
}

// Summon levels outside the table use its nearest end: with 10 entries, level 0 reads the first
// and level 12 the last.
void StartCooldown(Call& call) {
  const auto& seconds = call.rules.Title<SummonLevelBenefitModel>("balance_gacha_bonus_json").MineBattleCooltime;
  const int level = std::clamp<int>(call.player.SummonLevel(), 1, seconds.size());
  call.player.notes.Set(kMineReadyAt, call.Now() + seconds.at(level - 1));
}

// Gives the rival's team its own stretch of the line-up. With teams of 5, team 2 needs 10 owned
// heroes and takes the last 5 of those 10. A rival with too few heroes, or a floor without room,
// is passed over silently.
void SendDown(const Player& rival, int team_number, int floor) {
  Team owned;
  for (const Item& item : rival.Items()) owned.push_back(item.ItemId);
  if (std::ssize(owned) < team_number * kTeamSize || !HasRoom(rival, floor)) return;
  const Team lined_up = LineUp(rival.GetWorld().rules, owned, team_number * kTeamSize);
  MineTeam(rival, team_number).Deploy(Team(lined_up.end() - kTeamSize, lined_up.end()), floor);
}

}  // namespace

SERVER_FUNCTION(mineRefresh) {
  LetRivalsReturn(call.player);
  std::vector<double> gems, rates;
  std::vector<int> floors, minutes;
  std::vector<std::vector<MineBattleLogModel>> logs;
  for (const MineTeam& team : MineTeam::AllOf(call.player)) {
    gems.push_back(team.Gems());
    rates.push_back(team.GemsPerHour());
    floors.push_back(team.Floor());
    // Rounds up, so a team still digging never shows 0 minutes: 60 seconds give 1 and 61 give 2.
    minutes.push_back((team.SecondsLeft() + kSecondsPerMinute - 1) / kSecondsPerMinute);
    logs.push_back(team.BattleLog());
  }
  // The lists run in the same order of teams, so one index means the same team in each of them.
  return {{"collectedGemsList", ToJsonText(gems)},  {"currentFloorList", ToJsonText(floors)},
          {"minutesLeftList", ToJsonText(minutes)}, {"rewardRateList", ToJsonText(rates)},
          {"defenceRecordsList", ToJsonText(logs)}, {"cooldownLeft", call.player.SecondsUntil(kMineReadyAt)}};
}

SERVER_FUNCTION(setMineTeam) {
  MineTeam team = OwnTeam(call);
  Require(call.player.Level() >= ModeLevel::kMine, "the mine is not open yet");
  Require(call.player.SummonLevel() >= kMineUnlockLevels[team.number - 1], "the team is locked");
  Require(team.Floor() == 0, "the team is in the mine already");
  const Team heroes = ReadTeam(call, {.min_level = call.rules.Setting().MineMinLevel});
  // The team itself is among those compared, but it is known to be on floor 0 by now and so cannot
  // clash with its own heroes.
  for (const MineTeam& other : MineTeam::AllOf(call.player)) {
    Require(other.Floor() == 0 || !ShareAHero(heroes, other.Heroes()), "a hero is in the mine already");
  }
  team.Deploy(heroes);
  return {};
}

SERVER_FUNCTION(mineRetreat) {
  MineTeam team = OwnTeam(call);
  Require(team.Floor() != 0, "the team is not in the mine");
  // A battle that was walked away from must not be won by the team's next shift.
  const auto battle = call.player.TakeOpenBattle<MineBattle>(kMineMode);
  // The battle was taken out to see whose it is. If team 2 retreats while team 1 is fighting, team
  // 1's battle goes back.
  if (battle && battle->TeamNumber != team.number) call.player.PutBackBattle(kMineMode, *battle);
  const int gems = team.Retreat();
  call.player.Grant(kGem, gems);
  return {{"rewardGem", gems}};
}

SERVER_FUNCTION(mineAdvanceWithNoBattle) {
  MineTeam team = OwnTeam(call);
  const int floor = NextFloor(team);
  // A full floor can still be entered when all the teams on it are the player's own, as there is
  // nobody to fight. A single team of someone else means a battle.
  if (!HasRoom(call.player, floor)) {
    for (const MineTeam& other : TeamsOn(call.player, floor)) {
      Require(other.owner.Id() == call.player.Id(), "the place has to be fought for");
    }
  }
  team.Advance(call.Now());
  return {};
}

SERVER_FUNCTION(getMineTeam) {
  const Player opponent = call.PlayerAt("opponentId");
  const int floor = call.Int("targetFloor", 1, kMineFloorCount);
  Json numbers = Json::Array(), items = Json::Array(), sub_stars = Json::Array();
  for (const MineTeam& team : MineTeam::AllOf(opponent)) {
    // An opponent may have several teams on the floor, so each list gets one entry for every team
    // that matches.
    if (team.Floor() != floor) continue;
    numbers.Add(team.number);
    items.Add(TeamItems(opponent, team.Heroes()));
    sub_stars.Add(TeamSubStars(opponent, team.Heroes()));
  }
  Json answer = DescribeBuffs(opponent);
  answer["teamNumbers"] = numbers.Dump();
  answer["slotItemsList"] = items.Dump();
  answer["subStarsList"] = sub_stars.Dump();
  return answer;
}

SERVER_FUNCTION(mineBattleStart) {
  const MineTeam team = OwnTeam(call, "myTeamNumber");
  const int floor = NextFloor(team);
  const MineTeam opponent(call.PlayerAt("opponentId"), call.Int("opponentTeamNumber", 1, kMineCount));
  // An opponent is another player on the same server, whose team must also stand on the very floor
  // that this team would enter.
  const bool is_neighbour =
      opponent.owner.Id() != call.player.Id() && opponent.owner.ServerId() == call.player.ServerId();
  RequireOrTell(is_neighbour && opponent.Floor() == floor, "invalid_opponent");
  RequireOrTell(call.player.SecondsUntil(kMineReadyAt) == 0, "left_cooldown");
  call.player.OpenBattle(kMineMode, MineBattle{team.number, opponent.owner.Id(), opponent.number, floor,
                                               HealthOf(opponent.owner, opponent.Heroes())});
  StartCooldown(call);
  return {};
}

// Either team may have been moved while they fought; the win is held to the opponent's team as the battle began.
SERVER_FUNCTION(mineBattleEnd) {
  const bool won = ReadOutcome(call);
  const MineBattle battle = call.player.CloseBattle<MineBattle>(kMineMode);
  LetRivalsReturn(call.player);
  // Sets the cooldown again, so it counts from the end of the battle. The one set at the start
  // covers a battle that is never finished.
  StartCooldown(call);
  MineTeam team(call.player, battle.TeamNumber);
  MineTeam opponent(call.world.GetPlayer(battle.OpponentId), battle.OpponentTeamNumber);
  if (won) {
    BattleBounds(call.player, team.Heroes(), kMineMode, kBattleSeconds)
        .RequireWinOver(battle.HealthToWin ? *battle.HealthToWin : HealthOf(opponent.owner, opponent.Heroes()));
  }
  // The result moves nobody if the player's team has changed floors. A team that fought for floor
  // 4 from floor 3 and has since advanced gives 4 + 1, not 4. The win has been checked by now, so
  // an impossible one is refused in this case too.
  if (team.Floor() + 1 != battle.Floor) return {};
  // While the opponent is still there, Attack settles a win or a loss. If it has left, a win takes
  // the place only when the floor has room, and a loss changes nothing.
  if (opponent.Floor() == battle.Floor) {
    team.Attack(opponent, won, call.Now());
  } else if (won && HasRoom(call.player, battle.Floor)) {
    team.Advance(call.Now());
  }
  return {};
}

// A cooldown that has run out in the meantime costs nothing.
SERVER_FUNCTION(mineBattleResetCooldown) {
  const int price =
      call.player.SecondsUntil(kMineReadyAt) > 0 ? call.rules.Title<int>("price_unlock_arena_cooldown") : 0;
  call.player.Spend(kGem, price);
  call.player.notes.Erase(kMineReadyAt);
  return {{"usedGem", price}};
}

// Fills the mine of each server with rivals. Rivals lists places in the server's list of rivals,
// counted from 0, and places beyond its end are skipped. The floor passed on is i + 1, because 0
// stands for outside the mine.
ON_NEW_WORLD(mineRivals) {
  const auto& floors = MineRules::Of(world).Floors;
  for (const std::string& server_id : world.rules.ServerIds()) {
    const std::vector<Player> rivals = world.Rivals(server_id);
    for (int i = 0; i < std::ssize(floors); ++i) {
      for (const int place : floors[i].Rivals) {
        if (place < std::ssize(rivals)) SendDown(rivals[place], floors[i].RivalTeam, i + 1);
      }
    }
  }
}

}  // namespace lk::server
