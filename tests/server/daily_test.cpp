/*
 * Checks what a player collects day by day: inbox mails, summon-level mails, the reward calendar,
 * the attendance event and daily quests. Goods are granted or mailed first, then claimed by
 * request, and the balances are compared. The tests move the clock, which starts at noon, to reach
 * expiry and the change of day. Quest progress reported by the game counts only as far as the
 * backend saw the battles itself.
 */
#include "core/balance/mode_levels.h"
#include "server/daily_rules.h"
#include "server/server_test.h"

namespace lk::server {
namespace {

class DailyTest : public ServerTest {
 protected:
  std::vector<PostModel> Mails() const { return me.data.Get<PostListModel>("inbox").MailList; }
  // Sends a mail and returns the request body that names it. The new mail is taken to be the last
  // in the inbox.
  Json Mail(std::string_view item_id, int count, int days = 30) {
    me.SendMail("hello", item_id, count, days);
    return {{"mailId", Mails().back().Id}};
  }
  // Fills feathers up to `room` short of the limit. With a limit of 1000, 200 held and a room of
  // 50, it grants 750. The player must not already hold more than the limit less the room.
  void LeaveRoomForFeathers(int room) {
    me.Grant(kFeather, DailyRules::Of(me).FeatherLimit - room - me.Amount(kFeather));
  }
  Json ClaimDay(bool full = false) { return me.Ok("requestDailyReward", {{"isMemoryPieceFull", full}}); }
  std::vector<DailyQuestProgressModel> Count(const char* quest, int added) {
    const Json answer = me.Ok("updateDailyQuestProgress", {{"questId", quest}, {"addedValue", added}});
    return FromJsonValue<std::vector<DailyQuestProgressModel>>(answer["dailyQuestProgressList"]);
  }
};

TEST_F(DailyTest, AMailPaysOnceAndIsDeletedOnlyWhenItHoldsNothing) {
  EXPECT_FALSE(Mails().empty());
  const int gold = me.Amount(kGold);
  const Json gift = Mail("gold", 500), brief = Mail("gold", 7, 1), letter = Mail("", 0);
  // A mail that still holds something cannot be deleted, which protects the player from losing it.
  EXPECT_TRUE(me.Refused("requestDeleteMail", gift));
  EXPECT_EQ(me.Ok("requestAttachedItem", gift)["count"].AsInt(), 500);
  EXPECT_TRUE(me.Refused("requestAttachedItem", gift));
  EXPECT_TRUE(me.Refused("requestAttachedItem", letter));
  me.Ok("requestDeleteMail", letter);

  // The one-day mail expires exactly a day later. It can no longer be claimed singly or with the
  // rest, but it may be deleted although its 7 gold were never taken, so the balance grows by 500
  // alone.
  Wait(kSecondsPerDay);
  EXPECT_TRUE(me.Refused("requestAttachedItem", brief));
  me.Ok("requestAttachedItemAll");
  me.Ok("requestDeleteMail", brief);
  EXPECT_EQ(me.Amount(kGold), gold + 500);
}

TEST_F(DailyTest, FeathersBeyondTheLimitStayInTheInbox) {
  // Clears the mails a new player already has, so the counts below cover just these three.
  me.data.Erase("inbox");
  LeaveRoomForFeathers(50);
  const Json large = Mail("feather", 51);
  Mail("feather", 50);
  Mail("gem", 1);
  EXPECT_TRUE(me.Ok("requestAttachedItem", large)["isFeatherLimit"].AsBool());
  // The first round takes the 50 feathers and the gem, two items, and fills the limit exactly. The
  // mail of 51 never fits and is not paid in part, so the second round receives nothing and that
  // mail remains.
  for (const size_t received : {2, 0}) {
    const Json answer = me.Ok("requestAttachedItemAll");
    EXPECT_TRUE(answer["isFeatherLimit"].AsBool());
    EXPECT_EQ(FromJsonValue<PostRewardListModel>(answer["receiveItemList"]).ItemList.size(), received);
    EXPECT_EQ(Mails().size(), 1u);
  }
  EXPECT_EQ(me.Amount(kFeather), DailyRules::Of(me).FeatherLimit);
}

TEST_F(DailyTest, TheSummonLevelMailsSkipTicketsOnceADay) {
  Client player = LogIn("summoner");
  player.Ok("defaultPlayerSetting");
  player.data.Set("gacha_level", 5);
  player.data.Erase("inbox");
  // The second login on the same day adds no mail, and one a day later brings the second.
  for (const size_t mails : {1, 1, 2}) {
    if (mails == 2) Wait(kSecondsPerDay);
    EXPECT_EQ(LogIn("summoner").data.Get<PostListModel>("inbox").MailList.size(), mails);
  }
}

TEST_F(DailyTest, TheCalendarPaysADayAtATimeAndWraps) {
  const auto& calendar = DailyRules::Of(me).Calendar;
  const int days = static_cast<int>(calendar.size());
  // The stored count is the index of the last day claimed, so -1 means that none has been.
  EXPECT_EQ(me.Ok("requestDailyRewardInfo")["userDailyRewardCount"].AsInt(), -1);
  for (int day = 0; day <= days; ++day) {
    const DailyRewardModel& reward = calendar[day % days];
    // Pieces are held separately for each hero, so the balance to watch depends on the reward's
    // code.
    const std::string goods = reward.ItemId == "memoryPiece" ? Pieces(reward.ItemCode) : reward.ItemId;
    const int before = me.Amount(goods);
    // The game's word alone does not turn pieces into tickets.
    EXPECT_EQ(ClaimDay(true)["updatedDailyRewardCount"].AsInt(), day == days - 1 ? -1 : day % days);
    EXPECT_EQ(me.Amount(goods), before + reward.ItemCount);
    EXPECT_TRUE(me.Refused("requestDailyReward", {{"isMemoryPieceFull", false}}));
    // Half a day from noon reaches midnight, which shows that a new claim opens with the date and
    // not 24 hours after the last one.
    Wait(day == 0 ? kSecondsPerDay / 2 : kSecondsPerDay);
  }
}

TEST_F(DailyTest, UselessPiecesBecomeTicketsAndFeathersWaitForRoom) {
  // With this many pieces the hero has no use for more, so here the game's claim holds and day 19,
  // the one after count 18, pays five tickets in place of pieces.
  me.Grant(Pieces("character_002"), 10'000);
  me.data.Set("daily_reward_count", 18);
  ClaimDay(true);
  EXPECT_EQ(me.Amount(kGachaTicket), 5);
  EXPECT_EQ(me.Amount(Pieces("character_002")), 10'000);

  Wait(kSecondsPerDay);
  me.data.Set("daily_reward_count", 0);
  LeaveRoomForFeathers(1);
  // The refused feathers must not use up the day: once there is room, the same day can be claimed
  // and the count moves from 0 to 1.
  EXPECT_TRUE(ClaimDay()["isFeatherLimit"].AsBool());
  me.Spend(kFeather, 100);
  EXPECT_EQ(ClaimDay()["updatedDailyRewardCount"].AsInt(), 1);
}

TEST_F(DailyTest, AttendanceLastsSevenDaysAndPaysPiecesForAnOwnedHero) {
  // Owning this hero beforehand turns the event's copy into pieces, while character_009, not
  // owned, arrives as a hero and brings none.
  me.GrantHero("character_017");
  for (int taken = 1; taken <= 7; ++taken) {
    EXPECT_EQ(me.Ok("requestAttendanceEventReward")["updatedAttendanceEventDayCount"].AsInt(), taken);
    // The stored count runs one behind the answer: the first claim answers 1 and stores 0.
    EXPECT_EQ(me.data.Get("attendance_day_count", -1), taken - 1);
    EXPECT_EQ(me.data.Get("last_attendance_timestamp", 0), world.Day());
    EXPECT_TRUE(me.Refused("requestAttendanceEventReward"));
    Wait(kSecondsPerDay);
  }
  // A day has passed since the seventh claim, so this refusal comes from the event being used up.
  EXPECT_TRUE(me.Refused("requestAttendanceEventReward"));
  EXPECT_TRUE(me.OwnsHero("character_009"));
  EXPECT_EQ(me.Amount(Pieces("character_009")), 0);
  EXPECT_EQ(me.Amount(Pieces("character_017")), me.Hero("character_017").GrowthInfo.Star == 3 ? 15 : 5);
}

TEST_F(DailyTest, QuestsCountWhatTheBackendSawStopAtTheirGoalPayOnceAndStartAgainAtMidnight) {
  // This quest is still closed at the player's first level and opens once the level is raised
  // below.
  EXPECT_TRUE(me.Refused("updateDailyQuestProgress", {{"questId", "quest_002"}, {"addedValue", 1}}));
  me.SetLevel(ModeLevel::kGuild);
  const Json first{{"questId", "quest_001"}};
  const int gold = me.Amount(kGold);
  EXPECT_EQ(Count("quest_001", 5)[0].CurrentValue, 0) << "no battle was started";
  for (int battle = 0; battle < 4; ++battle) {
    me.Ok("dungeonStart", {{"currentCharacterSlotInfo", Starters()},
                           {"selectedDungeonIndex", 1},
                           {"selectedFloorIndex", 1},
                           {"isHard", false},
                           {"isSkip", false},
                           {"playCount", 1}});
  }
  // Four battles were started, so a claim of INT32_MAX counts as 4. The huge number also shows
  // that adding it to existing progress does not overflow.
  EXPECT_EQ(Count("quest_001", INT32_MAX)[0].CurrentValue, 4);
  EXPECT_TRUE(me.Refused("requestDailyQuestReward", first));
  SeeQuestProgress(me, "quest_001");
  // The fifth battle seen reaches the goal, where progress stops.
  EXPECT_EQ(Count("quest_001", INT32_MAX)[0].CurrentValue, 5);
  me.Ok("requestDailyQuestReward", first);
  EXPECT_TRUE(me.Refused("requestDailyQuestReward", first));

  for (const auto& [quest, battles] : {std::pair{"quest_002", 2}, {"quest_005", 2}, {"quest_007", 1}}) {
    SeeQuestProgress(me, quest, battles);
    Count(quest, battles);
  }
  // quest_001 was paid singly and must not be paid again here. The gold and token totals below
  // would show a double payment.
  const Json all = me.Ok("requestDailyQuestRewardAll");
  EXPECT_EQ(FromJsonValue<std::vector<DailyRewardModel>>(all["rewardItemList"]).size(), 2u);
  EXPECT_TRUE(me.Refused("requestDailyQuestRewardAll"));
  EXPECT_EQ(me.Amount(kGold), gold + 5000);
  EXPECT_EQ(me.Amount(kArenaToken), 50);

  // One second before midnight the paid quest still reads complete, and the next second starts a
  // new day with empty progress.
  Wait(kSecondsPerDay / 2 - 1);
  EXPECT_TRUE(Count("quest_001", 1)[0].IsComplete);
  Wait(1);
  // Battles seen before midnight do not carry over, so the game's claim finds none to count until
  // a new battle is seen.
  EXPECT_EQ(Count("quest_001", 1)[0].CurrentValue, 0) << "yesterday's battles";
  SeeQuestProgress(me, "quest_001");
  const auto progress = Count("quest_001", 1);
  EXPECT_FALSE(progress[0].IsComplete);
  EXPECT_EQ(progress[0].CurrentValue, 1);
  EXPECT_EQ(progress[1].CurrentValue, 0);
}

// A sweep is paid at its end, but the game counts its plays when it starts: they show at once, and pay only once swept.
TEST_F(DailyTest, ASweepCountsForItsQuestsRewardOnlyOncePaid) {
  Client player = PreparedPlayer(Stage::Mid);
  const Json sweep{{"currentCharacterSlotInfo", Starters()},
                   {"selectedDungeonIndex", 1},
                   {"selectedFloorIndex", 1},
                   {"isHard", false},
                   {"isSkip", true},
                   {"playCount", 5},
                   {"isUseBooster", false}};
  const Json quest{{"questId", "quest_001"}, {"addedValue", 5}};
  // Starts the sweep twice without finishing either. Unpaid starts may show as progress, but
  // however many there are, they must not release the reward.
  for (int start = 0; start < 2; ++start) player.Ok("dungeonStart", sweep);
  player.Ok("updateDailyQuestProgress", quest);
  EXPECT_TRUE(player.Refused("requestDailyQuestReward", quest)) << "the sweeps were never paid";
  EXPECT_TRUE(player.Refused("requestDailyQuestRewardAll"));
  // Finishing one sweep of five plays is enough for the goal of five.
  player.Ok("dungeonEndSkipped", sweep);
  player.Ok("requestDailyQuestReward", quest);
}

}  // namespace
}  // namespace lk::server
