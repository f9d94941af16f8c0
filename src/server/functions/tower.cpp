/*
 * Lets a player climb the tower one floor at a time. `towerStart` stores the team and opens a
 * battle that remembers the floor, and `towerEnd` closes it, checks a reported win against what
 * that team could do, and pays. Progress moves only on a win.
 */
#include "core/balance/dungeon_floor.h"
#include "core/balance/tower_enemies.h"
#include "server/battle_bounds.h"

namespace lk::server {
namespace {

constexpr std::string_view kTopFloorKey = "tower_floor_progress";
constexpr const char* kTowerMode = "tower";

const TowerInfoModel& Tower(const Call& call) { return call.rules.Title<TowerInfoModel>("balance_tower_json"); }

int64_t HealthOfFloor(const Call& call, int floor) {
  const TowerMobInfoModel* row = RowOfFloor(Tower(call).MonsterTable, floor);
  Require(row, "the floor has no rows");
  std::vector<CharacterInstanceModel> holders;
  for (const HeroPtr& enemy : TowerEnemies(*row)) holders.push_back(*enemy);
  return BattleCeiling::Health(holders, row->Buff, 0, {});
}

}  // namespace

SERVER_FUNCTION(towerStart) {
  const int floor = call.Int("floor", 1, Tower(call).MaxFloor);
  // Only the floor after the last one won may be played: with progress 7, floor 8 passes and floor
  // 7 is refused.
  RequireOrTell(floor == call.player.data.Get(kTopFloorKey, 0) + 1, "locked");
  Require(RowOfFloor(Tower(call).MonsterTable, floor) && RowOfFloor(Tower(call).RewardTable, floor),
          "the floor has no rows");
  StoreTeam(call.player, "character_slot_tower", ReadTeam(call, {.min_level = kTowerMinHeroLevel}));
  call.player.OpenBattle(kTowerMode, floor);
  return {};
}

SERVER_FUNCTION(towerEnd) {
  // The floor comes from the opened battle and not from this call. Closing comes before the win is
  // looked at, so a loss ends the battle too.
  const int floor = call.player.CloseBattle<int>(kTowerMode);
  if (!call.Bool("isWin")) return {};
  BattleBounds(call.player, LoadTeam(call.player, "character_slot_tower"), kTowerMode, kTowerBattleSeconds)
      .RequireWinOver(HealthOfFloor(call, floor));
  const TowerRewardInfoModel* reward = RowOfFloor(Tower(call).RewardTable, floor);
  Require(reward, "the floor has no reward");
  call.player.data.Set(kTopFloorKey, floor);
  call.player.Grant(kGem, reward->Gem);
  call.player.Grant(kGold, reward->Gold);
  return {{"rewardGem", reward->Gem}, {"rewardGold", reward->Gold}};
}

}  // namespace lk::server
