/*
 * Plays dungeon floors and the tower through the server's calls and checks what they cost, pay,
 * count and refuse. A play is a start, some waiting on the world's clock and an end that must
 * match that start; the fixture's helpers build both calls from one floor. The tests lean on two
 * rules: a new start replaces the one before it, and an end refused as too early leaves its battle
 * open for a later one.
 */
#include "core/balance/dungeon_floor.h"
#include "core/records/rewards.h"
#include "server/server_test.h"

namespace lk::server {
namespace {

// The fields are dungeon, floor, hard and special: kHard is the hard floor 1-2, and kVault and
// kTrail are the second floors of special dungeons 1 and 2.
constexpr DungeonFloor kFirst{1, 1}, kHard{1, 2, true}, kVault{1, 2, false, true}, kTrail{2, 2, false, true};

class DungeonTest : public ServerTest {
 protected:
  static constexpr std::string_view kTeamKey = "character_slot_dungeon";
  static constexpr int kSecondsOfAPlay = 10;

  static std::string Function(const DungeonFloor& floor, const char* step) {
    return std::string(floor.IsSpecial ? "dungeonSpecial" : "dungeon") + step;
  }

  // Arguments that serve a start and both kinds of end; 0 sweeps is a battle.
  Json Arguments(const DungeonFloor& floor, int sweeps = 0, int star = 3, bool is_clear = true) const {
    return {{"currentCharacterSlotInfo", Starters()},
            {"selectedDungeonIndex", floor.Dungeon},
            {"selectedFloorIndex", floor.Floor},
            {"clearedDungeonIndex", floor.Dungeon},
            {"clearedFloorIndex", floor.Floor},
            {"isHard", floor.IsHard},
            {"isSkip", sweeps > 0},
            {"playCount", std::max(sweeps, 1)},
            {"isClear", is_clear},
            {"star", star},
            {"isUseBooster", use_booster}};
  }

  Json Play(Client& player, const DungeonFloor& floor, int star = 3, bool is_clear = true) {
    player.Ok(Function(floor, "Start"), Arguments(floor));
    Wait(kSecondsOfAPlay);
    return player.Ok(Function(floor, "End"), Arguments(floor, 0, star, is_clear));
  }

  // No wait here: a sweep may end at once, but its end must name the number of plays it was
  // started with.
  Json Sweep(Client& player, const DungeonFloor& floor, int plays) const {
    player.Ok(Function(floor, "Start"), Arguments(floor, plays));
    return player.Ok(Function(floor, "EndSkipped"), Arguments(floor, plays));
  }

  // An empty answer means the start was accepted, so asking has an effect: that floor is then the
  // open battle.
  std::string WhyNot(Client& player, const DungeonFloor& floor, int sweeps = 0) const {
    return player.Reason(Function(floor, "Start"), Arguments(floor, sweeps));
  }

  static int Used(Client& player, const DungeonFloor& floor) {
    const Json answer =
        player.Ok("dailyAllowedCountAndUsedCounts", {{"name", floor.IsHard ? "dungeon_hard" : "dungeon_special"}});
    for (const auto& limit :
         FromJsonValue<DailyLimitAndUseCountListModel>(answer["result"]).DailyLimitAndUseCountList) {
      // Hard tries are kept by floor and special ones by dungeon. The hard id is spelled out for
      // floor 1-2, so kHard is the one hard floor to ask about.
      if (limit.ProgressId == (floor.IsHard ? "01_02" : std::to_string(floor.Dungeon))) return limit.UsedCount;
    }
    return -1;
  }

