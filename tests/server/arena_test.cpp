/*
 * Plays out arena and champion arena battles between prepared players and checks ratings, rewards,
 * limits, seasons and the choice of opponents. A battle is a start request followed by an end
 * request, with the clock moved in between, since a win reported too early is refused. A refresh
 * enters a player in the arena, settles an abandoned battle and hands over what has built up since
 * the last one. The champion arena is entered by setting a defence team.
 */
#include "core/balance/mode_levels.h"
#include "core/records/placeholder_player.h"
#include "core/records/rivals.h"
#include "server/server_test.h"

namespace lk::server {
namespace {

Json Outcome(bool won) { return {{"isWin", won}, {"isSuspiciousIfWin", false}}; }
// The order of the flags matters at the calls: first the daily tries, then the cooldown.
Json Unlock(bool tries, bool cooldown) { return {{"unlockDailyLimit", tries}, {"unlockCooltime", cooldown}}; }

// Sets up two arena entrants, since an opponent who has not entered is refused.
class ArenaTest : public ServerTest {
 protected:
  static constexpr int kLongerThanCooldown = 600;

  // Both clients exist by the time this body runs, although `other` is declared further down:
  // member initialisers run before the constructor body.
  ArenaTest() {
    for (Client* client : {&me, &other}) {
      client->SetLevel(ModeLevel::kArena);
      client->Ok("arenaRefresh");
    }
  }

  Json Challenge() const { return {{"currentCharacterSlotInfo", Starters()}, {"opponentId", other.Id()}}; }
  // Runs one whole battle from start to end. It first waits out the cooldown of any earlier
  // battle, so calls can follow each other directly.
  Json Fight(bool won) {
    Wait(kLongerThanCooldown);
    me.Ok("arenaStart", Challenge());
    // The qualified name is needed because this class's Fight hides the inherited one. That call
    // lets enough time pass for a win to be accepted.
    ServerTest::Fight();
    return me.Ok("arenaEnd", Outcome(won));
  }

