/*
 * Answers what a floor costs, yields and requires by its mode, passing the work to the balance
 * tables, the reward functions or the user's records. The floor holds no progress itself, so
 * questions about stars and access need the user.
 */
#include "core/balance/dungeon_floor.h"

#include "base/format.h"
#include "core/balance/balance_tables.h"
#include "core/balance/dungeon_rewards.h"

namespace lk {
namespace {

constexpr int kHardSurcharge = 5;

}  // namespace

std::string DungeonFloor::DungeonId() const { return Format("{0}_{1:D2}", IsSpecial ? "special" : "dungeon", Dungeon); }

std::string DungeonFloor::ProgressId() const {
  return IsSpecial ? std::to_string(Dungeon) : DungeonClearId(Dungeon, Floor);
}

int DungeonFloor::Stars(const UserModel& user) const {
  if (IsSpecial) return user.GetDungeonStarSpecial(Dungeon, Floor);
  return IsHard ? user.GetDungeonStarHard(Dungeon, Floor) : user.GetDungeonStarNormal(Dungeon, Floor);
}

bool DungeonFloor::IsUnlocked(const UserModel& user) const {
  // A floor with stars stays open even if the check below would refuse it.
  if (IsSpecial || Stars(user) > 0) return true;
  return IsHard ? user.CheckDungeonAvailHard(Dungeon, Floor) : user.CheckDungeonAvailNormal(Dungeon, Floor);
}

int DungeonFloor::FeathersPerPlay() const {
  return IsSpecial ? Balance().GetDungeonSpecialTicketRewardInfo(Dungeon).RT
                   : Balance().GetDungeonMainTicketRewardInfo(Dungeon).RT;
}

// At 6 feathers a play, 3 plays of a hard floor cost 18 + 5 = 23.
int DungeonFloor::FeatherCost(int plays) const { return plays * FeathersPerPlay() + (IsHard ? kHardSurcharge : 0); }

int DungeonFloor::Exp() const {
  if (IsSpecial) return 0;
  const auto& row = Balance().GetDungeonMainTicketRewardInfo(Dungeon);
  // A hard floor uses the experience of the normal floor it maps to, as HardFloorReward does for
  // gold.
  return row.ExpOfFloor(IsHard ? Floor * kNormalFloorsPerHardFloor : Floor);
}

DungeonRewardCacheModel DungeonFloor::Reward() const {
  if (IsSpecial) return SpecialFloorReward(Dungeon, Floor);
  return IsHard ? HardFloorReward(Dungeon, Floor) : NormalFloorReward(Dungeon, Floor);
}

}  // namespace lk
