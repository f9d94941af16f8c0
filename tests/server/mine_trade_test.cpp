/*
 * Plays the mine and the trade routes through the server functions a client would call, in a world
 * that already has rivals. Small helpers build each function's arguments, and First calls
 * mineRefresh and reads team 1's entry from one of its lists. The main player, mid, comes from a
 * prepared account, and several cases move it to the second floor before they fight for the third.
 * Time passes through Wait, so shifts and trades are measured to the second.
 */
#include "server/mine.h"
#include "server/server_test.h"

namespace lk::server {
namespace {

constexpr int kHour = kSecondsPerHour;

class MineTradeTest : public WorldTest {
 protected:
  // The nth four of all heroes.
  std::string Four(int n) const {
    // Four(0) takes the first kTeamSize heroes and Four(1) the next, so the two teams share none.
    // The list must be long enough for the whole nth team.
    const auto first = world.rules.HeroIds().begin() + n * kTeamSize;
    return Slots(Team(first, first + kTeamSize));
  }
  static Json Number(int team) { return {{"targetTeamNumber", team}}; }
  Json Deployment(int team, int four) const {
    return {{"targetTeamNumber", team}, {"currentCharacterSlotInfo", Four(four)}};
  }
  // Team 1, as far as it gets without a fight.
  void ToSecondFloor(const Client& player) {
    player.Ok("setMineTeam", Deployment(1, 0));
    player.Ok("mineAdvanceWithNoBattle", Number(1));
  }
  static Json Against(const MineTeam& team) {
    return {{"myTeamNumber", 1}, {"opponentId", team.owner.Id()}, {"opponentTeamNumber", team.number}};
  }
  static constexpr int kSecondsOfABattle = 10;
  static Json Outcome(bool won) { return {{"isWin", won}, {"isSuspiciousIfWin", false}}; }
  // This hides ServerTest::Fight(), which waits for the whole battle time. Here ten seconds pass,
  // because a win reported at once is refused.
  void Fight(const Client& player, const MineTeam& opponent, bool won) {
    player.Ok("mineBattleStart", Against(opponent));
    Wait(kSecondsOfABattle);
    player.Ok("mineBattleEnd", Outcome(won));
  }
  template <class T>
  static T First(const Client& player, const char* list) {
    const auto values = FromJsonValue<std::vector<T>>(player.Ok("mineRefresh")[list]);
    EXPECT_EQ(values.size(), 4u);
    return values.at(0);
  }
  static auto LogOf(const Client& player) {
    return First<std::vector<MineBattleLogModel>>(player, "defenceRecordsList");
  }

  Json Trade(const char* region, int slot, int four, const std::vector<IngredientModel>& cargo = {}) const {
    Json arguments = Deployment(slot, four);
    arguments["targetRegionId"] = region;
    arguments["ingredientList"] = ToJsonValue(cargo);
    return arguments;
  }
  static Json End(int slot, bool with_gems) { return {{"targetTeamNumber", slot}, {"isEndWithGem", with_gems}}; }

