#pragma once

#include "core/balance/dungeon_floor.h"
#include "server/backend.h"
#include "server/teams.h"

namespace lk::campaign {

using server::Team;

// One player alone with the rivals of a new world. It reads the account directly, but changes it only by requests.
class Account {
 public:
  // Without a stage, the player is new. The clock must be simulated already.
  Account(uint64_t seed, std::optional<server::Stage> stage = {});

  void LogIn();
  // A server function's answer, or nothing when it is refused. A fault of the backend throws.
  std::optional<Json> Try(const std::string& function, const Json& arguments = {});
  // The same, but a refusal throws too.
  Json Do(const std::string& function, const Json& arguments = {});
  bool TryToBuy(const std::string& item_id, std::string_view currency);

  const server::Player& Player() const { return *player_; }
  server::World& World() const { return *world_; }
  const server::Rules& Rules() const { return world_->rules; }
  int Level() const { return player_->Level(); }
  int Amount(std::string_view goods) const { return player_->Amount(goods); }
  UserModel Clears() const;
  int TowerFloor() const { return player_->data.Get("tower_floor_progress", 0); }

 private:
  Json Send(const std::string& operation, const Json& body);

  server::Backend backend_;
  server::World* world_ = nullptr;
  std::optional<server::Player> player_;
  std::string session_;
};

// The heroes as they take the field.
HeroList HeroesOf(const server::Player& player, const Team& team);

}  // namespace lk::campaign
