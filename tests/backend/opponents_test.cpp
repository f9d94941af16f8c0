/*
 * Checks how the gateway chooses opponents for the arenas and the mines and how it reads their
 * teams. A selection first reads a board, then loads the chosen players' teams, and then calls
 * back with the index of each opponent listed. It remembers whom it has offered, so the tests
 * count offers over several refreshes and check what makes it forget. Two fixtures serve this: one
 * logs in on a plain backend, the other on a populated one. Boards are rewritten on the backend,
 * while single teams are replaced by queued answers.
 */
#include <limits>
#include <map>
#include <set>

#include "backend/gateway_test.h"
#include "core/records/placeholder_player.h"
#include "server/guilds/guild.h"
#include "server/world.h"

namespace lk {
namespace {

// Builds an inventory item as a team's answer has it. Level 0 leaves the growth data out; any
// other level adds a default hero's data with that level, even one out of range, which a test
// below relies on.
Json Item(const std::string& id, int level = 0) {
  Json item{{"ItemId", id}};
  if (level == 0) return item;
  const HeroPtr hero = MakeDefaultHero(id);
  hero->GrowthInfo.Level = level;
  item["CustomData"] = ToJsonValue(hero->ToCustomData());
  return item;
}

// A full team of four whose last place can be swapped for a bad one, so that a test breaks just
// that place.
Json Starters(Json last = Item("character_004")) {
  return Json::Array({Item("character_001"), Item("character_002"), Item("character_003"), last});
}

// Logs in from the constructor, so each test starts with a player of the late stage and its
// heroes.
class OpponentsTest : public GatewayTest {
 protected:
  explicit OpponentsTest(bool populate = false) : GatewayTest(populate) { LogIn(Stage::Late); }

  // Records each index that a selection reports. Because success goes there and not to Outcome(),
  // an outcome of "" means that nothing failed.
  Callback<int> Listed() {
    return [this](int index) { listed.push_back(index); };
  }

  // Grows over all selections of a test; clear it before comparing it again.
  std::vector<int> listed;
};

class RivalsTest : public OpponentsTest {
 protected:
  RivalsTest() : OpponentsTest(true) {}

