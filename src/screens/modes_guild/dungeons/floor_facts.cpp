/*
 * Answers the dungeon screens' questions about one floor by joining its numbers with the backend's
 * cached lists, the wave tables and the device's preferences. Nothing is kept here between calls,
 * so an answer is as fresh as the cache it was read from. The one thing written is the recent
 * dungeon, stored under a key for each mode and read back when a map needs a place to start.
 */
#include "screens/modes_guild/dungeons/floor_facts.h"

#include "backend/server_network_manager.h"
#include "base/log.h"
#include "battle/setup/battle_model.h"
#include "core/managers/texts.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

constexpr int kDefaultHardTries = 3, kDefaultSpecialTries = 2;

const char* RecentKey(bool isHard) { return isHard ? "recent_hard_dungeon" : "recent_normal_dungeon"; }

// Carries over just the four values that tell which floor it is; SceneryOf needs no more to get
// the converted id.
BattleModel BattleOf(const DungeonFloor& floor) {
  BattleModel battle;
  battle.DungeonIndex = floor.Dungeon;
  battle.FloorIndex = floor.Floor;
  battle.IsHard = floor.IsHard;
  battle.IsSpecial = floor.IsSpecial;
  return battle;
}

}  // namespace

DailyTries TriesOf(const DungeonFloor& floor) {
  const auto& limits =
      (floor.IsSpecial ? Gateway().DungeonSpecialDailyLimitAndUseList : Gateway().DungeonHardDailyLimitAndUseList)
          .DailyLimitAndUseCountList;
  const std::string id = floor.ProgressId();
  for (const DailyLimitAndUseCountModel& limit : limits) {
    // An allowance lowered during the day leaves more used than allowed: none are left, not fewer than none.
    if (limit.ProgressId == id) return {limit.AllowedCount, std::max(limit.AllowedCount - limit.UsedCount, 0), true};
  }
  // An unlisted floor borrows the allowance of the first listed one, and the constants serve only
  // when the list is empty. isListed stays false, which ButtonsOf uses to treat these numbers as a
  // guess.
  const int allowed = !limits.empty()   ? limits.front().AllowedCount
                      : floor.IsSpecial ? kDefaultSpecialTries
                                        : kDefaultHardTries;
  return {allowed, allowed};
}

std::vector<HeroList> EnemiesOf(const DungeonFloor& floor) {
  try {
    // Only out_of_range becomes an empty result; other exceptions pass on to the caller.
    return DungeonWaves(floor);
  } catch (const std::out_of_range& error) {
    LogWarning(Format("No enemies to show on {0}, floor {1}: {2}", floor.DungeonId(), floor.Floor, error.what()));
    return {};
  }
}

std::string LastWaveMonster(const std::vector<HeroList>& waves, size_t place) {
  // The test for no waves must come first, since back() on an empty vector is undefined.
  return waves.empty() || place >= waves.back().size() ? "" : waves.back()[place]->CharacterId;
}

std::string SceneryOf(const DungeonFloor& floor) { return "Places/" + BattleOf(floor).ConvertedDungeonId(); }

std::string FloorTitle(const DungeonFloor& floor) {
  return Format("{0} - {1}", EntityText(floor.DungeonId()), floor.Floor);
}

int RecentDungeon(bool isHard) {
  // The stored number is clamped, so one outside 1 to kDungeonCount still gives a dungeon that
  // exists.
  const int recent = Preferences::GetInt(RecentKey(isHard), Gateway().User.GetHighestAvailDungeonIndex(isHard));
  return std::clamp(recent, 1, kDungeonCount);
}

void RememberDungeon(const DungeonFloor& floor) {
  // Special floors have no key of their own, and saving them would overwrite the recent dungeon of
  // another mode.
  if (!floor.IsSpecial) Preferences::SetInt(RecentKey(floor.IsHard), floor.Dungeon);
}

}  // namespace lk
