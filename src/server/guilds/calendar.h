#pragma once

#include "server/guilds/guild.h"

// Nothing runs between requests, so the first request of a day plays the days that have passed.
namespace lk::server {

// Closes finished weeks, renews bosses and lets the rivals play.
void CatchUp(Guilds& guilds);
// Grants what the player's last contest week earned, once, and adds its "lastWeek" keys to the answer.
void PayLastWeek(Player& player, Json& answer);

}  // namespace lk::server
