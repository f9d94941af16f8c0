/*
 * Checks the texts and decisions that hang on the UTC day: the reset clock, countdowns, guild
 * battle phases, the end of a season and the question asked before a start close to midnight.
 * Tests set or advance the simulated Clock, and server settings where a rule needs them, then
 * compare the result with the text or phase for that moment. The last test also opens the lobby,
 * since its answer comes through a popup.
 */
#include "screens/modes_guild/day_rules/day_rules.h"

#include "core/ui/ui_popup_alert.h"
#include "lobby/lobby_test.h"
#include "screens/common/texts.h"

namespace lk {
namespace {

using DayRulesTest = LobbyTest;

TEST_F(DayRulesTest, TheResetClockIsMidnightUtcInLocalTime) {
  // The first pair fixes the type for the bare braces after it. Offsets west of UTC wrap into the
  // day before: -210 minutes is 3:30 before midnight, so 20:30.
  for (const auto& [minutes, clock] :
       {std::pair{0, "00:00:00"}, {540, "09:00:00"}, {330, "05:30:00"}, {-300, "19:00:00"}, {-210, "20:30:00"}}) {
    Clock::Simulate(kStart, minutes * kSecondsPerMinute);
    EXPECT_EQ(DailyResetClockText(), clock);
  }
}

TEST_F(DayRulesTest, CountdownsNameTheLargestWholeUnitLeft) {
  // Parts of a unit are dropped, not rounded: one second short of two days is still 1 day, and 2
  // hours 5 minutes reads as 2 hours. Below 60 seconds the caller's own key is used.
  const struct {
    int64_t seconds;
    std::string left;
  } cases[] = {{0, UiText("time.end_soon")},
               {59, UiText("time.end_soon")},
               {60, UiText("time_mins", 1)},
               {3599, UiText("time_mins", 59)},
               {3600, UiText("time_hours", 1)},
               {7200 + 5 * 60, UiText("time_hours", 2)},
               {86400, UiText("time_days", 1)},
               {2 * 86400 - 1, UiText("time_days", 1)},
               {2 * 86400 + 5 * 3600, UiText("time_days", 2)}};
  for (const auto& [seconds, left] : cases) EXPECT_EQ(TimeLeftText(seconds, "time.end_soon"), left) << seconds;

  // Hours do not roll over into days, so 360000 seconds show as 100:00:00.
  for (const auto& [seconds, clock] : {std::pair{int64_t{3725}, "01:02:05"},
                                       {3 * 3600 + 25 * 60 + 7, "03:25:07"},
                                       {12 * 3600 + 5 * 60 + 3, "12:05:03"},
                                       {45, "00:00:45"},
                                       {0, "00:00:00"},
                                       {360000, "100:00:00"}}) {
    EXPECT_EQ(ClockText(seconds), clock) << seconds;
  }

  // AgeText takes whole hours and adds the ending for its unit to the key it is given; 50 hours
  // make 2 days.
  for (const auto& [hours, age] : {std::pair{0, UiText("raid_time_recent")},
                                   {1, UiText("raid_time_hours", 1)},
                                   {23, UiText("raid_time_hours", 23)},
                                   {30, UiText("raid_time_days", 1)},
                                   {50, UiText("raid_time_days", 2)}}) {
    EXPECT_EQ(AgeText("raid_time", hours), age) << hours;
  }
}

TEST_F(DayRulesTest, AWarPhaseBeginsOnItsDay) {
  Gateway().Setting.guildBattleStartDayTimestamp = Clock::DayNumber() + 1;
  Gateway().Setting.guildBattleSelectionStartDayTimestamp = Clock::DayNumber() + 2;
  // One entry a day, from today on: neither phase, then the battle, then the choice of protectors
  // along with it. A phase counts from the very start of its day number.
  for (const auto& phases : {std::pair{false, false}, {true, false}, {true, true}}) {
    EXPECT_EQ(std::pair(IsGuildBattlePhase(), IsProtectorChoicePhase()), phases);
    Clock::Advance(kSecondsPerDay);
  }
}

// Reset day 1 is Monday, so the season ends as Sunday does. At 18:00 on Sunday 6 hours are left;
// 30 seconds into Monday the next season has 7 days less 30 seconds, which reads as 6 days.
TEST_F(DayRulesTest, ASeasonEndsAsItsResetDayBegins) {
  constexpr int64_t kSunday = 1'704'585'600;  // 2024-01-07, 00:00 UTC.
  Gateway().Setting.ChampionArenaResetDay = 1;
  const struct {
    int64_t at;
    std::string left;
  } cases[] = {{kSunday + 18 * kSecondsPerHour, UiText("time_hours", 6)},
               {kSunday + kSecondsPerDay + 30, UiText("time_days", 6)},
               {kSunday + kSecondsPerDay - 30, UiText("time.end_soon")},
               {kSunday + kSecondsPerDay - 60, UiText("time_mins", 1)},
               {kSunday + kSecondsPerDay - kSecondsPerHour + 1, UiText("time_mins", 59)},
               {kSunday - 19 * kSecondsPerHour, UiText("time_days", 1)},
               {kSunday - 3 * kSecondsPerDay - 19 * kSecondsPerHour, UiText("time_days", 4)}};
  for (const auto& [at, left] : cases) {
    // The device's own time zone plays no part.
    Clock::Simulate(static_cast<double>(at), -5 * kSecondsPerHour);
    EXPECT_EQ(SeasonTimeLeftText(), UiText("left_season_time", left)) << at;
  }
}

TEST_F(DayRulesTest, AStartJustBeforeMidnightAsksFirst) {
  OpenLobby(Stage::Mid);
  // The first UTC midnight after kStart. The device offset of nine hours set below must not move
  // it.
  const int64_t midnight = (kStart / kSecondsPerDay + 1) * kSecondsPerDay;
  // The limit itself asks: 120 seconds do and 121 do not, or 300 and 301 for the champion limit.
  // At 0 seconds the new day has begun and the next reset is a whole day off, so nothing is asked.
  const struct {
    int secondsLeft, lastSafeMinute;
    bool asks;
  } cases[] = {{121, kLastSafeMinute, false},
               {120, kLastSafeMinute, true},
               {301, kLastSafeChampionMinute, false},
               {300, kLastSafeChampionMinute, true},
               {0, kLastSafeChampionMinute, false}};
  for (const auto& start : cases) {
    for (const bool goesOn : {false, true}) {
      Clock::Simulate(midnight - start.secondsLeft, 9 * kSecondsPerHour);
      int started = 0;
      GuardResetSoon([&] { ++started; }, start.lastSafeMinute);
      Run(0.3f);
      UIPopupAlert* alert = FindObject<UIPopupAlert>();
      ASSERT_EQ(alert != nullptr, start.asks) << start.secondsLeft;
      if (alert) goesOn ? alert->OnAcceptButton() : alert->OnCancelButton();
      // Time for the alert to close; one left open would be found in the next round and break a
      // case that expects none.
      Run(0.3f);
      // started is a count compared with a bool, so an action run twice fails as surely as one
      // that never ran.
      EXPECT_EQ(started, goesOn || !start.asks) << start.secondsLeft;
    }
  }
}

}  // namespace
}  // namespace lk
