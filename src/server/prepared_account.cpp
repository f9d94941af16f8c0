/*
 * Brings an account to a chosen stage by writing fixed amounts of progress into it. PrepareAccount
 * picks one Progress row and hands it to the helpers for clears, heroes and goods, then runs the
 * registered hooks. Clears and pieces are added to what is there, while goods are only raised to
 * their target, so a second run would add the first two again.
 */
#include "server/prepared_account.h"

#include <set>

#include "base/format.h"
#include "core/balance/dungeon_floor.h"
#include "server/veterans.h"

namespace lk::server {
namespace {

// kMid and kLate fill this by position, so the fields and both rows must change together.
struct Progress {
  const char* name;
  int level;
  int hero_level;  // below the account's, so that every upgrade is still open
  size_t heroes;
  int summon_level;
  int normal_floors, hard_floors, special_floors, tower_floors;
  int gold, gems, feathers;
  int stock;  // of each token, ingredient, potion and ticket
  int pieces;
};

constexpr Progress kMid{"Wayfarer", 30, 27, 12, 3, 45, 6, 3, 10, 300'000, 5'000, 110, 40, 25};
// SIZE_MAX gives every hero in the catalog, since GiveHeroes caps it at their number.
constexpr Progress kLate{"Beaconkeeper", 65, 60, SIZE_MAX, 9, 125, 24, 9, 60, 20'000'000, 100'000, 600, 3'000, 130};

constexpr int kTutorialDone = 6;
constexpr int kSpecialDungeons = 2;
constexpr int kNormalFloors = 15, kHardFloors = 3, kSpecialFloors = 10;

void AddClears(Player& player, std::string_view key, int floors_each, int first, int count) {
  player.data.Edit<Json>(key, [&](Json& clears) {
    for (int i = first; i < first + count; ++i) {
      // Floors are counted from 0 across dungeons: with 15 to a dungeon, index 44 gives 44 / 15 +
      // 1 = 3 and 44 % 15 + 1 = 15, so "03_15".
      const std::string id = Format("{0:D2}_{1:D2}", i / floors_each + 1, i % floors_each + 1);
      clears["ClearInfoList"].Add({{"Id", id}, {"Star", 3}});
    }
  });
}

void GiveClears(Player& player, const Progress& progress) {
  AddClears(player, "dungeon_clear_normal", kNormalFloors, 0, progress.normal_floors);
  AddClears(player, "dungeon_clear_hard", kHardFloors, 0, progress.hard_floors);
  for (int dungeon = 0; dungeon < kSpecialDungeons; ++dungeon) {
    // The second dungeon starts at index 10, so 3 floors give "02_01" to "02_03". More than
    // kSpecialFloors would run into the next dungeon's ids.
    AddClears(player, "dungeon_clear_special", kSpecialFloors, dungeon * kSpecialFloors, progress.special_floors);
  }
  player.data.Set("tower_floor_progress", progress.tower_floors);
}

void GiveHeroes(Player& player, const Progress& progress) {
  const Rules& rules = player.GetWorld().rules;
  Team hero_ids = rules.HeroIds();
  // Done before the list is cut, so that heroes the player does not get have pieces too.
  for (const std::string& id : hero_ids) player.Grant(Pieces(id), progress.pieces);
  // Without the cap, a larger count would append empty ids.
  hero_ids.resize(std::min(hero_ids.size(), progress.heroes));
  for (const std::string& id : hero_ids) player.SaveHero(TypicalHero(rules, id, progress.hero_level));

  const Team team = LoadTeam(player, "character_slot_dungeon");
  StoreTeam(player, "character_slot_arena_defence", team);
  if (progress.hero_level >= kTowerMinHeroLevel) StoreTeam(player, "character_slot_tower", team);
  // Drawn from the shortened list, which holds only heroes saved above.
  StoreTeam(player, "character_slot_champion_arena", LineUp(rules, hero_ids, kChampionTeamSize));
}

std::set<std::string> AllIngredients(const Rules& rules) {
  const Json sheet = rules.Title<Json>("balance_growth_json");
  std::set<std::string> ids;
  for (const Json& gear : sheet["GearIngredientInfo"]) {
    for (const Json& upgrade : sheet["UpgradeInfo"]) {
      for (const std::string n : {"1", "2", "3"}) {
        // A slot whose C is 0 adds nothing. Otherwise an I1 of "ore" with a T1 of 2 gives
        // "ingredient_ore_02", and the set drops repeats.
        if (upgrade["C" + n].AsInt() == 0) continue;
        ids.insert(Format("ingredient_{0}_{1:D2}", gear["I" + n].AsString(), upgrade["T" + n].AsInt()));
      }
    }
  }
  return ids;
}

void GiveGoods(Player& player, const Progress& progress) {
  const Rules& rules = player.GetWorld().rules;
  // Never takes anything away: with 100 held and a target of 40, max(0, -60) grants 0.
  const auto top_up = [&](std::string_view goods, int amount) {
    player.Grant(goods, std::max(0, amount - player.Amount(goods)));
  };
  top_up(kGold, progress.gold);
  top_up(kGem, progress.gems);
  top_up(kFeather, progress.feathers);
  for (const auto token : {kArenaToken, kGachaToken, kGuildToken, kTradeToken}) top_up(token, progress.stock * 5);
  for (const char* potion : {"exp_potion_small", "exp_potion_normal", "exp_potion_big"}) top_up(potion, progress.stock);
  for (const std::string& ingredient : AllIngredients(rules)) top_up(ingredient, progress.stock);
  top_up(kSkipTicket, progress.stock);
  top_up(kGachaTicket, 2);
  top_up(kBoosterTicket, 2);
}

}  // namespace

void PrepareAccount(Player& player, Stage stage) {
  const Progress& progress = stage == Stage::Mid ? kMid : kLate;
  player.SetName(progress.name);
  player.SetLevel(progress.level);
  player.writable.Set("tutorial_progress", kTutorialDone);
  player.data.Set("gacha_level", progress.summon_level);
  GiveTypicalBuffs(player);
  GiveClears(player, progress);
  GiveHeroes(player, progress);
  GiveGoods(player, progress);
  for (const auto& [name, hook] : Registry::Instance().prepare_account) hook(player.GetWorld(), player, stage);
}

}  // namespace lk::server
