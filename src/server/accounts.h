#pragma once

#include "server/call.h"

namespace lk::server {

// Signs in with an identity, ends the account's earlier session, and answers with a new one and the player's data.
Json LogIn(World& world, const Arguments& arguments);
std::optional<Player> FindSession(World& world, std::string_view token);
Player FindOrCreateAccount(World& world, std::string_view kind, std::string_view key);

// Gives an account its starting heroes, teams and goods. False, and nothing changes, when it has had them.
bool SetUpNewPlayer(Player& player);

}  // namespace lk::server