  Client mid = PreparedPlayer(Stage::Mid);
};

TEST_F(MineTradeTest, GemsAccrueAtEachFloorsRateUntilTheShiftEnds) {
  mid.Ok("setMineTeam", Deployment(1, 0));
  Wait(2 * kHour);
  EXPECT_EQ(First<double>(mid, "collectedGemsList"), 3);
  mid.Ok("mineAdvanceWithNoBattle", Number(1));
  // The shift lasts 8 hours, 2 of which went by on floor 1. With one second left the minutes are
  // rounded up, so 1 is shown.
  Wait(6 * kHour - 1);
  EXPECT_EQ(First<int>(mid, "minutesLeftList"), 1);
  Wait(30 * kHour);
  EXPECT_EQ(First<int>(mid, "minutesLeftList"), 0);
  EXPECT_TRUE(mid.Refused("mineBattleStart", Against(TeamsOn(mid, 3)[0])));
  EXPECT_EQ(mid.ServerBoard("mine_floor_2").Value(mid.Id()), 1);

  const int gems = mid.Amount(kGem);
  // Floor 1 gave 3 gems in 2 hours, 1.5 an hour, and floor 2 gives 2 an hour for the remaining 6.
  // The time after the shift adds nothing.
  EXPECT_EQ(mid.Ok("mineRetreat", Number(1))["rewardGem"].AsInt(), 3 + 12);
  EXPECT_EQ(mid.Amount(kGem), gems + 15);
  EXPECT_EQ(First<double>(mid, "rewardRateList"), 0);
  EXPECT_FALSE(mid.ServerBoard("mine_floor_2").Value(mid.Id()));
  EXPECT_TRUE(mid.Refused("mineRetreat", Number(1)));
}

TEST_F(MineTradeTest, TheMineRefusesWhoMayNotGo) {
  EXPECT_TRUE(me.Refused("setMineTeam", Deployment(1, 0)));
  ToSecondFloor(mid);
  // Refused also checks that the world is unchanged, so these cases do not disturb each other. The
  // heroes isolate the cause: an unused four for the deployed and the locked team, the four
  // already in the mine for team 2.
  EXPECT_TRUE(mid.Refused("setMineTeam", Deployment(1, 1))) << "deployed";
  EXPECT_TRUE(mid.Refused("setMineTeam", Deployment(2, 0))) << "away";
  EXPECT_TRUE(mid.Refused("setMineTeam", Deployment(3, 1))) << "locked";
  EXPECT_TRUE(mid.Refused("mineAdvanceWithNoBattle", Number(1))) << "full";
  EXPECT_TRUE(mid.Refused("mineAdvanceWithNoBattle", Number(2))) << "not deployed";
  EXPECT_EQ(mid.Reason("mineBattleStart", Against(TeamsOn(mid, 4)[0])), "invalid_opponent");
  EXPECT_EQ(mid.Reason("mineBattleStart", Against(TeamsOn(world.Rivals("02")[0], 3)[0])), "invalid_opponent");
  EXPECT_TRUE(mid.Refused("mineBattleEnd", Outcome(true)));
  backend.GetRules().SetSetting("MineMinLevel", 28);
  EXPECT_TRUE(mid.Refused("setMineTeam", Deployment(2, 1))) << "below the level";
}

// The opponent's team counts as it stood at the start, whatever stands in its place by the end.
TEST_F(MineTradeTest, AWinIsHeldToTheTeamThatStoodAtTheStart) {
  ToSecondFloor(mid);
  MineTeam opponent = TeamsOn(mid, 3)[0];
  const auto grow = [&](int star, int rank, int level) {
    for (const std::string& hero_id : opponent.Heroes()) {
      opponent.owner.SaveHero(CharacterInstanceModel(hero_id, {.Star = star, .Rank = rank, .Level = level},
                                                     SlotInfoModel::AllAt(rank), SkillGrowthInfoModel::AllAt(level)));
    }
  };
  // Heroes at the top of their growth, whom new heroes do not beat at once.
  grow(kMaxStar, 9, 130);
  for (const std::string& hero_id : MineTeam(mid, 1).Heroes()) mid.SaveHero(me.Hero(hero_id));
  mid.Ok("mineBattleStart", Against(opponent));
  // The opponent shrinks while the battle runs. Were the end judged by the heroes as they are now,
  // a win after one second would be held to a far weaker team.
  grow(1, 0, 1);
  Wait(1);
  EXPECT_TRUE(mid.Refused("mineBattleEnd", Outcome(true)));
  // The refused end left the battle open, so the same one can still be won once its full time is
  // over. The call is qualified because this class's own Fight hides it.
  ServerTest::Fight();
  mid.Ok("mineBattleEnd", Outcome(true));
  EXPECT_EQ(First<int>(mid, "currentFloorList"), 3);
}

TEST_F(MineTradeTest, TheDisplacedPlayerSeesTheLog) {
  Client late = PreparedPlayer(Stage::Late);
  ToSecondFloor(mid);
  ToSecondFloor(late);
  mid.Ok("mineBattleStart", Against(TeamsOn(mid, 3)[0]));
  EXPECT_TRUE(mid.Refused("mineBattleEnd", Outcome(true))) << "won at once";
  mid.Ok("mineBattleResetCooldown");
  Fight(mid, TeamsOn(mid, 3)[0], true);
  EXPECT_EQ(late.Ok("getMineTeam", {{"opponentId", mid.Id()}, {"targetFloor", 3}})["teamNumbers"], Json("[1]"));

  Fight(late, {mid, 1}, false);
  EXPECT_EQ(late.Reason("mineBattleStart", Against({mid, 1})), "left_cooldown");
  const int gems = late.Amount(kGem);
  late.Ok("mineBattleResetCooldown");
  late.Ok("mineBattleResetCooldown");
  // The second reset finds no cooldown and is free, so two calls cost one price.
  EXPECT_EQ(late.Amount(kGem), gems - world.rules.Title<int>("price_unlock_arena_cooldown"));
  Fight(late, {mid, 1}, true);

  EXPECT_EQ(First<int>(late, "currentFloorList"), 3);
  EXPECT_EQ(First<int>(mid, "currentFloorList"), 2);
  EXPECT_EQ(mid.ServerBoard("mine_floor_3").Total(), world.rules.Setting().MineSize[2]);
  const auto log = LogOf(mid);
  ASSERT_EQ(log.size(), 4u);
  // The log takes the defender's view: late's lost attack is a win for mid, and the later one a
  // loss. The battles took only seconds from a full hour, so world.Hour() is still the hour of
  // both.
  EXPECT_EQ(log[2].ToJson(), (MineBattleLogModel{late.Name(), true, true, 3, world.Hour()}.ToJson()));
  EXPECT_EQ(log[3].ToJson(), (MineBattleLogModel{late.Name(), false, true, 3, world.Hour()}.ToJson()));
}

TEST_F(MineTradeTest, ABeatenRivalComesBackForItsPlace) {
  ToSecondFloor(mid);
  const MineTeam rival = TeamsOn(mid, 3)[0];
  Fight(mid, rival, true);
  EXPECT_EQ(rival.Floor(), 2);
  Wait(100 * kHour);
  EXPECT_EQ(First<int>(mid, "currentFloorList"), 2);
  EXPECT_EQ(rival.Floor(), 3);
  const MineBattleLogModel last = LogOf(mid).back();
  EXPECT_TRUE(last.IsDefense && !last.Win);
  // The timestamp is an hour number, so the start is divided by kHour before it is subtracted. The
  // shift pays for 8 hours at most: a rival back after 5 leaves 3 * 5 + 2 * 3 = 21 gems.
  const int hours_above = std::min<int>(8, last.TimeStamp - kStart / kHour);
  EXPECT_EQ(First<double>(mid, "collectedGemsList"), 3 * hours_above + 2 * (8 - hours_above));
}

TEST_F(MineTradeTest, ABattleDoesNotOutliveItsShift) {
  ToSecondFloor(mid);
  mid.Ok("mineBattleStart", Against(TeamsOn(mid, 3)[0]));
  mid.Ok("mineRetreat", Number(1));
  ToSecondFloor(mid);
  EXPECT_TRUE(mid.Refused("mineBattleEnd", Outcome(true)));
}

TEST_F(MineTradeTest, ATradeEndsByWaitingOrForGems) {
  const int gold = mid.Amount(kGold), gems = mid.Amount(kGem), tokens = mid.Amount(kTradeToken);
  const int stock = mid.Amount("ingredient_02_01");
  mid.Ok("startTrade", Trade("trade_01", 1, 0, {{"ingredient_02_01", 5}}));
  EXPECT_EQ(mid.Amount("ingredient_02_01"), stock - 5);
  EXPECT_TRUE(mid.Refused("endTrade", End(1, false)));
  EXPECT_EQ(mid.Reason("startTrade", Trade("trade_02", 1, 1)), "trade_over_limit");
  mid.Ok("startTrade", Trade("trade_02", 2, 1));
  EXPECT_EQ(mid.Ok("endTrade", End(2, true))["usedGem"].AsInt(), 30);
  // The day's two trades are both used by now, although slot 2 is free again.
  EXPECT_EQ(mid.Reason("startTrade", Trade("trade_02", 2, 1)), "exceeded_daily_limit");

  Wait(2 * kHour);
  const auto slots = FromJsonValue<std::vector<TradeDataModel>>(mid.Ok("tradeRefresh")["tradeDataList"]);
  EXPECT_TRUE(slots.at(0).IsCompleted);
  EXPECT_EQ(slots.at(0).FinishTimestamp, world.Now() / 60);
  EXPECT_EQ(slots.at(1).RegionId, "trade_00");
  // Asking to pay gems for a finished trade costs nothing, which is why only slot 2's 30 gems are
  // missing below.
  mid.Ok("endTrade", End(1, true));
  EXPECT_TRUE(mid.Refused("endTrade", End(1, true)));
  EXPECT_EQ(mid.Amount(kGem), gems - 30);
  EXPECT_EQ(mid.Amount(kGold), gold + 3000 + 6000);
  EXPECT_EQ(mid.Amount(kTradeToken), tokens + 10);
  Wait(kSecondsPerDay);
  EXPECT_EQ(mid.Ok("tradeRefresh")["dailyLimitLeft"].AsInt(), 2);
}

TEST_F(MineTradeTest, ATradeRefusesWhatMayNotGo) {
  mid.Spend("ingredient_03_01", mid.Amount("ingredient_03_01"));
  const std::vector<IngredientModel> cargoes[] = {
      {{"ingredient_03_01", 1}},  {{"ingredient_01_01", 1}},     {{"ingredient_02_02", 1}},
      {{"ingredient_02_01", -1}}, {{"pieces:character_001", 1}}, {{"ingredient_02_01", 20}, {"ingredient_02_01", 6}}};
  // No refusal changes the world, so slot 1 and its heroes stay free. The same trade without cargo
  // is accepted below, which puts each of these refusals down to its cargo.
  for (const auto& cargo : cargoes)
    EXPECT_TRUE(mid.Refused("startTrade", Trade("trade_01", 1, 0, cargo))) << ToJsonText(cargo);
  EXPECT_TRUE(mid.Refused("startTrade", Trade("trade_04", 1, 0))) << "locked";
  EXPECT_TRUE(mid.Refused("startTrade", Trade("trade_03", 1, 0))) << "below the level";
  mid.Ok("startTrade", Trade("trade_01", 1, 0));
  EXPECT_TRUE(mid.Refused("startTrade", Trade("trade_02", 2, 0))) << "away";
  // Unused heroes and a free slot leave the region as the cause, since slot 1 is already trading
  // there.
  EXPECT_TRUE(mid.Refused("startTrade", Trade("trade_01", 2, 1))) << "the same region";
}

}  // namespace
}  // namespace lk::server
