#pragma once

#include "core/records/mine_trade.h"
#include "server/teams.h"

namespace lk::server {

struct MineRules {
  struct Floor {
    double GemsPerHour = 0;
    std::vector<int> Rivals;
    int RivalTeam = 1;
    RECORD(Floor, GemsPerHour, Rivals, RivalTeam);
  };

  std::vector<Floor> Floors;
  int DigHours = 0, LogLength = 0, ComebackHours = 0, ComebackBoost = 0;
  RECORD(MineRules, Floors, DigHours, LogLength, ComebackHours, ComebackBoost);

  static const MineRules& Of(const World& world) { return world.rules.Server<MineRules>("mine"); }
};

// A handle on one of a player's four mine teams. It keeps the floors' boards in step with where the team stands.
// A team whose time is up keeps its place, and can lose it, until it is called back.
class MineTeam {
 public:
  MineTeam(Player owner, int number) : owner(std::move(owner)), number(number) {}
  static std::vector<MineTeam> AllOf(const Player& owner);

  Team Heroes() const;
  int Power() const;
  // 0 outside the mine.
  int Floor() const { return Load().Floor; }
  double GemsPerHour() const { return RateOn(Floor()); }
  double Gems() const;
  int64_t SecondsLeft() const;
  std::vector<MineBattleLogModel> BattleLog() const { return Load().Log; }

  // Starts a new shift, with an empty log.
  void Deploy(const Team& heroes, int floor = 1);
  // Leaves the mine, and returns the whole gems that were dug.
  int Retreat();
  // Goes up a floor unopposed.
  void Advance(int64_t time);
  // Logs an attack on a team of the next floor for both sides. After a win they change places.
  void Attack(MineTeam& defender, bool won, int64_t time);

  Player owner;
  int number;

 private:
  struct Shift {
    int Floor = 0, FirstFloor = 0;
    int64_t EndsAt = 0, CountedUntil = 0;
    double Gems = 0;
    std::vector<MineBattleLogModel> Log;
    RECORD(Shift, Floor, FirstFloor, EndsAt, CountedUntil, Gems, Log);
  };

  friend void LetRivalsReturn(const Player& visitor);

  std::string Key() const { return "mine/" + std::to_string(number); }
  Shift Load() const { return owner.notes.Get<Shift>(Key()); }
  double RateOn(int floor) const;
  void CountGems(Shift& shift, int64_t until) const;
  void MoveTo(int floor, int64_t time);
  void Record(MineBattleLogModel entry, int64_t time);

  int64_t Now() const { return owner.GetWorld().Now(); }
};

// These look at the mine of the visitor's virtual server.
bool HasRoom(const Player& visitor, int floor);
std::vector<MineTeam> TeamsOn(const Player& visitor, int floor);
// Plays out, in order, what displaced rivals have done since anybody last looked. Call it before any other change.
void LetRivalsReturn(const Player& visitor);

}  // namespace lk::server
