#pragma once

#include "core/records/player.h"

namespace lk {

inline constexpr int kTowerMinHeroLevel = 30;
inline constexpr int kMaxFloorStars = 3, kThreeStarGems = 30;
inline constexpr int kMaxSweeps = 25, kPlaysPerBoosterTicket = 10;

// One floor of one mode, with the rules on which the screens and the backend must agree.
struct DungeonFloor {
  int Dungeon = 1, Floor = 1;
  bool IsHard = false, IsSpecial = false;
  RECORD(DungeonFloor, Dungeon, Floor, IsHard, IsSpecial);
  bool operator==(const DungeonFloor&) const = default;

  bool IsNormal() const { return !IsHard && !IsSpecial; }
  int DungeonCount() const { return IsSpecial ? kSpecialDungeonCount : kDungeonCount; }
  int FloorCount() const { return IsSpecial ? kSpecialFloorCount : IsHard ? kHardFloorCount : kNormalFloorCount; }
  // "dungeon_03" or "special_01".
  std::string DungeonId() const;
  // Hard floors have daily tries of their own; the floors of a special dungeon share theirs.
  std::string ProgressId() const;

  int Stars(const UserModel& user) const;
  // By the floors cleared so far, whatever the account's level.
  bool IsUnlocked(const UserModel& user) const;

  int FeathersPerPlay() const;
  // A hard floor's surcharge is paid once, however many plays are swept.
  int FeatherCost(int plays) const;
  // For the account and for each hero of the team. A special floor pays its experience as potions instead.
  int Exp() const;
  DungeonRewardCacheModel Reward() const;
};

// The first row of a tower table for that floor, or null.
template <class Row>
const Row* RowOfFloor(const std::vector<Row>& table, int floor) {
  for (const Row& row : table) {
    if (row.Floor == floor) return &row;
  }
  return nullptr;
}

}  // namespace lk
