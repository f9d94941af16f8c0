/*
 * Runs the free player's days from the first launch on. Play moves the clock to each session, and
 * a session takes turns between errands, gear and floors until the time, the feathers or the
 * dungeons run out. Whatever takes playing time goes through Spend, which moves the clock and the
 * minutes played together; the waits between sessions move the clock alone. Now reads both, and
 * the chronicle is stamped with it.
 */
#include "free_player.h"

#include "base/clock.h"
#include "core/balance/mode_levels.h"

namespace lk::campaign {
namespace {

constexpr int kSessionHours[] = {0, 5, 12};  // after the hour of the first launch
constexpr int kFirstSessionMinutes = 60, kSessionMinutes = 30;
constexpr double kOpeningSeconds = 120, kErrandSeconds = 240;
// The tutorial ends, with its gift, after this many floors.
constexpr size_t kTutorialFloors = 2;
constexpr double kGrowthWorthATry = 1.015, kGrowthWorthATryWhenStuck = 1.004;

}  // namespace

FreePlayer::FreePlayer(Battlefield& battlefield, uint64_t seed)
    : battlefield_(battlefield),
      account_(seed),
      team_(server::LoadTeam(account_.Player(), "character_slot_dungeon")),
      start_(Clock::Now()) {}

const Chronicle& FreePlayer::Play(int days) {
  Spend(kOpeningSeconds);
  while (chronicle_.clears.size() < kTutorialFloors && Advance()) {
  }
  account_.Do("oneTimeReward", {{"id", "tutorial_gem"}});

  for (int day = 0; day < days; ++day) {
    for (const int hour : kSessionHours) {
      if (chronicle_.dungeons.size() == kDungeonCount) return chronicle_;
      // Day 1 and hour 5 is 29 hours after the start. If the last session ran past the next one's
      // hour, the difference is negative, and zero keeps the clock from going back.
      Clock::Advance(std::max(0.0, start_ + day * kSecondsPerDay + hour * kSecondsPerHour - Clock::Now()));
      PlaySession(day == 0 && hour == 0 ? kFirstSessionMinutes : kSessionMinutes);
    }
  }
  return chronicle_;
}

void FreePlayer::PlaySession(int minutes) {
  session_end_ = Clock::Now() + minutes * kSecondsPerMinute;
  account_.LogIn();
  double next_errands = 0;
  do {
    if (Clock::Now() >= next_errands) {
      RunErrands();
      next_errands = Clock::Now() + kErrandSeconds;
    }
    RaiseGear();
    // In a do loop this jumps to the condition, so the time is still checked after a new floor.
    if (Advance()) continue;
    PlayHardFloors();
    if (!Farm() && !BuyFeathers()) break;
  } while (HasTime() && chronicle_.dungeons.size() < kDungeonCount);
  RunErrands();
}

void FreePlayer::RunErrands() {
  CollectGifts();
  Grow();
  PlaySpecialFloors();
  FightInArena();
  ClimbTower();
  ServeGuild();
}

void FreePlayer::CollectGifts() {
  account_.Do("featherRecharging");
  account_.Try("requestAttachedItemAll");
  account_.Try("requestDailyReward", {{"isMemoryPieceFull", false}});
  account_.Try("requestAttendanceEventReward");
  account_.Try("requestDailyQuestRewardAll");
  if (account_.Level() >= ModeLevel::kSupplyBox) {
    account_.Try("requestSupplyBox", {{"isAds", false}, {"isGold", false}, {"isFeather", true}});
  }
}

void FreePlayer::Spend(double seconds) {
  Clock::Advance(seconds);
  seconds_played_ += seconds;
  // Levels gained at once share a moment: from 3 to 5, this notes 5 and 4 and stops at 3, which is
  // known. Level 1 is never noted.
  for (int level = account_.Level(); level > 1 && chronicle_.levels.emplace(level, Now()).second;) --level;
}

bool FreePlayer::HasTime() const { return Clock::Now() < session_end_; }

Chronicle::Moment FreePlayer::Now() const {
  return {(Clock::Now() - start_) / kSecondsPerDay, seconds_played_ / kSecondsPerMinute};
}

void FreePlayer::NoteDungeon() {
  const server::Player& player = account_.Player();
  chronicle_.dungeons.push_back({
      .when = Now(),
      .level = player.Level(),
      .heroes = static_cast<int>(player.Heroes().size()),
      .gold = player.Amount(server::kGold),
      .tower_floor = account_.TowerFloor(),
      .arena_place = player.ServerBoard("arena_default").Position(player.Id()) + 1,
      .hard_floors = static_cast<int>(account_.Clears().DungeonHardClearInfo.ClearInfoList.size()),
      .raid_damage = raid_damage_,
      .team = HeroesOf(player, team_),
  });
}

void FreePlayer::CountQuest(const char* quest_id, int times) {
  account_.Try("updateDailyQuestProgress", {{"questId", quest_id}, {"addedValue", times}});
}

int FreePlayer::Power(const Team& team) const {
  std::vector<CharacterInstanceModel> heroes;
  for (const std::string& id : team) heroes.push_back(account_.Player().Hero(id));
  return account_.Player().PowerOf(heroes);
}

bool FreePlayer::WorthTrying(const std::string& place, bool is_eager) {
  const int power = Power(team_);
  const int day = static_cast<int>(Now().days);
  Attempt& last = attempts_[place];
  const double step = is_eager ? kGrowthWorthATryWhenStuck : kGrowthWorthATry;
  // After a try at power 1000, the same day asks for more than 1015, or more than 1004 from the
  // eager, and a later day for anything above 1000. A new place starts from power 0.
  if (power <= last.power * (day > last.day ? 1 : step)) return false;
  // A refusal leaves the old mark, so small gains add up until they make a step.
  last = {power, day};
  return true;
}

}  // namespace lk::campaign
