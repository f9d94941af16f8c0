/*
 * Fills each virtual server's boards with made-up accounts, one for each step of the ladder in the
 * rules. SeedServer makes the account, and Equip gives it level, buffs, heroes and teams and
 * returns the power, which goes on a board beside the randomly spread ratings. SeedRivals then
 * equips one more account under a fixed id, which is put on no board or rivals list here.
 */
#include "server/rivals.h"

#include <algorithm>

#include "core/records/placeholder_player.h"
#include "server/veterans.h"

namespace lk::server {
namespace {

struct RivalRules {
  struct Step {
    int Level = 1;
    int Heroes = kTeamSize;
    int ArenaRating = 0;
    int ChampionRating = 0;  // 0 for a rival who is not in the champion arena
    RECORD(Step, Level, Heroes, ArenaRating, ChampionRating);
  };

  std::vector<Step> Ladder;                     // one rival each, weakest first
  std::vector<std::vector<std::string>> Names;  // by VirtualServerType
  Step Placeholder;
  RECORD(RivalRules, Ladder, Names, Placeholder);
};

constexpr int kLevelSpread = 3;
constexpr int kRatingSpread = 6;
constexpr int kLevelsPerRarity = 8;

// Beginners have had few summons, so their heroes are mostly common ones.
Team DrawHeroes(World& world, const RivalRules::Step& step) {
  Team heroes = world.random.Shuffled(world.rules.HeroIds());
  // The order stays random within each part. At level 20 the bound is 1 + 20 / 8 = 3, so heroes
  // with an SS up to 3 come before the rarer ones.
  std::stable_partition(heroes.begin(), heroes.end(), [&](const std::string& id) {
    return world.rules.Balance().GetCharacterGrowth(id)->SS <= 1 + step.Level / kLevelsPerRarity;
  });
  return LineUp(world.rules, heroes, std::min<int>(step.Heroes, heroes.size()));
}

// Returns the rival's total power.
int Equip(Player& rival, const RivalRules::Step& step) {
  World& world = rival.GetWorld();
  rival.SetLevel(step.Level);
  GiveTypicalBuffs(rival);

  const Team hero_ids = DrawHeroes(world, step);
  std::vector<CharacterInstanceModel> heroes;
  for (const std::string& id : hero_ids) {
    // SaveHero takes a copy, so the model stays in the list for PowerOf.
    rival.SaveHero(heroes.emplace_back(TypicalHero(world.rules, id, step.Level - world.random.Range(0, kLevelSpread))));
  }
  // `count` must not exceed the heroes drawn, or the range would run past their end.
  const auto first = [&](int count) { return Team(hero_ids.begin(), hero_ids.begin() + count); };
  StoreTeam(rival, "character_slot_arena_defence", first(kTeamSize));
  if (step.ChampionRating > 0) StoreTeam(rival, "character_slot_champion_arena_defence", first(kChampionTeamSize));
  return rival.PowerOf(heroes);
}

void SeedServer(World& world, const std::string& server_id, std::vector<std::string> names) {
  const auto& ladder = world.rules.Server<RivalRules>("rivals").Ladder;
  names = world.random.Shuffled(std::move(names));
  const auto rating = [&](int base) { return base + world.random.Range(0, kRatingSpread); };

  std::vector<std::string> ids;
  for (const RivalRules::Step& step : ladder) {
    Player rival = world.CreatePlayer(true);
    rival.SetServerId(server_id);
    // ids.size() is the index of the step, and names repeat when they run out: with 10 names,
    // index 12 takes names[2]. The list must not be empty.
    rival.SetName(names.at(ids.size() % names.size()));
    world.GetBoard("power_player_total", server_id).Set(rival.Id(), Equip(rival, step));
    world.GetBoard("arena_default", server_id).Set(rival.Id(), rating(step.ArenaRating));
    // One board for all servers, unlike the two above.
    if (step.ChampionRating > 0) world.GetBoard("arena_champion").Set(rival.Id(), rating(step.ChampionRating));
    ids.push_back(rival.Id());
  }
  world.Shared("rivals").Set(server_id, ids);
}

}  // namespace

void SeedRivals(World& world) {
  const auto& rules = world.rules.Server<RivalRules>("rivals");
  const auto& regions = world.rules.Setting().VirtualServerTypeList;
  const std::vector<std::string> server_ids = world.rules.ServerIds();
  for (size_t i = 0; i < server_ids.size(); ++i) {
    // A server beyond the end of the region list takes the names of type 0.
    SeedServer(world, server_ids[i], rules.Names.at(i < regions.size() ? static_cast<size_t>(regions[i]) : 0));
  }

  Player placeholder = world.CreatePlayer(true, std::string(kPlaceholderPlayerId));
  placeholder.SetName("Default");
  Equip(placeholder, rules.Placeholder);
}

}  // namespace lk::server
