#pragma once

#include <deque>
#include <map>

#include "app/playtest/session.h"
#include "base/random.h"

namespace lk::playtest {

// Plays at random, drawn to what it has seen least of, and looks for faults after every action.
class Monkey {
 public:
  Monkey(Session& session, int failing_percent, uint64_t seed);

  // Faults are noted in the session, with the actions that led to them. Throws when the game cannot be played on.
  void Play(int actions);
  // What was played, and the popups and server functions that were not reached.
  std::string Coverage() const;

 private:
  struct Move {
    std::string name;
    std::optional<Vec2> pixel;  // Without one it is the back key.
  };
  struct Experience {
    int tries = 0;
    double beyond = 0;  // How much that is new lay behind the move, when it was last made.
  };

  void Act();
  bool Interrupt();
  void Restart();
  std::vector<Move> Moves();
  const Move& Choose(const std::vector<Move>& moves);
  double Promise(const Move& move);
  void Learn(const std::vector<Move>& now_possible);
  void Remember(std::string action);

  void Look();
  void Observe();
  bool HasWayOn() const;
  void FollowBattle();
  void RequireWayOn();
  void CountRequests();
  std::string Trail() const;

  Session& session_;
  int failing_percent_;
  Random random_;
  std::map<std::string, Experience> experience_;
  std::map<std::string, int> actions_on_;
  std::string last_move_;
  std::string screen_;                              // The popup in front, or else the scene.
  std::vector<std::pair<Widget*, Vec2>> controls_;  // As of the last look; no frame has run since.
  std::deque<std::string> trail_;
  int actions_ = 0, actions_in_a_row_ = 0, held_answers_for_ = 0;

  std::optional<double> battle_began_;
  bool sees_battle_out_ = false, saw_result_ = false;
  int battles_ = 0, results_ = 0;
  std::set<const ClassInfo*> popups_;
  std::set<std::string> requests_;
  size_t requests_before_ = 0;
};

}  // namespace lk::playtest
