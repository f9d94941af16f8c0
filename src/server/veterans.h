#pragma once

#include "server/teams.h"

// For accounts that did not play for what they have: rivals and prepared playtest accounts.
namespace lk::server {

// A hero with the stars, rank, gear and skills that a player has usually given one by this level.
CharacterInstanceModel TypicalHero(const Rules& rules, const std::string& hero_id, int level);
// The temples and the adventure group that go with the player's level.
void GiveTypicalBuffs(Player& player);
// `count` of the given heroes, so that each four have someone in front where there are enough of those.
Team LineUp(const Rules& rules, Team hero_ids, int count);

}  // namespace lk::server