  bool use_booster = false;
};

TEST_F(DungeonTest, AClearPaysWhatItAnswersAndThreeStarsPayGemsOnce) {
  const int gold = me.Amount(kGold), gems = me.Amount(kGem);
  EXPECT_EQ(WhyNot(me, {1, 2}), "locked");
  me.Ok("dungeonStart", Arguments(kFirst));
  Wait(2);
  EXPECT_TRUE(me.Refused("dungeonEnd", Arguments(kFirst))) << "three waves are not staged in two seconds";
  const Json answer = Play(me, kFirst, 2);
  EXPECT_EQ(me.Amount(kGold), gold + kFirst.Reward().Gold);
  EXPECT_EQ(answer["rewardExp"].AsInt(), kFirst.Exp());
  const auto drops = FromJsonValue<IngredientListModel>(answer["rewardItems"]).IngredientList;
  ASSERT_EQ(drops.size(), 3u);
  for (const auto& [id, count] : drops) EXPECT_EQ(me.Amount(id), count);
  // Level 1 without experience sums to 1, so more than that shows the play was credited, as
  // experience or as a level.
  for (const auto& hero : me.Heroes()) EXPECT_GT(hero.CharacterLevel() + hero.CharacterExp(), 1);
  EXPECT_EQ(me.Amount(kGem), gems);
  EXPECT_EQ(WhyNot(me, {1, 2}), "");
  EXPECT_EQ(WhyNot(me, kFirst, 1), "not_enough_star");

  // The first three-star clear pays 30 gems. The one-star replay leaves the record at 3, so the
  // next three-star clear pays nothing and the total stays 30.
  EXPECT_EQ(Play(me, kFirst, 3)["rewardGem"].AsInt(), 30);
  EXPECT_EQ(FromJsonValue<DungeonClearInfoListModel>(Play(me, kFirst, 1)["dungeonClearNormal"]).StarOf(1, 1), 3);
  Play(me, kFirst, 3);
  EXPECT_EQ(me.Amount(kGem), gems + 30);
}

TEST_F(DungeonTest, OnlyTheOpenBattleEndsAndOnlyOnce) {
  EXPECT_TRUE(me.Refused("dungeonEnd", Arguments(kFirst)));
  const int feathers = me.Amount(kFeather), gold = me.Amount(kGold);
  Play(me, kFirst, 1, false);
  EXPECT_EQ(me.Amount(kFeather), feathers - kFirst.FeathersPerPlay());
  EXPECT_EQ(me.Amount(kGold), gold);
  EXPECT_EQ(WhyNot(me, {1, 2}), "locked");
  EXPECT_TRUE(me.Refused("dungeonEnd", Arguments(kFirst)));

  Play(me, kFirst);
  me.Ok("dungeonStart", Arguments({1, 2}));
  // This start displaces that of 1-2, whose end is then refused; the open battle on 1-1 cannot end
  // as a sweep either.
  me.Ok("dungeonStart", Arguments(kFirst));
  EXPECT_TRUE(me.Refused("dungeonEnd", Arguments({1, 2})));
  EXPECT_TRUE(me.Refused("dungeonEndSkipped", Arguments(kFirst, 1)));
  // Opened as a sweep of one play, it can end neither as a battle nor as a sweep of two.
  me.Ok("dungeonStart", Arguments(kFirst, 1));
  EXPECT_TRUE(me.Refused("dungeonEnd", Arguments(kFirst)));
  EXPECT_TRUE(me.Refused("dungeonEndSkipped", Arguments(kFirst, 2)));
}

TEST_F(DungeonTest, StartsNeedLevelFeathersAndTickets) {
  EXPECT_EQ(WhyNot(me, kVault), "locked");
  Client player = PreparedPlayer(Stage::Mid);
  player.SetLevel(4);
  EXPECT_EQ(WhyNot(player, kHard), "locked");
  player.Grant(kFeather, 500);
  EXPECT_TRUE(player.Refused("dungeonStart", Arguments(kFirst, 26)));
  player.Spend(kSkipTicket, player.Amount(kSkipTicket) - 2);
  EXPECT_EQ(WhyNot(player, kFirst, 3), "not_enough_skip_ticket");
  // Leaves one feather too few: with a price of 5 and 40 held, 40 - 5 + 1 = 36 are spent and 4
  // stay.
  player.Spend(kFeather, player.Amount(kFeather) - kFirst.FeathersPerPlay() + 1);
  EXPECT_EQ(WhyNot(player, kFirst), "not_enough_feather");
}

TEST_F(DungeonTest, TriesAreCountedByHardFloorAndBySpecialDungeonUntilMidnight) {
  Client player = PreparedPlayer(Stage::Mid);
  const int feathers = player.Amount(kFeather), tickets = player.Amount(kSkipTicket);
  const std::string pieces = Pieces(kHard.Reward().rewardMemoryPiece);
  const int pieces_before = player.Amount(pieces);
  Sweep(player, kHard, 2);
  EXPECT_EQ(player.Amount(kFeather), feathers - 2 * kHard.FeathersPerPlay() - 5);
  EXPECT_EQ(player.Amount(kSkipTicket), tickets - 2);
  EXPECT_GE(player.Amount(pieces), pieces_before + 2);
  // Two tries are used and two more would make 4; the lost battle below is still let in as the
  // third, so the limit is 3 and a loss counts.
  EXPECT_EQ(WhyNot(player, kHard, 2), "exceeded_daily_limit");
  Play(player, kHard, 1, false);
  EXPECT_EQ(Used(player, kHard), 3);
  EXPECT_EQ(WhyNot(player, {1, 1, true}), "");

  const int potions = player.Amount("exp_potion_big");
  EXPECT_EQ(Sweep(player, kTrail, 2)["rewardBigPotion"].AsInt(), 2 * kTrail.Reward().rewardBigPotion);
  EXPECT_EQ(player.Amount("exp_potion_big"), potions + 2 * kTrail.Reward().rewardBigPotion);
  // Both tries went to floor 2 of this dungeon, yet floor 5 is refused, as the floors of a special
  // dungeon share one count. Special dungeon 1 has its own.
  EXPECT_EQ(WhyNot(player, {2, 5, false, true}), "exceeded_daily_limit");
  EXPECT_EQ(Play(player, kVault)["rewardGold"].AsInt(), kVault.Reward().Gold);
  EXPECT_EQ(Used(player, kVault), 1);

  // Twelve hours carry the clock past midnight. Used gives 0 and not -1, so the entries are still
  // listed and count afresh.
  Wait(12 * kSecondsPerHour);
  EXPECT_EQ(Used(player, kHard), 0);
  EXPECT_EQ(Used(player, kTrail), 0);
}

TEST_F(DungeonTest, ABoosterTicketDoublesTenPlaysButIsSparedInAHotTime) {
  Client player = PreparedPlayer(Stage::Mid);
  player.Grant(kFeather, 500);
  use_booster = true;
  const int gold = kFirst.Reward().Gold;
  Play(player, kFirst, 1, false);
  // A ticket covers ten plays. The lost battle used none, so 13 sweeps finish one ticket and take
  // 3 from the next, and all 13 pay double: 26 times the gold.
  EXPECT_EQ(Sweep(player, kFirst, 13)["rewardTotalGold"].AsInt(), 26 * gold);
  EXPECT_EQ(player.Amount(kBoosterTicket), 1);
  EXPECT_EQ(player.data.Get("booster_used_count", 0), 3);

  const std::vector<HotTimeEventInfoModel> events{{"Gold", true, int{kStart}, int{kStart} + 60, 3}};
  backend.GetRules().SetTitle("hot_time_event_info", ToJsonText(events));
  const Json answer = Play(player, kFirst);
  // The event's factor of 3 stands in place of the booster's 2, not on top of it, and leaves
  // experience alone.
  EXPECT_EQ(answer["rewardGold"].AsInt(), 3 * gold);
  EXPECT_EQ(answer["rewardExp"].AsInt(), kFirst.Exp());

  Wait(61);
  // The play in the hot time took nothing from the ticket, so 7 of its ten plays are left: 7 pay
  // double and the last 2 single, 16 times the gold, and the ticket is gone.
  EXPECT_EQ(Sweep(player, kFirst, 9)["rewardTotalGold"].AsInt(), (7 * 2 + 2) * gold);
  EXPECT_EQ(player.Amount(kBoosterTicket), 0);
}

TEST_F(DungeonTest, ASweepWithAHalfEditedTeamKeepsTheStoredOne) {
  Client player = PreparedPlayer(Stage::Mid);
  const Team stored = LoadTeam(player, "character_slot_dungeon");
  Json arguments = Arguments(kFirst, 1);
  arguments["currentCharacterSlotInfo"] = Slots({stored[0], "", "", ""});
  // One hero and three empty slots pass for a sweep, which leaves the stored team untouched; the
  // same slots are refused once isSkip is false.
  player.Ok("dungeonStart", arguments);
  EXPECT_EQ(LoadTeam(player, "character_slot_dungeon"), stored);
  arguments["isSkip"] = false;
  EXPECT_TRUE(player.Refused("dungeonStart", arguments));
}

// A clear needs the three waves staged and the time to have taken their health: a weak team on a strong floor takes
// long, and a strong one only the staging.
// A clear needs every wave staged, the marches between them, and the time for the team to have taken the waves' health,
// which a weak team on a strong floor takes long to have.
TEST_F(DungeonTest, AClearNeedsTheTimeToHaveFelledTheWaves) {
  Client player = PreparedPlayer(Stage::Late);
  player.Grant(kFeather, 500);
  const DungeonFloor floors[] = {{9, 6}, {9, 1, true}, {1, 10, false, true}};
  for (const DungeonFloor& floor : floors) {
    player.Ok(Function(floor, "Start"), Arguments(floor));
    Wait(5);
    EXPECT_TRUE(player.Refused(Function(floor, "End"), Arguments(floor))) << "before the marches: " << floor.ToJson();
    Wait(kSecondsOfAPlay);
    player.Ok(Function(floor, "End"), Arguments(floor));
  }

  // The same team of new heroes.
  for (const std::string& hero_id : LoadTeam(me, kTeamKey)) player.SaveHero(me.Hero(hero_id));
  for (const DungeonFloor& floor : floors) {
    const int gold = player.Amount(kGold);
    player.Ok(Function(floor, "Start"), Arguments(floor));
    Wait(6);
    EXPECT_TRUE(player.Refused(Function(floor, "End"), Arguments(floor))) << "too soon: " << floor.ToJson();
    EXPECT_EQ(player.Amount(kGold), gold);
    Wait(kSecondsOfAPlay);
    EXPECT_GT(player.Ok(Function(floor, "End"), Arguments(floor))["rewardGold"].AsInt(), 0);
  }
}

TEST_F(DungeonTest, TheTowerIsClimbedFloorByFloorWithSeasonedHeroes) {
  const auto start = [&](int floor) { return Json{{"currentCharacterSlotInfo", Starters()}, {"floor", floor}}; };
  EXPECT_TRUE(me.Refused("towerStart", start(1)));
  Client player = PreparedPlayer(Stage::Late);
  // Just the floor after the stored progress may be started: with progress 10, floors 10 and 12
  // are refused.
  const int next = player.data.Get("tower_floor_progress", 0) + 1, gems = player.Amount(kGem);
  EXPECT_TRUE(player.Refused("towerStart", start(next - 1)));
  EXPECT_TRUE(player.Refused("towerStart", start(next + 1)));
  player.Ok("towerStart", start(next));
  player.Ok("towerEnd", {{"isWin", false}});
  EXPECT_TRUE(player.Refused("towerEnd", {{"isWin", true}}));
  EXPECT_EQ(player.Amount(kGem), gems);

  player.Ok("towerStart", start(next));
  EXPECT_TRUE(player.Refused("towerEnd", {{"isWin", true}})) << "won at once";
  Fight();
  const int reward = player.Ok("towerEnd", {{"isWin", true}})["rewardGem"].AsInt();
  EXPECT_GT(reward, 0);
  EXPECT_EQ(player.Amount(kGem), gems + reward);
  player.Ok("towerStart", start(next + 1));
}

}  // namespace
}  // namespace lk::server
