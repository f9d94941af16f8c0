#pragma once

#include "server/guilds/guild.h"

// What the seeded accounts do in guilds, so that a world with one player in it is not an empty one.
namespace lk::server {

// The guild's rivals fight their war and raid battles of that day.
void PlayRivalsDay(World& world, Guild& guild, int day);
// One rival without a guild joins, or applies to, each guild that a player leads.
void SendRivalsKnocking(Guilds& guilds);
// A rival who leads a guild lets the player in, a minute after they applied.
void AnswerApplications(Guilds& guilds, Player& player);

}  // namespace lk::server
