/*
 * Plays real battles for the campaign tests, one after another, in a single simulation. Each mode
 * first fills the simulation's hand-off with its heroes and enemies; PlayFor then adds the
 * player's own bonuses and looks the finished set-up up among the outcomes already known. Only a
 * new set-up is really fought. Duel goes straight to Play, so it has no bonuses from a player and
 * is fought anew each time.
 */
#include "battlefield.h"

#include "battle/setup/battle_preferences.h"
#include "core/balance/tower_enemies.h"
#include "core/records/adventure_group.h"
#include "engine/device/preferences.h"

namespace lk::campaign {

Battlefield::Battlefield() { simulation_.frame_seconds = 1 / 30.f; }  // The game's own default rate.

void Battlefield::SetAutoSkills(bool is_on) {
  Preferences::SetInt(kAutoSkillKey, is_on);
  // The remembered outcomes were fought under the former setting, so none of them may answer for
  // the new one.
  known_.clear();
}

Outcome Battlefield::Dungeon(const server::Player& player, const Team& team, const DungeonFloor& floor) {
  if (floor.IsSpecial) {
    simulation_.HandOff().BuildDungeonSpecialBattle(HeroesOf(player, team), floor.Dungeon, floor.Floor);
  } else {
    simulation_.HandOff().BuildDungeonMainBattle(HeroesOf(player, team), floor.Dungeon, floor.Floor, floor.IsHard);
  }
  return PlayFor(player);
}

Outcome Battlefield::Tower(const server::Player& player, const Team& team, int floor) {
  // The floor must have a row in the monster table, as the result is used unchecked.
  const TowerMobInfoModel& row = *RowOfFloor(rules_.Title<TowerInfoModel>("balance_tower_json").MonsterTable, floor);
  simulation_.HandOff().BuildTowerBattle(HeroesOf(player, team), TowerEnemies(row), row.Buff, floor);
  return PlayFor(player);
}

Outcome Battlefield::Arena(const server::Player& player, const Team& team, const server::Player& rival) {
  const HeroList defenders = HeroesOf(rival, server::LoadTeam(rival, "character_slot_arena_defence"));
  simulation_.HandOff().BuildArenaBattle(HeroesOf(player, team), defenders, rival.AdventureGroupLevel(),
                                         rival.Temples());
  return PlayFor(player);
}

Outcome Battlefield::Raid(const server::Player& player, const Team& team, const std::string& boss_id, int hp,
                          int trait) {
  simulation_.HandOff().BuildGuildRaid(HeroesOf(player, team), boss_id, hp, hp, trait,
                                       rules_.Title<int>("guild_raid_boss_trait_power"));
  return PlayFor(player);
}

Outcome Battlefield::Duel(const HeroList& attackers, const HeroList& defenders) {
  simulation_.HandOff().BuildArenaBattle(InTeamOrder(attackers), InTeamOrder(defenders), 0, {});
  return Play();
}

Outcome Battlefield::PlayFor(const server::Player& player) {
  BattleModel& battle = simulation_.HandOff().BattleData;
  battle.AllyAdventureGroupBuffPower = AdventureGroupModel::BuffOfLevel(player.AdventureGroupLevel());
  battle.AllyTempleData = player.Temples();
  // Left in, experience would give a new key after every gain and the same battle would be fought
  // again.
  for (const HeroPtr& hero : battle.CharacterList.front()) hero->GrowthInfo.Exp = 0;  // It plays no part.

  // The key is the whole set-up as JSON, so everything that sways the battle has to be in place by
  // now, and it is taken before Play can change the heroes.
  const auto [entry, is_new] = known_.try_emplace(battle.ToJson());
  if (is_new) entry->second = Play();
  return entry->second;
}

Outcome Battlefield::Play() {
  const double start = Time().now;
  Outcome outcome{simulation_.Play()};
  outcome.seconds = Time().now - start;
  return outcome;
}

}  // namespace lk::campaign
