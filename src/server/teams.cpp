/*
 * Turns hero teams between the vector of ids that the code works with, the map of "Slot1", "Slot2"
 * and so on that requests and the player's data hold, and the lists in an opponent's answer.
 * FromSlots reads for both ReadTeam and LoadTeam, and ToSlots writes, all through PlaceKey.
 * ReadTeam checks levels and duplicates; LoadTeam does not check them again.
 */
#include "server/teams.h"

#include <set>

#include "base/lists.h"

namespace lk::server {
namespace {

std::string PlaceKey(size_t index) { return "Slot" + std::to_string(index + 1); }

// The team gets exactly `places` entries; keys past the last place are ignored.
Team FromSlots(TextMap slots, int places) {
  Team team;
  for (int i = 0; i < places; ++i) team.push_back(slots[PlaceKey(i)]);
  return team;
}

}  // namespace

Team ReadTeam(const Call& call, const TeamRules& rules) {
  Team team = FromSlots(call.Record<TextMap>("currentCharacterSlotInfo"), rules.places);
  std::set<std::string> seen;
  for (const std::string& hero_id : team) {
    // Skipped before the lookup and never put in `seen`, so two gaps do not count as one hero
    // standing twice.
    if (hero_id.empty() && rules.allow_gaps) continue;
    Require(call.player.Hero(hero_id).GrowthInfo.Level >= rules.min_level, "a hero's level is too low");
    Require(seen.insert(hero_id).second, "a hero stands in two places");
  }
  // `seen` holds filled places alone, so a team of nothing but gaps is refused here.
  Require(!seen.empty(), "the team is empty");
  return team;
}

Json ToSlots(const Team& team) {
  Json slots;
  for (size_t i = 0; i < team.size(); ++i) slots[PlaceKey(i)] = team[i];
  return slots;
}

void StoreTeam(Player& player, std::string_view key, const Team& team) { player.data.Set(key, ToSlots(team)); }

Team LoadTeam(const Player& player, std::string_view key, int places) {
  return FromSlots(player.data.Get<TextMap>(key), places);
}

bool IsFull(const Team& team) { return !Holds(team, ""); }

bool ShareAHero(const Team& one, const Team& other) {
  return std::find_first_of(one.begin(), one.end(), other.begin(), other.end()) != one.end();
}

Json TeamItems(const Player& player, const Team& team) {
  Json items = Json::Array();
  for (const std::string& hero_id : team) {
    const auto item = player.FindItem(hero_id);
    Require(item.has_value(), "the team is not full");
    items.Add(ToJsonValue(*item));
  }
  return items;
}

Json TeamSubStars(const Player& player, const Team& team) {
  Json sub_stars = Json::Array();
  for (const std::string& hero_id : team) sub_stars.Add(player.Hero(hero_id).GrowthInfo.SubStar);
  return sub_stars;
}

Json DescribeBuffs(const Player& player) {
  return {{"adventureGroupLevel", player.AdventureGroupLevel()}, {"templeData", player.Temples().ToJson()}};
}

// Both lists go in as JSON text, not as nested arrays. TeamItems runs first, so a gap is refused
// before any hero's sub-stars are looked up.
Json DescribeTeam(const Player& player, const Team& team) {
  Json answer = DescribeBuffs(player);
  answer["slotItemList"] = TeamItems(player, team).Dump();
  answer["subStars"] = TeamSubStars(player, team).Dump();
  return answer;
}

}  // namespace lk::server
