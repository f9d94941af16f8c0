#pragma once

#include "base/random.h"
#include "base/time_span.h"
#include "server/board.h"
#include "server/collection.h"
#include "server/player.h"
#include "server/rules.h"

namespace lk::server {

// Whether a name reads as a player id, alone or with a name's tail, so that it could pass for another player.
bool HasPlayerIdForm(std::string_view text);

// Everything that a request can reach: the players, the boards, shared state, the rules, time and chance.
class World {
 public:
  World(Storage& storage, const Rules& rules, uint64_t seed) : storage(storage), rules(rules), random(seed) {}

  // Epoch seconds. The time stands still for the length of a request.
  int64_t Now() const { return now_; }
  // The same to a fraction of a second, for what is timed more finely than the calendar.
  double Moment() const { return moment_; }
  int Hour() const { return static_cast<int>(now_ / kSecondsPerHour); }
  // Days turn at 00:00 UTC.
  int Day() const { return static_cast<int>(now_ / kSecondsPerDay); }
  // Weeks turn on the settings' reset day.
  int Week() const { return WeekOfDay(Day()); }
  int WeekOfDay(int day) const;
  // When a week begins, in epoch seconds.
  int64_t WeekStart(int week) const;
  // The day on which this world was made.
  int FirstDay() const;
  void SetNow(double moment) {
    moment_ = moment;
    now_ = static_cast<int64_t>(moment);
  }

  std::optional<Player> FindPlayer(std::string_view id);
  // Refuses the request when there is no such player.
  Player GetPlayer(std::string_view id);
  // An account with nothing in it yet, under a fresh id unless one is given.
  Player CreatePlayer(bool is_rival, std::string id = "");
  // The seeded accounts of a virtual server, weakest first.
  std::vector<Player> Rivals(std::string_view server_id);

  // With a server id other than "", the board of that virtual server: "arena_default_02".
  Board GetBoard(std::string_view name, std::string_view server_id = "") const;
  // State that belongs to no one player: Shared("guilds").Find<Guild>(id).
  Collection Shared(std::string_view name) const { return {storage, "world/" + std::string(name)}; }

  Storage& storage;
  const Rules& rules;
  Random random;
  // Whether a purchase from the stand-in store, which takes no money, is honoured.
  bool accepts_stand_in_receipts = false;

 private:
  int WeekOffset() const;

  int64_t now_ = 0;
  double moment_ = 0;
};

}  // namespace lk::server
