/*
 * Checks that mail, daily quests and attendance leave the cached player in step with the backend.
 * The tests change the player's records on the backend directly, send the request, and compare the
 * cache, the number of requests sent or the state after a new login. Outcome runs the world and
 * empties what the callbacks heard, so each expectation covers what came since the one before.
 */
#include "backend/gateway_test.h"
#include "base/clock.h"
#include "core/balance/mode_levels.h"
#include "screens/heroes_shop_account/daily/ui_popup_attendance_event.h"
#include "server/daily_rules.h"

namespace lk {
namespace {

using DailyGatewayTest = GatewayTest;

TEST_F(DailyGatewayTest, MailIsCreditedAtOnceAndOtherKindsComeByAReload) {
  LogIn();
  const int gems = Gateway().Inventory.Gem, reloads = TimesSent("getInventory");
  const auto receiveAll = [&] {
    Gateway().RequestAttachedItemAll([ok = Success()](bool, const PostRewardListModel&) { ok(); }, Failure());
    return Outcome();
  };
  OnBackend([](server::Player& player) { player.SendMail("", "gem", 5); });
  EXPECT_EQ(receiveAll(), "ok");
  // Just 5 of the 305 come from the mail sent above.
  EXPECT_EQ(Gateway().Inventory.Gem, gems + 305);
  EXPECT_EQ(Gateway().Post.MailList.size(), 1u);
  // An unchanged count shows that the gems were credited from the answer itself.
  EXPECT_EQ(TimesSent("getInventory"), reloads);

  // The balance has to be right with the transport's reversal off and on: 5 tokens after the first
  // pass, 10 after the second.
  for (const bool reversed : {false, true}) {
    transport->SetReversed(reversed);
    OnBackend([](server::Player& player) { player.SendMail("", "guild_token", 5); });
    EXPECT_EQ(receiveAll(), "ok");
    EXPECT_EQ(Gateway().Inventory.GuildToken, reversed ? 10 : 5);
  }

  AnswerNext("requestAttachedItemAll", {{"isFeatherLimit", true}});
  EXPECT_EQ(receiveAll(), "ok");
}

TEST_F(DailyGatewayTest, ClaimedQuestsMatchTheBackendWithoutAReload) {
  LogIn();
  const std::array quests{"quest_001", "quest_002", "quest_005", "quest_006"};
  OnBackend([&](server::Player& player) {
    player.SetLevel(ModeLevel::kGuild);
    for (const char* quest : quests) server::SeeQuestProgress(player, quest, 4);
  });
  for (const char* quest : quests) Gateway().UpdateDailyQuestProgress(quest, 4, {}, {});
  Outcome();
  // Both claims are made before the world runs again, so they overlap, and quest_005 must not be
  // credited twice.
  Gateway().RequestDailyQuestReward("quest_005", {}, Failure());
  Gateway().RequestDailyQuestRewardAll({}, Failure());
  EXPECT_EQ(Outcome(), "");
  const auto state = [] {
    const InventoryModel& held = Gateway().Inventory;
    return std::tuple(held.Gold, held.SkipTicket.Count, held.ArenaToken, held.GuildToken,
                      ToJsonText(Gateway().DailyQuestList));
  };
  // The cache as the answers left it, to be held against the same fields once a new login has read
  // them from the backend.
  const auto credited = state();
  EXPECT_EQ(Gateway().Inventory.ArenaToken, 50);
  EXPECT_EQ(Relogin(), "ok");
  EXPECT_EQ(state(), credited);
}

TEST_F(DailyGatewayTest, TheAttendanceDayTurnsWhenTheBackendsDoesAlsoInSummerTime) {
  // Half an hour before midnight UTC, where summer time has already turned the device's day.
  Clock::Simulate((kStart / kSecondsPerDay + 1) * kSecondsPerDay - 1800.0, 0, kSecondsPerHour);
  LogIn();
  // It is 23:30 UTC and 00:30 on the device. Without this gap the test could not tell which of the
  // two days decides.
  ASSERT_EQ(Clock::DayNumber(), Clock::UtcDayNumber() + 1);
  const auto claim = [&] {
    Gateway().RequestAttendanceEventReward([ok = Success()](bool, const DailyRewardModel&) { ok(); }, Failure());
    return Outcome();
  };
  ASSERT_TRUE(UIPopupAttendanceEvent::IsDue());
  EXPECT_EQ(claim(), "ok");
  EXPECT_FALSE(UIPopupAttendanceEvent::IsDue());
  EXPECT_EQ(Relogin(), "ok");
  EXPECT_FALSE(UIPopupAttendanceEvent::IsDue()) << "the backend would refuse a second claim today";

  // Moves UTC from 23:30 to 00:30 and so past midnight, while the device goes from 00:30 to 01:30
  // within one day.
  Clock::Advance(kSecondsPerHour);
  EXPECT_TRUE(UIPopupAttendanceEvent::IsDue()) << "the backend's day has turned";
  EXPECT_EQ(claim(), "ok");
  EXPECT_FALSE(UIPopupAttendanceEvent::IsDue());
  EXPECT_EQ(Gateway().User.AttendanceEventDayCount, 2);
}

}  // namespace
}  // namespace lk
