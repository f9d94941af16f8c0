#pragma once

#include <gtest/gtest.h>

#include "core/balance/battle_ceiling.h"
#include "server/backend.h"
#include "server/teams.h"

namespace lk::server {

// A signed-in player: a Player handle that can also send requests.
class Client : public Player {
 public:
  Client(Backend& backend, World& world, const Json& login);

  // A server function's answer, whatever it is.
  Json Send(const std::string& function, const Json& arguments = {}) const;
  // The same, failing the test unless it is accepted.
  Json Ok(const std::string& function, const Json& arguments = {}) const;
  // Whether it is refused. A refusal that changes anything fails the test.
  bool Refused(const std::string& function, const Json& arguments = {}) const;
  // The "reasonOfError" of a refusal, else "".
  std::string Reason(const std::string& function, const Json& arguments = {}) const;
  // An operation's whole answer: {"data": ...} or {"error": ...}. With an id, a repeat is answered as the first was.
  Json Operation(const std::string& operation, const Json& body = {}, const std::string& request_id = "") const;

 private:
  Backend* backend_;
  std::string session_;
};

// An empty world in memory, on a simulated clock, with the new player `me`. A logged error fails the test.
class ServerTest : public testing::Test {
 protected:
  static constexpr int64_t kStart = 1'798'545'600;  // a Tuesday, 12:00 UTC

  explicit ServerTest(bool populate = false);
  ~ServerTest() override;

  Client LogIn(const std::string& device_id);
  Client NewPlayer();
  Client PreparedPlayer(Stage stage);
  void Wait(int64_t seconds);
  // Lets a battle that was just started run to the end of its time.
  void Fight() { Wait(kBattleSeconds); }

  // The text of "currentCharacterSlotInfo".
  static std::string Slots(const Team& team);
  // That of the four starting heroes.
  std::string Starters() const { return Slots(starters_); }

  Backend backend;
  World& world;

 private:
  World& Open();

  ScopedRules formulas_;
  int devices_ = 0;
  Team starters_;

 protected:
  Client me;
};

// The same with the rivals of two virtual servers and whatever else a new world is given.
class WorldTest : public ServerTest {
 protected:
  WorldTest() : ServerTest(true) {}
};

}  // namespace lk::server
