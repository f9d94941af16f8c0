#pragma once

#include "server/registry.h"

namespace lk::server {

// Carries a new player forward to a stage of the game, for playtests.
void PrepareAccount(Player& player, Stage stage);

}  // namespace lk::server