  Client other = NewPlayer();
};

TEST_F(ArenaTest, TheDefenderSeesTheAttacksOnce) {
  const int gems = other.Amount(kGem);
  // Both sides start at 1500. The win moves 16 points, giving 1516 to 1484. The loss then costs
  // the higher-rated attacker 17, giving 1499 to 1501.
  EXPECT_EQ(Fight(true)["myNewElo"].AsInt(), 1516);
  EXPECT_EQ(Fight(false)["myNewElo"].AsInt(), 1499);

  const Json news = other.Ok("arenaRefresh");
  EXPECT_EQ(news["eloRating"].AsInt(), 1501);
  EXPECT_EQ(news["position"].AsInt(), 0);
  // Results are told from the defender's side: the attacker's lost battle is the defender's win.
  EXPECT_EQ(news["recentWin"].AsInt(), 1);
  EXPECT_EQ(news["recentLose"].AsInt(), 1);
  EXPECT_GT(news["receivedGem"].AsInt(), 0);

  const Json again = other.Ok("arenaRefresh");
  // The recent counts and the gems cover the time since the last refresh and drop to zero once
  // reported, while the win and lose totals keep both battles.
  EXPECT_EQ(again["recentWin"].AsInt() + again["recentLose"].AsInt() + again["receivedGem"].AsInt(), 0);
  EXPECT_EQ(again["win"].AsInt() + again["lose"].AsInt(), 2);
  EXPECT_EQ(other.Amount(kGem), gems + news["receivedGem"].AsInt());
}

TEST_F(ArenaTest, AWinNeedsTheTimeToWinIt) {
  me.Ok("arenaStart", Challenge());
  EXPECT_TRUE(me.Refused("arenaEnd", Outcome(true)));
  // The refused win leaves the battle open, so it can still be closed as a loss and does not block
  // the next start.
  me.Ok("arenaEnd", Outcome(false));
  Fight(true);
}

// The defenders count as they stood at the start: weakening them during the battle makes no win come sooner.
TEST_F(ArenaTest, AWinIsHeldToTheDefendersOfTheStart) {
  Client strong = PreparedPlayer(Stage::Late);
  strong.Ok("arenaRefresh");
  // The strong player defends with the same hero ids that `me` uses, so the copies saved below
  // land on exactly the defending heroes.
  strong.Ok("setArenaDefenceTeam", {{"currentCharacterSlotInfo", Starters()}});
  Json challenge = Challenge();
  challenge["opponentId"] = strong.Id();
  me.Ok("arenaStart", challenge);
  // Overwrites the strong heroes with the weak ones of `me` while the battle is running. A check
  // that read the defenders at the end would measure the win against these.
  for (const std::string& hero_id : LoadTeam(me, "character_slot_dungeon")) strong.SaveHero(me.Hero(hero_id));
  Wait(1);
  EXPECT_TRUE(me.Refused("arenaEnd", Outcome(true)));
  me.Ok("arenaEnd", Outcome(false));
}

TEST_F(ArenaTest, ARecordPaysOnlyForGroundNotCoveredBefore) {
  const int gems = me.Amount(kGem);
  // Climbing from 1500 to 1516 covers 16 new points and pays 32 gems, two for each point.
  EXPECT_EQ(Fight(true)["rewardGem"].AsInt(), 32);
  Fight(false);
  // This win climbs back from 1499 without passing the best of 1516, so it pays nothing.
  // Otherwise, losing and winning in turn would yield gems without end.
  const Json regained = Fight(true);
  EXPECT_EQ(regained["myOldBestElo"].AsInt(), 1516);
  EXPECT_EQ(regained["rewardGem"].AsInt(), 0);
  EXPECT_EQ(me.Amount(kGem), gems + 32);
  // The battle was closed inside Fight, so a repeated end request has nothing to settle.
  EXPECT_TRUE(me.Refused("arenaEnd", Outcome(true)));
}

TEST_F(ArenaTest, ARefreshCountsAnAbandonedBattleAsLost) {
  me.Ok("arenaStart", Challenge());
  // Waiting past the cooldown leaves the open battle as the reason for the refusal. The refresh
  // then books it as a loss, 1500 to 1484, and the way is free again.
  Wait(kLongerThanCooldown);
  EXPECT_EQ(me.Reason("arenaStart", Challenge()), "unfinished_last_battle");
  EXPECT_EQ(me.Ok("arenaRefresh")["eloRating"].AsInt(), 1484);
  me.Ok("arenaStart", Challenge());
}

TEST_F(ArenaTest, EachUnlockLetsTheRetryPass) {
  const int gems = me.Amount(kGem);
  // Asking for both unlocks while neither lock holds must cost nothing.
  me.Ok("arenaUnlockLimit", Unlock(true, true));
  EXPECT_EQ(me.Amount(kGem), gems) << "nothing was locked";

  Fight(false);
  EXPECT_EQ(me.Reason("arenaStart", Challenge()), "left_cooldown");
  me.Ok("arenaUnlockLimit", Unlock(false, true));
  me.Ok("arenaStart", Challenge());
  me.Ok("arenaEnd", Outcome(false));
  // These bring the day's battles to five, counting the first one and the one after the cooldown
  // unlock, so the sixth start meets the daily limit.
  for (int i = 0; i < 3; ++i) Fight(false);
  EXPECT_EQ(me.Reason("arenaStart", Challenge()), "exceeded_daily_limit");
  me.Ok("arenaUnlockLimit", Unlock(true, false));
  // No wait separates the fifth battle from this start, yet unlocking the tries is enough for it
  // to pass. The two paid unlocks come to 110 gems together.
  me.Ok("arenaStart", Challenge());
  EXPECT_EQ(me.Amount(kGem), gems - 110);

  me.Spend(kGem, me.Amount(kGem));
  EXPECT_TRUE(me.Refused("arenaUnlockLimit", Unlock(false, true)));
}

TEST_F(ArenaTest, TokensDoNotDependOnHowOftenTheyAreCollected) {
  const int rate = me.Ok("arenaRefresh")["rewardRate"].AsInt();
  int answered = 0;
  for (int minute = 0; minute < 60; ++minute) {
    Wait(60);
    // Sixty refreshes a minute apart must add up to exactly one hour's rate. If the fraction were
    // dropped at each refresh, frequent collecting would lose tokens: a rate of 90 an hour is 1.5
    // a minute.
    answered += me.Ok("arenaRefresh")["receivedToken"].AsInt();
  }
  EXPECT_EQ(answered, rate);
  EXPECT_EQ(me.Amount(kArenaToken), rate);
  Wait(30 * kSecondsPerDay);
  // Tokens stop building up after 48 hours, so 30 days away pay 48 times the rate and not 720
  // times.
  EXPECT_EQ(me.Ok("arenaRefresh")["receivedToken"].AsInt(), 48 * rate);
}

TEST_F(ArenaTest, AStartNeedsAnotherEntrantAndFillsAnEmptyDefence) {
  // Three ways to be no valid opponent: the player themselves, a player who has not entered the
  // arena, and an id that belongs to nobody.
  for (const std::string& id : {me.Id(), NewPlayer().Id(), std::string("nobody")}) {
    Json challenge = Challenge();
    challenge["opponentId"] = id;
    EXPECT_EQ(me.Reason("arenaStart", challenge), "invalid_opponent");
  }
  // The refused starts above must not have filled the defence. The first accepted battle copies
  // the attacking team into it.
  EXPECT_FALSE(IsFull(LoadTeam(me, "character_slot_arena_defence")));
  Fight(true);
  EXPECT_EQ(Slots(LoadTeam(me, "character_slot_arena_defence")), Starters());
}

// Pairs two late-stage players. Setting its defence team enters `other` as an opponent.
class ChampionArenaTest : public ServerTest {
 protected:
  ChampionArenaTest() { other.Ok("setChampionArenaDefenceTeam", Challenge()); }

