#pragma once

#include "core/records/team.h"
#include "server/call.h"

namespace lk::server {

// Hero ids by place, "" for an empty one: four, or twelve in the champion arena.
using Team = std::vector<std::string>;

inline constexpr int kChampionTeamSize = kChampionTeamCount * kTeamSize;

struct TeamRules {
  int places = kTeamSize;
  bool allow_gaps = false;  // At least one place is filled even then.
  int min_level = 1;
};

// The argument "currentCharacterSlotInfo". Refuses unless it holds different heroes of the caller. Sub-stars need not
// be read: the backend knows them.
Team ReadTeam(const Call& call, const TeamRules& rules = {});
// Under a "character_slot_" key of the player's data. A team that was never stored is empty.
void StoreTeam(Player& player, std::string_view key, const Team& team);
Team LoadTeam(const Player& player, std::string_view key, int places = kTeamSize);
// {"Slot1": ..., "Slot2": ...}
Json ToSlots(const Team& team);
bool IsFull(const Team& team);
bool ShareAHero(const Team& one, const Team& other);

// The inventory items and the sub-stars of a full team, as lists.
Json TeamItems(const Player& player, const Team& team);
Json TeamSubStars(const Player& player, const Team& team);
// What every opponent's answer holds: "adventureGroupLevel" and "templeData".
Json DescribeBuffs(const Player& player);
// The same with "slotItemList" and "subStars". Refuses unless the team is full.
Json DescribeTeam(const Player& player, const Team& team);

}  // namespace lk::server
