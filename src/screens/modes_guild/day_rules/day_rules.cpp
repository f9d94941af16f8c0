/*
 * Works out daily reset and season times from the UTC clock, and warns before starts close to the
 * reset.
 */
#include "screens/modes_guild/day_rules/day_rules.h"

#include "lobby/flow.h"

namespace lk {

TimeSpan DailyResetClock() {
  // Adding a day keeps offsets west of UTC positive: -5 hours gives 19:00, +9 gives 09:00.
  return TimeSpan::FromSeconds((Clock::UtcOffsetSeconds() + kSecondsPerDay) % kSecondsPerDay);
}

std::string DailyResetClockText() { return ClockText(DailyResetClock().WholeSeconds()); }

bool IsGuildBattlePhase() { return Clock::DayNumber() >= Gateway().Setting.guildBattleStartDayTimestamp; }

bool IsProtectorChoicePhase() { return Clock::DayNumber() >= Gateway().Setting.guildBattleSelectionStartDayTimestamp; }

int64_t SecondsLeftInSeason() {
  // With reset day 1 and today 3, (1 - 3 + 7) % 7 leaves 5 days.
  const int days = (Gateway().Setting.ChampionArenaResetDay - Clock::UtcNow().DayOfWeek + kDaysPerWeek) % kDaysPerWeek;
  const int64_t end = (Clock::NowSeconds() / kSecondsPerDay + (days == 0 ? kDaysPerWeek : days)) * kSecondsPerDay;
  return static_cast<int64_t>(static_cast<double>(end) - Clock::Now());
}

std::string SeasonTimeLeftText() {
  return UiText("left_season_time", TimeLeftText(SecondsLeftInSeason(), "time.end_soon"));
}

void GuardResetSoon(Action action, int lastSafeMinute) {
  const DateTime now = Clock::UtcNow();
  // The limit itself still passes: with 1437, 23:57 runs at once and 23:58 asks first.
  if (now.Hour * 60 + now.Minute <= lastSafeMinute) return action();
  Lobby().Confirm("message_daily_limit_reset_soon", std::move(action));
}

}  // namespace lk
