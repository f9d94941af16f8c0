/*
 * Keeps a mine team's shift as a record in its owner's notes and, beside it, one board for each
 * floor of a virtual server that tells how many teams an owner has there. Deploy, Retreat and
 * MoveTo change both together, and HasRoom and TeamsOn read the boards to judge a floor. A rival
 * who loses a place gets a Comeback, kept in a collection shared by the virtual server, and
 * LetRivalsReturn later replays those tries at the times they were due.
 */
#include "server/mine.h"

#include <algorithm>

namespace lk::server {
namespace {

// A rival's team on its way back to the floor that it started on.
struct Comeback {
  std::string RivalId;
  int TeamNumber = 0, Tries = 0;
  // When the next try is due; the try is played and logged with this time, however late it is
  // worked out.
  int64_t At = 0;
  RECORD(Comeback, RivalId, TeamNumber, Tries, At);

  // One comeback per team: a rival displaced again before returning overwrites the old entry, and
  // the tries start again from 0.
  std::string Key() const { return RivalId + "/" + std::to_string(TeamNumber); }
};

Collection Comebacks(const Player& visitor) {
  return visitor.GetWorld().Shared("mine_comebacks_" + visitor.ServerId());
}

// At least one hour, even if the rule is 0. LetRivalsReturn needs the due time to move forward, or
// it would pick the same comeback until its tries ran out.
int64_t ComebackSeconds(const World& world) {
  return std::max(1, MineRules::Of(world).ComebackHours) * kSecondsPerHour;
}

Board FloorBoard(const Player& visitor, int floor) {
  return visitor.ServerBoard("mine_floor_" + std::to_string(floor));
}

// An owner with no team left on the floor loses the entry, so TeamsOn does not visit them. Floor 0
// is outside the mine and has no board.
void CountOnBoard(const Player& owner, int floor, int change) {
  if (floor == 0) return;
  Board board = FloorBoard(owner, floor);
  const int teams = board.Value(owner.Id()).value_or(0) + change;
  teams > 0 ? board.Set(owner.Id(), teams) : board.Remove(owner.Id());
}

std::string MineTeamKey(int number) { return "character_slot_mine_" + std::to_string(number); }

// Rivals leave each other alone, and pick on the weakest team of a real player.
void TryToClimb(MineTeam& rival, const Comeback& comeback) {
  const int floor = rival.Floor() + 1;
  if (HasRoom(rival.owner, floor)) return rival.Advance(comeback.At);

  std::vector<MineTeam> targets = TeamsOn(rival.owner, floor);
  // If only rivals hold the full floor, nobody is attacked, but the try still counts towards the
  // boost.
  std::erase_if(targets, [](const MineTeam& team) { return team.owner.IsRival(); });
  if (targets.empty()) return;
  MineTeam& target = *std::min_element(targets.begin(), targets.end(),
                                       [](const MineTeam& a, const MineTeam& b) { return a.Power() < b.Power(); });
  // Tries already includes this one. With a boost of 10, the third try gives 130 percent, so a
  // rival of power 1000 fights as 1300 and beats only a target below that; a tie goes to the
  // target.
  const int64_t percent = 100 + comeback.Tries * MineRules::Of(rival.owner.GetWorld()).ComebackBoost;
  rival.Attack(target, rival.Power() * percent / 100 > target.Power(), comeback.At);
}

}  // namespace

std::vector<MineTeam> MineTeam::AllOf(const Player& owner) {
  std::vector<MineTeam> teams;
  for (int number = 1; number <= kMineCount; ++number) teams.emplace_back(owner, number);
  return teams;
}

Team MineTeam::Heroes() const { return LoadTeam(owner, MineTeamKey(number)); }

int MineTeam::Power() const {
  std::vector<CharacterInstanceModel> heroes;
  for (const std::string& id : Heroes()) heroes.push_back(owner.Hero(id));
  return owner.PowerOf(heroes);
}

double MineTeam::RateOn(int floor) const {
  return floor == 0 ? 0 : MineRules::Of(owner.GetWorld()).Floors.at(floor - 1).GemsPerHour;
}

// Counts the stretch since the last count at the rate of the shift's floor, so it must run before
// the floor changes. At 30 gems an hour, 1200 seconds add 10. Past EndsAt, or for a time before
// the last count, nothing is added.
void MineTeam::CountGems(Shift& shift, int64_t until) const {
  const int64_t seconds = std::max<int64_t>(0, std::min(until, shift.EndsAt) - shift.CountedUntil);
  shift.Gems += RateOn(shift.Floor) * seconds / kSecondsPerHour;
  shift.CountedUntil += seconds;
}

double MineTeam::Gems() const {
  // The count is made on a copy, so looking at the gems saves nothing.
  Shift shift = Load();
  CountGems(shift, Now());
  return shift.Gems;
}

int64_t MineTeam::SecondsLeft() const { return std::max<int64_t>(0, Load().EndsAt - Now()); }

// Replaces the whole shift and adds the team to the floor's board without taking it off another,
// so the team must be outside the mine when this is called.
void MineTeam::Deploy(const Team& heroes, int floor) {
  StoreTeam(owner, MineTeamKey(number), heroes);
  const int64_t ends_at = Now() + MineRules::Of(owner.GetWorld()).DigHours * kSecondsPerHour;
  owner.notes.Set(Key(), Shift{floor, floor, ends_at, Now(), 0, {}});
  CountOnBoard(owner, floor, 1);
}

int MineTeam::Retreat() {
  constexpr double kRoundingSlack = 1e-6;  // A sum of several stretches may fall just short of a whole gem.
  const int gems = static_cast<int>(Gems() + kRoundingSlack);
  // The gems, the floor and the log all come from the old shift, so they are read before it is
  // replaced. Only the log survives.
  CountOnBoard(owner, Floor(), -1);
  owner.notes.Set(Key(), Shift{.Log = BattleLog()});
  return gems;
}

void MineTeam::MoveTo(int floor, int64_t time) {
  owner.notes.Edit<Shift>(Key(), [&](Shift& shift) {
    // The old floor's gems are settled first, while the shift still names that floor. A team
    // pushed down to floor 0 leaves the boards but keeps its gems for Retreat.
    CountGems(shift, time);
    CountOnBoard(owner, shift.Floor, -1);
    CountOnBoard(owner, floor, 1);
    shift.Floor = floor;
  });
}

void MineTeam::Record(MineBattleLogModel entry, int64_t time) {
  entry.TimeStamp = static_cast<int>(time / kSecondsPerHour);
  owner.notes.Edit<Shift>(Key(), [&](Shift& shift) {
    shift.Log.push_back(entry);
    if (std::ssize(shift.Log) > MineRules::Of(owner.GetWorld()).LogLength) shift.Log.erase(shift.Log.begin());
  });
}

void MineTeam::Advance(int64_t time) {
  MoveTo(Floor() + 1, time);
  // Logged after the move, so that Floor() is the floor reached. The empty name stands where
  // Attack puts the opponent's.
  Record({"", true, false, Floor()}, time);
}

void MineTeam::Attack(MineTeam& defender, bool won, int64_t time) {
  // Read before anybody moves, since both moves and both log entries depend on it.
  const int floor = defender.Floor();
  Record({defender.owner.Name(), won, false, floor}, time);
  defender.Record({owner.Name(), !won, true, floor}, time);
  if (!won) return;
  MoveTo(floor, time);
  defender.MoveTo(floor - 1, time);
  if (!defender.owner.IsRival()) return;
  const Comeback comeback{defender.owner.Id(), defender.number, 0, time + ComebackSeconds(owner.GetWorld())};
  Comebacks(owner).Set(comeback.Key(), comeback);
}

bool HasRoom(const Player& visitor, int floor) {
  return FloorBoard(visitor, floor).Total() < visitor.GetWorld().rules.Setting().MineSize.at(floor - 1);
}

std::vector<MineTeam> TeamsOn(const Player& visitor, int floor) {
  std::vector<MineTeam> teams;
  for (const BoardEntry& entry : FloorBoard(visitor, floor).Top()) {
    for (const MineTeam& team : MineTeam::AllOf(visitor.GetWorld().GetPlayer(entry.PlayerId))) {
      if (team.Floor() == floor) teams.push_back(team);
    }
  }
  return teams;
}

void LetRivalsReturn(const Player& visitor) {
  // Bounds the work after a long absence. What is left over is played out by the next request.
  constexpr int kMostTries = 200;
  World& world = visitor.GetWorld();
  Collection comebacks = Comebacks(visitor);
  for (int i = 0; i < kMostTries; ++i) {
    // Loaded again in each round, because the round before has stored or erased an entry.
    auto waiting = comebacks.All<Comeback>();
    const auto next = std::min_element(waiting.begin(), waiting.end(),
                                       [](const Comeback& a, const Comeback& b) { return a.At < b.At; });
    if (next == waiting.end() || next->At > world.Now()) return;

    MineTeam rival(world.GetPlayer(next->RivalId), next->TeamNumber);
    ++next->Tries;
    TryToClimb(rival, *next);
    // The next try follows the due time, not the present. With 12 hours between tries, one due at
    // 08:00 and first looked at 25 hours later is played at 08:00, 20:00 and 08:00, as long as the
    // rival stays below its first floor.
    next->At += ComebackSeconds(world);
    rival.Floor() < rival.Load().FirstFloor ? comebacks.Set(next->Key(), *next) : comebacks.Erase(next->Key());
  }
}

}  // namespace lk::server
