#include "screens/modes_guild/day_rules/day_rules.h"

#include "core/ui/ui_popup_alert.h"
#include "lobby/lobby_test.h"

namespace lk {
namespace {

using DayRulesTest = LobbyTest;

TEST_F(DayRulesTest, TheResetClockIsMidnightUtcInLocalTime) {
  for (const auto& [minutes, clock] :
       {std::pair{0, "00:00:00"}, {540, "09:00:00"}, {330, "05:30:00"}, {-300, "19:00:00"}, {-210, "20:30:00"}}) {
    Clock::Simulate(kStart, minutes * kSecondsPerMinute);
    EXPECT_EQ(DailyResetClockText(), clock);
  }
}

TEST_F(DayRulesTest, AWarPhaseBeginsOnItsDay) {
  Gateway().Setting.guildBattleStartDayTimestamp = Clock::DayNumber() + 1;
  Gateway().Setting.guildBattleSelectionStartDayTimestamp = Clock::DayNumber() + 2;
  for (const auto& phases : {std::pair{false, false}, {true, false}, {true, true}}) {
    EXPECT_EQ(std::pair(IsGuildBattlePhase(), IsProtectorChoicePhase()), phases);
    Clock::Advance(kSecondsPerDay);
  }
}

TEST_F(DayRulesTest, AStartJustBeforeMidnightAsksFirst) {
  OpenLobby(Stage::Mid);
  const int64_t midnight = (kStart / kSecondsPerDay + 1) * kSecondsPerDay;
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
      Run(0.3f);
      EXPECT_EQ(started, goesOn || !start.asks) << start.secondsLeft;
    }
  }
}

}  // namespace
}  // namespace lk
