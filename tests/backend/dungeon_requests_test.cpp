/*
 * Checks what dungeon and tower reports do to cached progress, currencies and daily quests when
 * they are answered by the backend, by a canned answer, by a fault or not at all. Faults and
 * canned answers are set before the request they are meant for, and Outcome then tells which
 * callbacks were heard. Simulated time is moved by hand where a battle needs a length or a lost
 * request has to be sent again.
 */
#include "backend/gateway_test.h"
#include "base/clock.h"
#include "core/balance/battle_ceiling.h"

namespace lk {
namespace {

using DungeonRequestsTest = GatewayTest;

TEST_F(DungeonRequestsTest, OnlySweepsAdvanceTheDailyQuests) {
  LogIn(Stage::Mid);
  Gateway().ReportDungeonStart(1, 1, true, false, 1, Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  // After the start above a sweep of three is over the day's limit and one of two still fits. The
  // refused sweep must not send quest progress either.
  Gateway().ReportDungeonStart(1, 1, true, true, 3, Success(), Failure());
  EXPECT_EQ(Outcome(), "exceeded_daily_limit");
  EXPECT_EQ(TimesSent("updateDailyQuestProgress"), 0);

  Gateway().ReportDungeonStart(1, 1, true, true, 2, Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  // The added value is the number of sweeps in the report, 2 here, and not 1 for the request.
  EXPECT_EQ(ArgumentsOf("updateDailyQuestProgress"), (Json{{"questId", "quest_002"}, {"addedValue", 2}}));
  Gateway().ReportDungeonSpecialStart(2, 1, true, 1, Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_EQ(ArgumentsOf("updateDailyQuestProgress"), (Json{{"questId", "quest_004"}, {"addedValue", 1}}));
}

TEST_F(DungeonRequestsTest, AnEndSucceedsOnceAfterBothReloadsAndFailsOnceWithoutThem) {
  LogIn();
  // The callback's type is left open, so that one caller can take the typed arguments and the
  // other can ignore them all.
  const auto play = [&](auto onEnd) {
    Gateway().ReportDungeonStart(1, 1, false, false, 1, {}, Failure());
    Outcome();
    // Gives the battle a length on the simulated clock between its start and its end.
    Clock::Advance(kBattleSeconds);
    Gateway().ReportDungeonEnd(1, 1, false, true, false, 2, onEnd, Failure());
    return Outcome();
  };
  const int before = Gateway().Inventory.Gold;
  EXPECT_EQ(play([&](int, int gold, int, const IngredientListModel& drops, const auto&) {
              // Checked inside the callback: when the end is told, gold, drops, level and stars
              // have to be in the cache already.
              EXPECT_EQ(Gateway().Inventory.Gold, before + gold);
              EXPECT_EQ(Gateway().Inventory.OwnedIngredientInfo.IngredientList.size(), drops.IngredientList.size());
              EXPECT_EQ(Gateway().User.Level, 2);
              EXPECT_EQ(Gateway().User.GetDungeonStarNormal(1, 1), 2);
              Success()();
            }),
            "ok");

  // Both reloads fail, yet one failure is to be told. A second one would make the outcome
  // "unknown,unknown", and a success would show as "ok".
  transport->FailNext("getInventory", Fault::Network);
  transport->FailNext("getReadOnlyData", Fault::Network);
  EXPECT_EQ(play([&](const auto&...) { Success()(); }), "unknown");
}

// The clears of an end answer count only after a clear; they stay written when the reloads after them fail.
TEST_F(DungeonRequestsTest, OnlyAClearWritesTheAnsweredClearsAndAnEmptyAnswerKeepsTheLimits) {
  LogIn(Stage::Mid);
  const DungeonClearInfoListModel answered{{{"09_15", 3}}};
  for (const bool isClear : {false, true}) {
    const std::string before = Gateway().User.DungeonNormalClearInfo.ToJson();
    // If the two were equal, the comparison after the report would prove nothing.
    ASSERT_NE(before, answered.ToJson());
    AnswerNext("dungeonEnd", {{"dungeonClearNormal", answered.ToJson()}});
    // A reload that fails cannot replace the clears with the backend's own, so what is seen below
    // is the work of the answer alone.
    transport->FailNext("getReadOnlyData", Fault::Network);
    Gateway().ReportDungeonEnd(1, 1, false, isClear, false, 1, {}, Failure());
    EXPECT_EQ(Outcome(), "unknown");
    EXPECT_EQ(Gateway().User.DungeonNormalClearInfo.ToJson(), isClear ? answered.ToJson() : before) << isClear;
  }

  // A reference into the cache, so the last line reads what the request left there and not a copy.
  DailyLimitAndUseCountListModel& limits = Gateway().DungeonHardDailyLimitAndUseList;
  limits = {{{"03_02", 3, 1}}};
  const std::string kept = limits.ToJson();
  AnswerNext("dailyAllowedCountAndUsedCounts", Json::Object());
  Gateway().GetDungeonHardDailyLimit(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_EQ(limits.ToJson(), kept);
}

TEST_F(DungeonRequestsTest, TheTowerAddsWhatIsAnsweredAndRisesOnlyAfterAWin) {
  LogIn();
  const InventoryModel before = Gateway().Inventory;
  // A canned answer serves one call. The loss uses it up, and the win after it reaches the
  // backend, which refuses a battle that was never started.
  AnswerNext("towerEnd", {{"rewardGold", 100}});
  Gateway().ReportTowerEnd(false, {}, Failure());
  // No success callback was given, so an empty outcome means that no failure was told.
  EXPECT_EQ(Outcome(), "");
  Gateway().ReportTowerEnd(true, {}, Failure());
  EXPECT_EQ(Outcome(), "unknown");
  EXPECT_EQ(Gateway().LastClearTowerFloor, 0);

  AnswerNext("towerEnd", {{"rewardGem", 50}});
  Gateway().ReportTowerEnd(true, {}, Failure());
  EXPECT_EQ(Outcome(), "");
  EXPECT_EQ(Gateway().LastClearTowerFloor, 1);
  // The gold came with the loss and the gems with the win: rewards are added either way, but the
  // floor went from 0 to 1 for the win alone.
  EXPECT_EQ(Gateway().Inventory.Gold, before.Gold + 100);
  EXPECT_EQ(Gateway().Inventory.Gem, before.Gem + 50);
}

// A win whose answer was lost has moved the tower on already; a failed one of any kind takes the stored progress.
TEST_F(DungeonRequestsTest, AFailedTowerWinReadsTheProgressAgain) {
  LogIn();
  int stored = 0;
  for (const Fault fault : {Fault::Error, Fault::Empty}) {
    // Raised once for each fault, so the stored floor is ahead of the cached one. With the first
    // fault the loss leaves 0 and the win reads 1; with the second they give 1 and 2.
    OnBackend([&](server::Player& player) { player.data.Set("tower_floor_progress", ++stored); });
    for (const bool isWin : {false, true}) {
      const int before = Gateway().LastClearTowerFloor;
      transport->FailNext("towerEnd", fault);
      Gateway().ReportTowerEnd(isWin, {}, Failure());
      EXPECT_EQ(Outcome(), "unknown");
      EXPECT_EQ(Gateway().LastClearTowerFloor, isWin ? stored : before) << isWin << " " << static_cast<int>(fault);
    }
  }
  // One never answered is not failed, as it may have been carried out: it is sent again until a copy is answered, and
  // then the backend's own verdict is told, here a refusal of a battle that was never started.
  transport->FailNext("towerEnd", Fault::Network);
  Gateway().ReportTowerEnd(true, {}, Failure());
  // Nothing is heard yet, neither success nor failure, as the request is still waiting for its
  // answer.
  EXPECT_EQ(Outcome(), "");
  Clock::Advance(5);
  EXPECT_EQ(Outcome(), "unknown");
  // Four from the loops, two faults with two results each, then the lost one and its repeat.
  EXPECT_EQ(TimesSent("towerEnd"), 6);
  OnBackend([&](server::Player& player) { stored = player.data.Get("tower_floor_progress", 0); });
  EXPECT_EQ(Gateway().LastClearTowerFloor, stored);
}

}  // namespace
}  // namespace lk