  // Uses the saved teams of `other` for both purposes, as its defence and as the attacking line-up
  // of `hero`, since the two players are prepared alike.
  Json Challenge() const {
    return {{"currentCharacterSlotInfo", other.data.Get<std::string>("character_slot_champion_arena")},
            {"opponentId", other.Id()}};
  }
  static std::vector<ChampionArenaLogModel> RecordOf(const Client& client) {
    return FromJsonValue<std::vector<ChampionArenaLogModel>>(client.Ok("championArenaRefresh")["battleRecord"]);
  }

  Client hero = PreparedPlayer(Stage::Late);
  Client other = PreparedPlayer(Stage::Late);
};

TEST_F(ChampionArenaTest, BothSidesGetTheRecordOldestFirst) {
  EXPECT_EQ(me.Reason("championArenaStart", Challenge()), "level_too_low");
  for (const bool won : {true, false}) {
    hero.Ok("championArenaStart", Challenge());
    Wait(10);
    hero.Ok("championArenaEnd", Outcome(won));
  }
  const auto attacks = RecordOf(hero), defences = RecordOf(other);
  ASSERT_EQ(attacks.size(), 2u);
  ASSERT_EQ(defences.size(), 2u);
  // The first battle as the attacker sees it: won, not a defence, 16 points, ended ten seconds in.
  // The second, seen by the defender below, is also a win, but as a defence worth 17 points and
  // ended at twenty seconds.
  EXPECT_EQ(attacks[0].ToJson(), (ChampionArenaLogModel{other.Name(), true, false, 16, kStart + 10, 2}.ToJson()));
  EXPECT_EQ(defences[1].ToJson(), (ChampionArenaLogModel{hero.Name(), true, true, 17, kStart + 20, 2}.ToJson()));
}

TEST_F(ChampionArenaTest, ASeasonPaysByRankOnceAndStartsAfresh) {
  const int season = hero.Ok("championArenaRefresh")["currentSeason"].AsInt();
  hero.Ok("championArenaStart", Challenge());
  Fight();
  hero.Ok("championArenaEnd", Outcome(true));
  // This battle is left open across the end of the season. Its win must count for neither season:
  // the new one begins at 1500, and the old one closes at 1516 from the first battle.
  hero.Ok("championArenaStart", Challenge());
  Wait(7 * kSecondsPerDay);
  EXPECT_EQ(hero.Ok("championArenaEnd", Outcome(true))["myNewElo"].AsInt(), 1500) << "it outlasted its season";

  const int gems = hero.Amount(kGem);
  const Json news = hero.Ok("championArenaRefresh");
  EXPECT_EQ(news["currentSeason"].AsInt(), season + 1);
  EXPECT_EQ(news["lastSeasonEloRating"].AsInt(), 1516);
  EXPECT_EQ(news["lastSeasonPosition"].AsInt(), 0);
  // The prize belongs to the first refresh after the season, so a second refresh no longer
  // mentions it and the balance below grows by one prize.
  EXPECT_FALSE(hero.Ok("championArenaRefresh").Has("lastSeasonReceivedGem"));
  const auto& prizes = world.rules.Setting().ChampionArenaRewardGemList;
  EXPECT_EQ(hero.Amount(kGem), gems + prizes[0]);

  // The loser has not refreshed since the season ended. The prize for second place must still be
  // waiting three weeks later.
  Wait(21 * kSecondsPerDay);
  EXPECT_EQ(other.Ok("championArenaRefresh")["lastSeasonReceivedGem"].AsInt(), prizes[1]);
}

// The game offers opponents from near the player's own place on the board: one far away, or not on the board, was
// never offered.
class OpponentWindowTest : public WorldTest {
 protected:
  // The entrants nearest to the player's place and farthest from it, the player aside.
  static std::pair<std::string, std::string> NearAndFar(const Board& board, const Player& player) {
    const int mine = board.Position(player.Id());
    std::string near, far;
    int nearest = INT_MAX, farthest = -1;
    for (const BoardEntry& entry : board.Top()) {
      const int distance = std::abs(entry.Position - mine);
      // The player's own entry lies at distance 0 and would otherwise be taken as the nearest
      // opponent.
      if (entry.PlayerId == player.Id()) continue;
      if (distance < nearest) std::tie(nearest, near) = std::pair{distance, entry.PlayerId};
      if (distance > farthest) std::tie(farthest, far) = std::pair{distance, entry.PlayerId};
    }
    // On a short board the far entrant could fall inside the permitted range and the refusals
    // would prove nothing. EXPECT is used because ASSERT cannot return from a function that yields
    // a value.
    EXPECT_GT(farthest, 50) << "the board is too short to have a far end";
    return {near, far};
  }

