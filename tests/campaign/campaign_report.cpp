/*
 * Plays one free player's campaign, prints how it went and holds it against the goals for pacing.
 * ReportCampaign first measures how far the starting team gets with no upgrades, with and without
 * skills, and then lets a FreePlayer play the given days on the same battlefield. The tables and
 * the goals both read the chronicle that this leaves behind. The printing judges nothing: only the
 * expectations at the end reach the verdict.
 */
#include <cstdio>

#include "base/format.h"
#include "core/balance/hero_growth.h"
#include "core/balance/mode_levels.h"
#include "free_player.h"
#include "reports.h"

namespace lk::campaign {
namespace {

constexpr int kFloorsWonAtOnce = 4, kFloorsWonWithoutSkills = 3;
constexpr double kTenDrawMinutes = 15, kLongestStallDays = 4;
constexpr int kEarliestLastDay = 21, kLatestLastDay = 60;

// Days are counted from 1 here, so 0.9 days after the launch is day 1 and 1.0 is day 2.
int DayOf(const Chronicle::Moment& moment) { return static_cast<int>(moment.days) + 1; }

std::string Describe(const server::Rules& rules, const HeroList& team) {
  std::string text;
  for (const HeroPtr& hero : team) {
    text += Format(" {0} {1}*R{2}", rules.Item(hero->CharacterId).DisplayName, hero->CharacterStar(),
                   hero->CharacterRank());
  }
  return text;
}

void PrintDungeons(const server::Rules& rules, const Chronicle& chronicle) {
  std::puts("  dungeon  day  hours  level  defeats  heroes     gold  hard  tower  arena     raid  team");
  // The index counts from zero until the printf raises it, hence the + 1 when the clears are
  // matched to their dungeon.
  for (int index = 0; const Chronicle::Standing& then : chronicle.dungeons) {
    int defeats = 0;
    for (const Chronicle::Clear& clear : chronicle.clears)
      defeats += clear.floor.Dungeon == index + 1 ? clear.defeats : 0;
    std::printf("  %7d %4d %6.1f %6d %8d %7d %8d %5d %6d %6d %8d %s\n", ++index, DayOf(then.when),
                then.when.minutes_played / 60, then.level, defeats, then.heroes, then.gold, then.hard_floors,
                then.tower_floor, then.arena_place, then.raid_damage, Describe(rules, then.team).c_str());
  }
}

void PrintFloors(const Chronicle& chronicle) {
  for (const Chronicle::Clear& clear : chronicle.clears) {
    std::printf("  %d-%-2d day %5.2f, minute %4.0f: %d defeats, %d stars in %.0f s\n", clear.floor.Dungeon,
                clear.floor.Floor, clear.when.days + 1, clear.when.minutes_played, clear.defeats, clear.stars,
                clear.battle_seconds);
  }
}

void PrintOpenings(const Chronicle& chronicle) {
  // Minute 0 means that there was no ten-draw.
  std::printf("  ten-draw at minute %.0f", chronicle.ten_draw.value_or(Chronicle::Moment()).minutes_played);
  for (const auto& [mode, level] : {std::pair{"hard floors", ModeLevel::kHardDungeon},
                                    {"arena", ModeLevel::kArena},
                                    {"guild", ModeLevel::kGuild},
                                    {"mine", ModeLevel::kMine},
                                    {"tower", ModeLevel::kTower},
                                    {"champions", ModeLevel::kChampionArena}}) {
    const auto reached = chronicle.levels.find(level);
    // The first level that was not reached ends the line, so the modes have to be listed from the
    // lowest level to the highest.
    if (reached == chronicle.levels.end()) break;
    const Chronicle::Moment& when = reached->second;
    DayOf(when) == 1 ? std::printf(", %s %.0f", mode, when.minutes_played)
                     : std::printf(", %s day %d", mode, DayOf(when));
  }
  std::puts("");
}

// The longest wait for a new floor in days, and how many floors had fallen before it.
std::pair<double, int> LongestStall(const Chronicle& chronicle, int days) {
  // The leading zero makes the wait for the very first floor count. While dungeons remain, the end
  // of the run closes the last wait: clears at 0.1 and 2.5 days in a run of 10 give waits of 0.1,
  // 2.4 and 7.5, and the result is 7.5 days after 2 floors.
  std::vector<double> times{0};
  for (const Chronicle::Clear& clear : chronicle.clears) times.push_back(clear.when.days);
  if (chronicle.dungeons.size() < kDungeonCount) times.push_back(days);
  std::pair<double, int> longest;
  // Pairs compare by the wait first and then by the index, so of two equal waits the later one is
  // reported.
  for (int i = 0; i + 1 < std::ssize(times); ++i) longest = std::max(longest, {times[i + 1] - times[i], i});
  return longest;
}

// The floors that the first team wins when nothing but battles makes it grow.
int FloorsWithoutUpgrades(Battlefield& battlefield, bool uses_skills) {
  battlefield.SetAutoSkills(uses_skills);
  // This account has its own fixed seed, so the campaign's account is untouched. Experience is
  // saved to the local player, and HeroesOf reads the grown heroes from there for the next floor.
  Account account(0);
  server::Player player = account.Player();
  const Team team = server::LoadTeam(player, "character_slot_dungeon");
  DungeonFloor floor;
  for (; floor.Floor <= kNormalFloorCount && battlefield.Dungeon(player, team, floor).didWin; ++floor.Floor) {
    player.AddExp(floor.Exp());
    for (const HeroPtr& hero : HeroesOf(player, team)) {
      AddHeroExp(hero->GrowthInfo, floor.Exp(), player.Level());
      player.SaveHero(*hero);
    }
  }
  // The campaign goes on to use the same battlefield and needs its skills back.
  battlefield.SetAutoSkills(true);
  // The loop stops on the first lost floor or one past the last. A loss on floor 5 gives 4, which
  // just meets kFloorsWonAtOnce.
  return floor.Floor - 1;
}

}  // namespace

void ReportCampaign(Battlefield& battlefield, uint64_t seed, int days, bool shows_floors, Verdict& verdict) {
  const int unaided = FloorsWithoutUpgrades(battlefield, true), idle = FloorsWithoutUpgrades(battlefield, false);
  const Chronicle chronicle = FreePlayer(battlefield, seed).Play(days);
  const auto [stall, floors_before] = LongestStall(chronicle, days);

  std::puts(Format("A free player, seed {0}", seed).c_str());
  if (shows_floors) PrintFloors(chronicle);
  PrintDungeons(battlefield.Rules(), chronicle);
  PrintOpenings(chronicle);
  // The number of floors won before the stall is also the index of the floor that was waited for,
  // so 0 is printed as 1-1.
  std::printf("  %zu floors won, %d of them need no upgrade and %d no skill; longest stall %.1f days, before %d-%d\n",
              chronicle.clears.size(), unaided, idle, stall, floors_before / kNormalFloorCount + 1,
              floors_before % kNormalFloorCount + 1);

  // A dungeon that has not fallen gives false, whatever the day. The size is checked first because
  // the standings hold fallen dungeons only.
  const auto fell_by = [&](size_t dungeon, int day) {
    return chronicle.dungeons.size() >= dungeon && DayOf(chronicle.dungeons[dungeon - 1].when) <= day;
  };
  const auto expect = [&](bool holds, const char* goal) { verdict.Expect(holds, Format("seed {0}: {1}", seed, goal)); };
  expect(unaided >= kFloorsWonAtOnce, "the first floors are won at once");
  expect(idle >= kFloorsWonWithoutSkills, "the very first floors are won without a skill");
  expect(unaided < kNormalFloorCount, "dungeon 1 gives a reason to upgrade");
  expect(fell_by(1, 1), "dungeon 1 falls on the first day");
  expect(chronicle.ten_draw && chronicle.ten_draw->minutes_played <= kTenDrawMinutes, "an early ten-draw");
  expect(chronicle.levels.contains(ModeLevel::kArena) && DayOf(chronicle.levels.at(ModeLevel::kArena)) == 1,
         "the arena opens on the first day");
  expect(stall <= kLongestStallDays, "no floor is a wall");
  // A last dungeon that never falls passes here; one that falls on day 20 fails, and day 21 is the
  // earliest that will do.
  expect(!fell_by(kDungeonCount, kEarliestLastDay - 1), "the dungeons last for weeks");
  // A run of fewer than 60 days cannot tell, so it passes.
  expect(days < kLatestLastDay || fell_by(kDungeonCount, kLatestLastDay), "the last dungeon falls within two months");
}

}  // namespace lk::campaign
