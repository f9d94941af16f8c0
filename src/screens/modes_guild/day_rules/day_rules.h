#pragma once

#include "base/time_span.h"
#include "engine/scene/object.h"

namespace lk {

// The local time of day at which the backend's day turns, and the same as "hh:mm:ss".
TimeSpan DailyResetClock();
std::string DailyResetClockText();

// Before the guild battle phase, the guild contest is the guild arena.
bool IsGuildBattlePhase();
bool IsProtectorChoicePhase();

// A contest season ends as its reset day begins, at 00:00 UTC; on that day itself a whole week is ahead.
int64_t SecondsLeftInSeason();
// "left_season_time" with the days, hours or minutes of that.
std::string SeasonTimeLeftText();

// The last minutes of the UTC day in which a start needs no warning; a champion series takes longer.
inline constexpr int kLastSafeMinute = 1437, kLastSafeChampionMinute = 1434;
// Runs the action, after a warning when the day is about to turn.
void GuardResetSoon(Action action, int lastSafeMinute = kLastSafeMinute);

}  // namespace lk