  Client late = PreparedPlayer(Stage::Late);
};

TEST_F(OpponentWindowTest, TheArena) {
  me.SetLevel(ModeLevel::kArena);
  me.Ok("arenaRefresh");
  const auto [near, far] = NearAndFar(me.ServerBoard("arena_default"), me);
  const auto challenge = [&](const std::string& id) {
    return Json{{"currentCharacterSlotInfo", Starters()}, {"opponentId", id}};
  };
  // The far opponent is tried first: a refused start opens no battle, so the near one can follow
  // at once.
  EXPECT_EQ(me.Reason("arenaStart", challenge(far)), "invalid_opponent");
  me.Ok("arenaStart", challenge(near));
}

TEST_F(OpponentWindowTest, TheChampionArena) {
  const std::string teams = late.data.Get<std::string>("character_slot_champion_arena");
  late.Ok("setChampionArenaDefenceTeam", {{"currentCharacterSlotInfo", teams}});
  const auto challenge = [&](std::string_view id) {
    return Json{{"currentCharacterSlotInfo", teams}, {"opponentId", id}};
  };
  // Prepared just like `late` but without a defence team set, so this player has no place on the
  // board.
  const Client absent = PreparedPlayer(Stage::Late);
  const auto [near, far] = NearAndFar(world.GetBoard("arena_champion"), late);
  for (const std::string& id : {absent.Id(), far}) {
    EXPECT_EQ(late.Reason("championArenaStart", challenge(id)), "invalid_opponent") << id;
  }
  // Unlike the arena, the champion arena accepts the player's own id, and the placeholder's as
  // well.
  for (const std::string& id : {near, late.Id(), std::string(kPlaceholderPlayerId)}) {
    late.Ok("championArenaStart", challenge(id));
    // The battle is closed as lost before the next start, since a loss needs no waiting time.
    late.Ok("championArenaEnd", Outcome(false));
  }
}

}  // namespace
}  // namespace lk::server