  // Runs one arena selection to its end. The ids come back as a set, so a size of 3 also means
  // three different players.
  std::set<std::string> Select() {
    Gateway().GetArenaOppponentList(Listed(), Failure());
    EXPECT_EQ(Outcome(), "");
    std::set<std::string> ids;
    for (const auto& opponent : Gateway().Arena.ArenaOpponentList) ids.insert(opponent.PlayerId);
    return ids;
  }
};

TEST_F(RivalsTest, FreshFacesComeFirstAndOnlyTheTopAreSparedTheStrongestOfFive) {
  std::set<std::string> seen;
  for (int round = 0; round < 4; ++round) seen.merge(Select());
  // Four refreshes of three opponents with nobody offered twice.
  EXPECT_EQ(seen.size(), 12u);
  // Five teams are loaded for each of the four refreshes, though only three are offered.
  EXPECT_EQ(TimesSent("getArenaDefenceTeam"), 20);

  // The score puts the player at the top of the board, where only three teams are loaded: 20 + 3 =
  // 23.
  OnBackend([](server::Player& me) { me.ServerBoard("arena_default").Set(me.Id(), 9000); });
  EXPECT_FALSE(Select().contains(Gateway().User.PlayerId));
  EXPECT_EQ(TimesSent("getArenaDefenceTeam"), 23);
}

TEST_F(RivalsTest, EachRefreshOffersThoseOfferedLeastOften) {
  // A top player, who is offered three, among four rivals: the pool runs dry after the second refresh.
  std::map<std::string, int> offers;
  OnBackend([&](server::Player& me) {
    server::Board board = me.ServerBoard("arena_default");
    // Read before the board is cleared, since the four rivals are put back with their old scores.
    const auto entries = board.Top();
    board.Clear();
    board.Set(me.Id(), 9000);
    for (size_t i = 0; i < 4; ++i) {
      board.Set(entries.at(i).PlayerId, entries.at(i).StatValue);
      offers[entries.at(i).PlayerId] = 0;
    }
  });
  for (int round = 0; round < 8; ++round) {
    const std::set<std::string> offered = Select();
    ASSERT_EQ(offered.size(), 3u);
    // The starting maximum lets the comparison hold should nobody be passed over.
    int mostOffered = 0, leastPassedOver = std::numeric_limits<int>::max();
    for (const auto& [id, count] : offers) {
      if (offered.contains(id)) {
        mostOffered = std::max(mostOffered, count);
      } else {
        leastPassedOver = std::min(leastPassedOver, count);
      }
    }
    // Nobody may be offered who has had more offers than someone passed over. The counts are those
    // from before this round, so they are raised only afterwards.
    EXPECT_LE(mostOffered, leastPassedOver) << "round " << round;
    for (const std::string& id : offered) ++offers.at(id);
  }
  // Eight rounds of three make 24 offers, 6 for each of the four.
  for (const auto& [id, count] : offers) EXPECT_EQ(count, 6) << id;
}

// The opponents offered since the last battle, which the gateway keeps to itself.
struct OfferMemory : ServerNetworkManager {
  // A derived struct may name the protected member, and the pointer it gets has the base class's
  // type. It can therefore be applied to the gateway itself, and no OfferMemory object is needed.
  static constexpr auto kOffered = &OfferMemory::recentMatchList;
};

TEST_F(RivalsTest, AStartReportForgetsTheOfferedOpponentsWhateverItsAnswerAndTheTowerKeepsThem) {
  const struct {
    const char* name;
    std::function<void()> report;
    const char* failing;
    Fault fault;
    bool forgets;
  } kCases[] = {
      {"accepted", [] { Gateway().ReportDungeonStart(1, 1, false, false, 1, {}, {}); }, "", Fault::Error, true},
      {"refused", [] { Gateway().ReportDungeonStart(1, 1, true, false, 1, {}, {}); }, "dungeonStart", Fault::Error,
       true},
      {"never answered", [] { Gateway().ReportDungeonSpecialStart(1, 1, false, 1, {}, {}); }, "dungeonSpecialStart",
       Fault::Drop, true},
      {"tower", [] { Gateway().ReportTowerStart(1, {}, {}); }, "", Fault::Error, false},
  };
  for (const auto& c : kCases) {
    Select();
    ASSERT_FALSE((Gateway().*OfferMemory::kOffered).empty()) << c.name;
    // An empty name stands for no fault, and the fault listed beside it is then not used.
    if (*c.failing) transport->FailNext(c.failing, c.fault);
    c.report();
    // Checked before Outcome() lets an answer in, so the list has to be emptied when the report is
    // sent. That is why a refused or lost report forgets as well.
    EXPECT_EQ((Gateway().*OfferMemory::kOffered).empty(), c.forgets) << c.name;
    Outcome();
  }
}

TEST_F(RivalsTest, AWeakTeamIsLeftOutAndALostOneCostsAnOpponent) {
  // The level of 77 marks the made-up team, whose heroes have no growth data and are weak beside a
  // late player's. Leaving it out still gives three opponents, because more teams are loaded than
  // offered.
  AnswerNext("getArenaDefenceTeam", {{"slotItemList", Starters().Dump()}, {"adventureGroupLevel", 77}});
  EXPECT_EQ(Select().size(), 3u);
  for (const auto& opponent : Gateway().Arena.ArenaOpponentList) EXPECT_NE(opponent.AdventureGroupLevel, 77);

  transport->FailNext("getArenaDefenceTeam", Fault::Network);
  // A team lost on the way is not made up for.
  EXPECT_EQ(Select().size(), 2u);

  // With three teams lost the whole selection fails, and it says so once.
  for (int i = 0; i < 3; ++i) transport->FailNext("getArenaDefenceTeam", Fault::Error);
  Gateway().GetArenaOppponentList(Listed(), Failure());
  EXPECT_EQ(Outcome(), "unknown");
}

TEST_F(RivalsTest, TheGuildArenaOffersNoGuildMate) {
  // Beside the player, a guild-mate and three strangers on the board: only strangers are offered, refresh after
  // refresh, whether or not the lobby has loaded the guild's members.
  std::set<std::string> strangers;
  GuildMemberModel mate;
  OnBackend([&](server::Player& me) {
    const auto guild = server::Guilds(me).Of(me);
    ASSERT_TRUE(guild);
    server::Board board = me.ServerBoard("arena_guild_player");
    const auto entries = board.Top();
    board.Clear();
    board.Set(me.Id(), 900);
    for (const auto& entry : entries) {
      if (entry.PlayerId == me.Id()) continue;
      const bool isMate = std::ranges::any_of(guild->Members, [&](const auto& m) { return m.Id == entry.PlayerId; });
      // Keeps the first guild-mate and the first three strangers, and skips everybody else.
      if (isMate ? !mate.Id.empty() : strangers.size() == 3) continue;
      board.Set(entry.PlayerId, entry.StatValue);
      // Both branches are cast to void because the two expressions have different types.
      isMate ? void(mate.Id = entry.PlayerId) : void(strangers.insert(entry.PlayerId));
    }
  });
  ASSERT_EQ(strangers.size(), 3u);
  ASSERT_FALSE(mate.Id.empty());

  // The order matters. After three refreshes with the member loaded, each stranger has been
  // offered three times and the mate not at all, so the first refresh without the member is sure
  // to pick the mate.
  for (const bool known : {true, false}) {
    Gateway().Guild.GuildMemberData.GuildMemberList.assign(known ? 1 : 0, mate);
    for (int round = 0; round < 3; ++round) {
      Gateway().GetGuildArenaOpponentList(Listed(), Failure());
      EXPECT_EQ(Outcome(), "");
      std::set<std::string> offered;
      for (const auto& opponent : Gateway().Guild.ArenaOpponentList) offered.insert(opponent.PlayerId);
      EXPECT_FALSE(offered.contains(mate.Id)) << known << " " << round;
      // Both sides must be sorted for this, which a std::set is.
      EXPECT_TRUE(std::ranges::includes(strangers, offered)) << known << " " << round;
      // Unknown, the guild-mate, offered least often, takes a place once: its team tells of its guild, and it is
      // passed over from then on.
      EXPECT_EQ(offered.size(), known || round > 0 ? 3u : 2u) << known << " " << round;
    }
  }

  // What the team loads taught is kept for the present guild alone: in another, the one-time mate is a stranger, and
  // back in the first it is learned anew.
  const std::string ownGuild = Gateway().Guild.GuildId;
  for (const std::string& guildId : {std::string("another guild"), ownGuild}) {
    // Only the client's idea of its guild changes; on the backend the player stays where they
    // were.
    Gateway().Guild.GuildId = guildId;
    Gateway().GetGuildArenaOpponentList(Listed(), Failure());
    EXPECT_EQ(Outcome(), "");
    std::set<std::string> offered;
    for (const auto& opponent : Gateway().Guild.ArenaOpponentList) offered.insert(opponent.PlayerId);
    EXPECT_EQ(offered.contains(mate.Id), guildId != ownGuild) << guildId;
    EXPECT_EQ(offered.size(), guildId != ownGuild ? 3u : 2u) << guildId;
  }
}

TEST_F(RivalsTest, ANewSelectionSupersedesOneWhoseTeamsAreUnderWay) {
  // The first selection's callback fails the test, so it must not report anything once a second
  // one has begun.
  Gateway().GetArenaOppponentList([](int) { FAIL(); }, Failure());
  // Lets the board's answer in, which sends the five team loads, but does not wait for their
  // answers.
  services.backend.Poll();
  ASSERT_EQ(TimesSent("getArenaDefenceTeam"), 5);
  EXPECT_EQ(Select().size(), 3u);
  // Exactly one selection has reported; late teams of the first would add further indexes.
  EXPECT_EQ(listed, (std::vector{0, 1, 2}));
}

TEST_F(RivalsTest, TwoReadsOfABoardDoNotDoubleIt) {
  // Both reads are under way before either answer is in, so clearing the list when a read is sent
  // would not be enough: the 10 entries would become 20.
  for (int i = 0; i < 2; ++i) Gateway().GetArenaRankingLeaderboardList(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok,ok");
  ASSERT_EQ(Gateway().Leaderboard.ArenaRankingList.size(), 10u);
  EXPECT_EQ(Gateway().Leaderboard.ArenaRankingList[0].Position, 1);

  const std::vector<LeaderboardParticipantModel>& guilds = Gateway().Leaderboard.GuildArenaRankingList;
  Gateway().GetGuildArenaRankingLeaderboardList(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  // The reference above follows the cache, so the size is copied before the next two reads.
  const size_t ranked = guilds.size();
  ASSERT_GT(ranked, 1u);
  for (int i = 0; i < 2; ++i) Gateway().GetGuildArenaRankingLeaderboardList(Success(), Failure());
  EXPECT_EQ(Outcome(), "ok,ok");
  EXPECT_EQ(guilds.size(), ranked);
  EXPECT_EQ(guilds.back().Position, static_cast<int>(ranked));
}

TEST_F(RivalsTest, ALoneChampionMeetsThePlaceholderOrTheirOwnDefence) {
  // With nobody left on the board there is no one to choose.
  OnBackend([](server::Player& me) { me.GetWorld().GetBoard("arena_champion").Clear(); });
  const auto partner = [&] {
    Gateway().GetChampionArenaOppponentList(Listed(), Failure());
    EXPECT_EQ(Outcome(), "");
    return Gateway().ChampionArena.ArenaOpponentList.at(0);
  };
  EXPECT_EQ(partner().PlayerId, kPlaceholderPlayerId);
  EXPECT_EQ(partner().ServerId, "01");
  // Once the player has a defence team of their own, it takes the placeholder's place.
  Gateway().User.ArenaChampionDefenceSlotInfo = Gateway().User.ArenaChampionSlotInfo;
  EXPECT_EQ(partner().PlayerId, Gateway().User.PlayerId);
}

TEST_F(OpponentsTest, ATeamComesInOrderWithTheSubStarsThatAreInRange) {
  // The items come in reverse, and the hero with level 9 is last, so finding it first shows that
  // the team is sorted.
  const Json items =
      Json::Array({Item("character_004"), Item("character_003"), Item("character_002"), Item("character_001", 9)});
  // Sub-stars follow the order of the items: character_004 gets 2, character_003 has 5 and
  // character_002 has -1, both out of range and read as 0, and character_001 has no entry and gets
  // 0.
  AnswerNext("getArenaDefenceTeam", {{"slotItemList", items.Dump()}, {"subStars", "[2,5,-1]"}, {"templeData", ""}});
  HeroList team;
  Gateway().GetArenaDefenceSlotCharacters(
      "x", 0, [&](int, HeroList heroes, int, auto) { team = heroes; }, Failure());
  EXPECT_EQ(Outcome(), "");
  ASSERT_EQ(team.size(), 4u);
  EXPECT_EQ(team[0]->CharacterLevel(), 9);
  for (const HeroPtr& hero : team) EXPECT_EQ(hero->CharacterSubStar(), hero->CharacterId == "character_004" ? 2 : 0);
}

TEST_F(OpponentsTest, ATeamThatCannotFightFailsItsLoad) {
  // Made from a known hero and then renamed, so that the unknown id comes with growth data.
  Json stranger = Item("character_004", 5);
  stranger["ItemId"] = "character_999";
  Json five = Starters();
  five.Add(Item("character_005"));
  // In turn: an empty place, an unknown hero without growth and with it, a level out of range, a
  // fifth hero, and no list at all. Each fails the load as a whole; no shortened team is handed
  // over.
  for (const Json& items : {Starters(Json()), Starters(Item("character_999")), Starters(stranger),
                            Starters(Item("character_004", 9999)), five, Json()}) {
    AnswerNext("getArenaDefenceTeam", {{"slotItemList", items}});
    Gateway().GetArenaDefenceSlotCharacters("x", 0, {}, Failure());
    EXPECT_EQ(Outcome(), "unknown") << items.Dump();
  }
}

TEST_F(OpponentsTest, AMineSelectionCountsTheFloorAndGathersEveryTeam) {
  // The board holds team counts, so the player's 1 and the miner's 2 make the 3 checked below.
  OnBackend([](server::Player& me) {
    me.ServerBoard("mine_floor_2").Set(me.Id(), 1);
    me.ServerBoard("mine_floor_2").Set("miner", 2);
  });
  Gateway().MineList.resize(kMineCount);
  // Mine 1 stands on floor 1 and looks for opponents on floor 2, which is entry 1 of the floor
  // list. Mine 2 stands on the last floor and has nowhere to look.
  Gateway().MineList[0].Floor = 1;
  Gateway().MineList[1].Floor = kMineFloorCount;
  AnswerNext("getMineTeam",
             {{"teamNumbers", "[2,4]"}, {"slotItemsList", Json::Array({Starters(), Starters()}).Dump()}});
  Gateway().GetMineOpponentList(1, Listed(), Failure());
  EXPECT_EQ(Outcome(), "");
  EXPECT_EQ(listed, std::vector{1});
  EXPECT_EQ(Gateway().MineFloorList[1].CurrentTeamNumber, 3);
  // The answer's two lists belong together by position, so the second team has number 4.
  EXPECT_EQ(Gateway().MineList[0].MineBattleOpponentList.at(1).TeamNumber, 4);

  Gateway().GetMineOpponentList(2, Listed(), Failure());
  EXPECT_EQ(Outcome(), "unknown") << "there is no floor above the last";
}

// A refresh makes new mines, which have no opponents until they are searched for.
TEST_F(OpponentsTest, MineTeamsThatArriveAfterARefreshAreNotTheNewMinesOpponents) {
  OnBackend([](server::Player& me) { me.ServerBoard("mine_floor_1").Set("miner", 2); });
  for (const bool refreshes : {false, true}) {
    // Fresh mines stand on no floor, so the search goes to floor 1, where the miner is.
    Gateway().MineList.assign(kMineCount, {});
    listed.clear();
    AnswerNext("getMineTeam", {{"teamNumbers", "[2]"}, {"slotItemsList", Json::Array({Starters()}).Dump()}});
    Gateway().GetMineOpponentList(1, Listed(), Failure());
    // Sent after the board read, and so answered before the team load that the board's answer sends.
    if (refreshes) Gateway().RefreshMine(true, {}, Failure());
    EXPECT_EQ(Outcome(), "");
    EXPECT_EQ(listed, std::vector{1}) << "the search is told of every team load";
    // One opponent without the refresh. With it the callback still comes, but the team is dropped,
    // because the mine that it was loaded for is gone.
    EXPECT_EQ(Gateway().MineList.at(0).MineBattleOpponentList.size(), refreshes ? 0u : 1u) << refreshes;
  }
}

}  // namespace
}  // namespace lk
