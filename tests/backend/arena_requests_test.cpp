/*
 * Checks how arena and champion arena refreshes treat zeroes, missing keys and an error mark in
 * canned answers, by looking at what reaches the cache and the callback.
 */
#include "backend/gateway_test.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

TEST_F(GatewayTest, AnArenaRefreshAppliesOnlyWhatItWasAnswered) {
  LogIn(Stage::Mid);
  const int tokens = Gateway().Inventory.ArenaToken;
  // Only the first answer may change anything: its 12 tokens are added once, and the empty and the
  // refused answer leave the total at 12 more.
  for (const Json& answer : {Json{{"position", 0}, {"eloRating", 0}, {"receivedToken", 12}}, Json::Object(),
                             Json{{"error", true}, {"position", 7}}}) {
    AnswerNext("arenaRefresh", answer);
    Gateway().RefreshArena({}, {});
    Outcome();
    EXPECT_EQ(Gateway().Arena.Position, 1);
    EXPECT_EQ(Preferences::GetString("last_elo_rating"), "1500");
    EXPECT_EQ(Gateway().Inventory.ArenaToken, tokens + 12);
  }
}

TEST_F(GatewayTest, AChampionRefreshTellsAMissingSeasonResultFromZeroes) {
  LogIn(Stage::Late);
  const auto refresh = [&](Json answer) {
    ChampionArenaNews heard;
    AnswerNext("championArenaRefresh", answer);
    Gateway().RefreshChampionArena([&](ChampionArenaNews news) { heard = news; }, Failure());
    EXPECT_EQ(Outcome(), "");
    return std::pair(heard.lastSeasonEloRating, heard.lastSeasonPosition);
  };
  // Zeroes that were sent are heard as 1500 and 1, while keys that are missing stay 0 and 0.
  EXPECT_EQ(refresh({{"lastSeasonEloRating", 0}, {"lastSeasonPosition", 0}, {"battleRecord", "[{},{}]"}}),
            std::pair(1500, 1));
  EXPECT_EQ(refresh({{"battleRecord", ""}}), std::pair(0, 0));
  // The two battles come from the first answer; the empty record of the second did not wipe them.
  EXPECT_EQ(Gateway().ChampionArenaBattleRecord.size(), 2u);
}

}  // namespace
}  // namespace lk
