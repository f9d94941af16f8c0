// Where the free player spends feathers.

#include "core/balance/mode_levels.h"
#include "free_player.h"

namespace lk::campaign {
namespace {

constexpr double kMenuSeconds = 12, kSweepSeconds = 4;
// Every defeat costs feathers, so only the strongest line-ups get a try.
constexpr size_t kLineUpsADay = 3;

// Turns an index from zero into a dungeon and a floor from one. With ten floors to a dungeon,
// index 23 is 3-4. Hard floors have a count, and so an index, of their own.
DungeonFloor NthFloor(int index, bool is_hard = false) {
  const int floors = is_hard ? kHardFloorCount : kNormalFloorCount;
  return {index / floors + 1, index % floors + 1, is_hard};
}

// The selected and the cleared floor are the same, so one set of arguments serves both the start
// and the end of a battle.
Json Arguments(const DungeonFloor& floor, const std::string& slots, bool is_sweep) {
  return {{"selectedDungeonIndex", floor.Dungeon},
          {"selectedFloorIndex", floor.Floor},
          {"clearedDungeonIndex", floor.Dungeon},
          {"clearedFloorIndex", floor.Floor},
          {"isHard", floor.IsHard},
          {"isSkip", is_sweep},
          {"playCount", 1},
          {"isUseBooster", true},
          {"currentCharacterSlotInfo", slots}};
}

std::string Function(const DungeonFloor& floor, const char* step) {
  return std::string(floor.IsSpecial ? "dungeonSpecial" : "dungeon") + step;
}

}  // namespace

std::optional<Outcome> FreePlayer::Fight(const DungeonFloor& floor, const Team& team) {
  Json arguments = Arguments(floor, server::ToSlots(team).Dump(), false);
  // An empty result means that no battle took place, which callers must tell from a defeat: it is
  // not counted as one.
  if (!account_.Try(Function(floor, "Start"), arguments)) return {};
  const Outcome outcome = battlefield_.Dungeon(account_.Player(), team, floor);
  arguments["isClear"] = outcome.didWin;
  arguments["star"] = outcome.Stars();
  Spend(outcome.seconds);  // The backend holds a result against the time since the start.
  account_.Do(Function(floor, "End"), arguments);
  Spend(kMenuSeconds);
  if (outcome.didWin) CountClear(floor);
  return outcome;
}

bool FreePlayer::Repeat(const DungeonFloor& floor) {
  const Json arguments = Arguments(floor, Slots(), true);
  // When the sweep is refused, the team fights instead. Fight counts its own win, so the
  // CountClear below is for sweeps alone.
  if (!account_.Try(Function(floor, "Start"), arguments)) return Fight(floor, team_).value_or(Outcome()).didWin;
  account_.Do(Function(floor, "EndSkipped"), arguments);
  Spend(kSweepSeconds);
  CountClear(floor);
  return true;
}

void FreePlayer::CountClear(const DungeonFloor& floor) {
  CountQuest(floor.IsNormal()     ? "quest_001"
             : floor.IsHard       ? "quest_002"
             : floor.Dungeon == 1 ? "quest_003"
                                  : "quest_004");
}

bool FreePlayer::Advance() {
  // Each win adds one clear, in order, so their number is the index of the next floor. The callers
  // stop once all dungeons have fallen, since the index would then lie past the last floor.
  const DungeonFloor floor = NthFloor(static_cast<int>(chronicle_.clears.size()));
  // The feathers are checked first because WorthTrying notes the attempt: asked without the means
  // to fight, it would use up a try that never came.
  if (account_.Amount(server::kFeather) < floor.FeatherCost(1) || !WorthTrying(floor.ToJson(), IsStuck())) return false;
  for (const Team& team : LineUps()) {
    const std::optional<Outcome> outcome = Fight(floor, team);
    if (!outcome) break;
    if (outcome->didWin) {
      // The defeats add up over all tries at this floor, even across days, and start again from
      // zero for the next.
      chronicle_.clears.push_back({floor, Now(), std::exchange(defeats_, 0), outcome->Stars(), outcome->seconds});
      if (floor.Floor == kNormalFloorCount) NoteDungeon();
      return true;
    }
    ++defeats_;
  }
  return false;
}

bool FreePlayer::IsStuck() const {
  // Before the first clear there is nothing to count from, so the player is not stuck then.
  return !chronicle_.clears.empty() && Now().days - chronicle_.clears.back().when.days >= 1;
}

std::vector<Team> FreePlayer::LineUps() {
  std::vector<Team> line_ups{team_};
  const int today = static_cast<int>(Now().days);
  // The day is noted only while stuck, so the first call of a stuck day gets the other line-ups
  // and later ones just the team. Zero is a good start for the noted day, as being stuck takes at
  // least one full day.
  if (!IsStuck() || std::exchange(day_of_line_ups_, today) == today) return line_ups;
  for (const std::string& reserve : reserves_) {
    for (size_t place = 1; place < team_.size(); ++place) {  // The front stays.
      line_ups.emplace_back(team_)[place] = reserve;
    }
  }
  // The sort leaves out the first entry, so the usual team is tried before any swap. Four heroes
  // and two reserves make six swaps, of which the two strongest stay.
  std::ranges::stable_sort(line_ups.begin() + 1, line_ups.end(), std::greater(),
                           [&](const Team& team) { return Power(team); });
  line_ups.resize(std::min(line_ups.size(), kLineUpsADay));
  return line_ups;
}

// The next new floor, and the day's tries on those that hold pieces of the team's heroes.
void FreePlayer::PlayHardFloors() {
  if (account_.Level() < ModeLevel::kHardDungeon) return;
  // This copy is not renewed in the loop, so a floor won below counts as won only from the next
  // call on.
  const UserModel clears = account_.Clears();
  for (int index = 0; index < kDungeonCount * kHardFloorCount && HasTime(); ++index) {
    const DungeonFloor floor = NthFloor(index, true);
    if (!floor.IsUnlocked(clears) || account_.Amount(server::kFeather) < floor.FeatherCost(1)) return;
    if (floor.Stars(clears) == 0) {
      if (WorthTrying(floor.ToJson())) Fight(floor, team_);
    } else if (WantsPieces(floor.Reward().rewardMemoryPiece)) {
      Repeat(floor);
    }
  }
}

// The day's tries go to the next floor when the last one was easy, and else to the best that has been won.
void FreePlayer::PlaySpecialFloors() {
  if (account_.Level() < ModeLevel::kSpecialDungeon) return;
  const UserModel clears = account_.Clears();
  for (int dungeon = 1; dungeon <= kSpecialDungeonCount; ++dungeon) {
    DungeonFloor best{dungeon, 0, false, true}, next{dungeon, 1, false, true};
    for (; next.Floor <= kSpecialFloorCount && next.Stars(clears) > 0; ++next.Floor) best = next;
    // With floors 1 to 3 won, best is 3 and next is 4, which is dared only if 3 has all its stars.
    // A best floor of 0 means that none was won, and once all are won there is no next.
    const bool dares = best.Floor == 0 || (next.Floor <= kSpecialFloorCount && best.Stars(clears) == kMaxFloorStars);
    if (dares && WorthTrying(next.ToJson())) {
      // WorthTrying has noted a try, but the floor could not be entered, so the note goes and the
      // next call may ask again.
      if (!Fight(next, team_)) attempts_.erase(next.ToJson());
    } else {
      while (best.Floor > 0 && Repeat(best)) {
      }
    }
  }
}

// The floor that drops most of what the gear lacks; among equals the highest, which pays best. A floor that was won
// narrowly is played again for its third star once the team has grown.
bool FreePlayer::Farm() {
  const UserModel clears = account_.Clears();
  std::map<std::string, int> missing = MissingIngredients();
  std::vector<std::pair<int, int>> choices;
  for (int index = 0; index < std::ssize(chronicle_.clears); ++index) {
    const DungeonRewardCacheModel reward = NthFloor(index).Reward();
    // An ingredient that is not missing counts as zero. If 5 of one and 2 of the other are
    // lacking, a floor that drops both scores 7.
    choices.emplace_back(missing[reward.rewardIngredient1] + missing[reward.rewardIngredient2], index);
  }
  std::ranges::sort(choices, std::greater());

  for (const auto& [use, index] : choices) {
    const DungeonFloor floor = NthFloor(index);
    // No cheaper floor is looked for: false lets the session buy feathers or end.
    if (account_.Amount(server::kFeather) < floor.FeatherCost(1)) return false;
    // The prefix keeps tries for more stars apart from the tries that Advance notes for the same
    // floor.
    const std::string place = "again " + floor.ToJson();
    if (floor.Stars(clears) < kMaxFloorStars && !WorthTrying(place)) continue;
    // After a win the floor may be farmed again at the same power. After a loss the note stays,
    // and the floor waits until the team has grown.
    if (Repeat(floor)) attempts_.erase(place);
    return true;
  }
  return false;
}

}  // namespace lk::campaign
