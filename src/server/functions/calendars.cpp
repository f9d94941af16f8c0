// The daily reward and the attendance event. Each stores the index of the last day taken, which is -1 before the first.

#include "core/balance/calendar_rewards.h"
#include "server/call.h"
#include "server/daily_rules.h"

namespace lk::server {
namespace {

constexpr std::string_view kDailyTicket = "DR";
constexpr std::string_view kDailyCount = "daily_reward_count";
constexpr std::string_view kAttendanceCount = "attendance_day_count", kAttendanceDay = "last_attendance_timestamp";

// A hero who is not owned gives false, however many pieces the player holds; for an owned one the
// present star and the pieces in hand decide.
bool HasAllPieces(const Player& player, const std::string& hero_id) {
  return player.OwnsHero(hero_id) && !NeedsPieces(player.Hero(hero_id).GrowthInfo.Star, player.Amount(Pieces(hero_id)));
}

// Expects the reward after any swap, since what it grants is also what the answer reports.
Json Pay(Player& player, const DailyRewardModel& reward, std::string_view counter_key, int counter) {
  player.GrantReward(reward.ItemId, reward.ItemCode, reward.ItemCount);
  Json answer{{"itemId", reward.ItemId}, {"count", reward.ItemCount}, {"isFeatherLimit", false}};
  answer[counter_key] = counter;
  return answer;
}

}  // namespace

ON_NEW_PLAYER(daily_reward) { player.data.Set(kDailyCount, -1); }

SERVER_FUNCTION(requestDailyRewardInfo) {
  return {{"dailyRewardTable", DailyRewardListModel{DailyRules::Of(call.player).Calendar}.ToJson()},
          {"userDailyRewardCount", call.player.data.Get(kDailyCount, -1)}};
}

SERVER_FUNCTION(requestDailyReward) {
  Player& player = call.player;
  const bool shown_as_tickets = call.Bool("isMemoryPieceFull");
  Require(player.Amount(kDailyTicket) > 0, "today's reward has been taken");
  const auto& calendar = DailyRules::Of(player).Calendar;
  const int days = static_cast<int>(calendar.size());
  // The remainder also keeps an index from a longer calendar in range: 9 stored with 7 days gives
  // 10 % 7 = 3.
  const int day = (player.data.Get(kDailyCount, -1) + 1) % days;

  DailyRewardModel reward = calendar.at(day);
  // Returns before the ticket is spent or the index moves, so the same day can be asked for again.
  if (PassesFeatherLimit(player, reward.ItemId, reward.ItemCount)) return {{"isFeatherLimit", true}};
  if (shown_as_tickets && reward.ItemId == kPiecesReward && HasAllPieces(player, reward.ItemCode)) {
    reward = TicketsInPlaceOfPieces(reward.ItemCode);
  }
  // The last day stores -1 instead of its own index, which restarts the round: with 7 days, a
  // stored 5 gives day 6, stores -1, and the next claim gets day 0.
  const int counter = day + 1 < days ? day : -1;
  player.Spend(kDailyTicket, 1);
  player.data.Set(kDailyCount, counter);
  return Pay(player, reward, "updatedDailyRewardCount", counter);
}

SERVER_FUNCTION(requestAttendanceEventReward) {
  Player& player = call.player;
  const auto& days = call.rules.Title<AttendanceEventRewardModel>("attendance_event_data").AttendanceEventRewardList;
  const int day = player.data.Get(kAttendanceCount, -1) + 1;
  // This calendar does not wrap: once the last index is stored, every further request is refused.
  Require(day < static_cast<int>(days.size()), "every day has been taken");
  // A stored day later than today also refuses, so a clock that was turned back pays nothing
  // twice.
  Require(player.data.Get(kAttendanceDay, 0) < call.Day(), "today's reward has been taken");

  DailyRewardModel reward = days[day];
  if (PassesFeatherLimit(player, reward.ItemId, reward.ItemCount)) return {{"isFeatherLimit", true}};
  if (reward.ItemId == kHeroReward && player.OwnsHero(reward.ItemCode)) reward = PiecesInPlaceOfHero(reward.ItemCode);
  player.data.Set(kAttendanceCount, day);
  player.data.Set(kAttendanceDay, call.Day());
  // The answer is the number of days taken, not the stored index: the first day stores 0 and
  // answers 1.
  return Pay(player, reward, "updatedAttendanceEventDayCount", day + 1);
}

}  // namespace lk::server
