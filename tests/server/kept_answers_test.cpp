/*
 * Checks that a request sent again under the same request id is answered from a stored copy
 * instead of being carried out twice. The tests send requests through a Client or straight to the
 * backend, then compare the answer's text, balances read directly from the world, and the rows of
 * the answers table. They share a player with gems for ten purchases and a simulated clock that
 * moves when a test waits. The limits on number, bytes and age are the server's constants, and the
 * expected counts are worked out from them.
 */
#include "server/kept_answers.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/balance/mode_levels.h"
#include "core/records/guild.h"
#include "server/server_test.h"
#include "server/storage.h"

namespace lk::server {
namespace {

// Counts matches that do not overlap, as the search resumes behind each match: "aa" is found twice
// in "aaaa". The part must not be empty, or the search would never move on.
size_t Occurrences(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

class KeptAnswerTest : public ServerTest {
 protected:
  KeptAnswerTest() { me.Grant(kGem, 10 * price); }

  Json Buy(const Client& buyer, const std::string& request_id) const {
    return buyer.Operation("purchaseItem", {{"ItemId", "bundle_gold_01"}, {"VirtualCurrency", "GE"}, {"Price", price}},
                           request_id);
  }

  // Builds the request by hand because a login has no session to send, and returns the whole
  // answer so that a test can read a refusal too.
  Json LogInWith(const std::string& key, const std::string& request_id) {
    const Json request{{"operation", "login"}, {"body", {{"Kind", "device"}, {"Key", key}}}, {"requestId", request_id}};
    return Json::ParseOrThrow(backend.Handle(request.Dump()));
  }

  // A change that is carried out each time, with a small answer.
  static void Change(const Client& player, const std::string& request_id) {
    ASSERT_TRUE(player.Operation("setLanguage", {{"Language", "ko"}}, request_id).Has("data"));
  }

  static Json Chat(const Client& player, const std::string& function, const Json& arguments,
                   const std::string& request_id) {
    return player.Operation("function", {{"FunctionName", function}, {"Arguments", arguments}}, request_id);
  }

  static void FoundGuild(Client& master) {
    master.SetLevel(ModeLevel::kGuild);
    master.Grant(kGem, 300);
    master.Ok("guildCreate", {{"guildName", "Lamplighters"}, {"isPrivate", false}});
  }

  int KeptAnswers() { return static_cast<int>(world.storage.Query("SELECT 1 FROM answers").size()); }
  // How many answers the player's account keeps, and their bytes.
  std::pair<int64_t, int64_t> KeptOf(const Client& player) {
    // An aggregate without GROUP BY yields one row even for an account with no answers, so [0]
    // exists; coalesce turns the NULL sum of no rows into 0.
    const Row row =
        world.storage.Query("SELECT count(*), coalesce(sum(size), 0) FROM answers WHERE account = ?", {player.Id()})[0];
    return {row.Long(0), row.Long(1)};
  }

  const int price = world.rules.Item("bundle_gold_01").VirtualCurrencyPrices.at("GE");
  const int gold = world.rules.Item("bundle_gold_01").Bundle->Currencies.at("GD");
};

TEST_F(KeptAnswerTest, ARepeatIsAnsweredAsTheFirstAndCarriedOutOnce) {
  const int64_t gems = me.Amount(kGem), gold_before = me.Amount(kGold);
  const Json first = Buy(me, "install-1");
  ASSERT_TRUE(first.Has("data")) << first.Dump();
  for (int repeat = 0; repeat < 3; ++repeat) EXPECT_EQ(Buy(me, "install-1").Dump(), first.Dump());
  EXPECT_EQ(me.Amount(kGem), gems - price);
  EXPECT_EQ(me.Amount(kGold), gold_before + gold);

  // A function's answer is kept as well, and a new id is a new request.
  FoundGuild(me);
  const Json said = Chat(me, "guildMessageAdd", {{"message", "once"}}, "install-2");
  EXPECT_EQ(Chat(me, "guildMessageAdd", {{"message", "once"}}, "install-2").Dump(), said.Dump());
  EXPECT_EQ(Occurrences(me.Ok("guildMessageRefresh")["messageRecord"].AsString(), "once"), 1);
  EXPECT_TRUE(Buy(me, "install-3").Has("data"));
  // The guild was founded in between, so this holds only if founding it used up the 300 gems that
  // FoundGuild granted. The two prices are those of install-1 and install-3.
  EXPECT_EQ(me.Amount(kGem), gems - 2 * price);
}

TEST_F(KeptAnswerTest, ARequestThatChangedNothingIsAnsweredAfresh) {
  FoundGuild(me);
  Client member = NewPlayer();
  member.SetLevel(ModeLevel::kGuild);
  member.Ok("guildJoin", {{"guildId", me.Id()}});
  const int kept = KeptAnswers();
  const Json before = Chat(me, "guildMessageRefresh", {}, "look");
  member.Ok("guildMessageAdd", {{"message", "news"}});
  const Json after = Chat(me, "guildMessageRefresh", {}, "look");
  EXPECT_FALSE(Contains(before.Dump(), "news"));
  EXPECT_TRUE(Contains(after.Dump(), "news")) << after.Dump();
  me.Operation("getInventory", {}, "read");
  EXPECT_EQ(KeptAnswers(), kept);
}

TEST_F(KeptAnswerTest, AnAccountKeepsItsLatestAnswersOverAllItsSessions) {
  Client other = NewPlayer();
  other.Grant(kGem, price);
  ASSERT_TRUE(Buy(other, "theirs").Has("data"));
  const int64_t other_gems = other.Amount(kGem);

  // Each login ends the session before it, and its answer counts as well.
  std::optional<Client> session;
  // Each round adds the login's answer and half the limit in changes, so three rounds exceed the
  // limit: were it 10, they would make 3 * (1 + 5) = 18 answers, of which 10 stay.
  for (int login = 0; login < 3; ++login) {
    const Json answer = LogInWith("device 1", "login-" + std::to_string(login));
    ASSERT_TRUE(answer.Has("data"));
    session.emplace(backend, world, answer["data"]);
    for (int i = 0; i < kMostKeptAnswers / 2; ++i) Change(*session, Format("change-{0}-{1}", login, i));
  }
  EXPECT_EQ(KeptOf(me).first, kMostKeptAnswers);

  // The oldest is forgotten first, and then carried out again as a new request.
  const int64_t gems = me.Amount(kGem);
  ASSERT_TRUE(Buy(*session, "bought").Has("data"));
  // The purchase and one change fewer than the limit fill the account exactly, so the purchase is
  // its oldest answer and still kept.
  for (int i = 1; i < kMostKeptAnswers; ++i) Change(*session, "after-" + std::to_string(i));
  ASSERT_TRUE(Buy(*session, "bought").Has("data"));
  EXPECT_EQ(me.Amount(kGem), gems - price);
  // One more answer pushes the purchase out. The repeat just before did not make it younger, or a
  // change's answer would have gone instead and the next purchase would cost nothing.
  Change(*session, "last");
  ASSERT_TRUE(Buy(*session, "bought").Has("data"));
  EXPECT_EQ(me.Amount(kGem), gems - 2 * price);

  // The other account's single answer outlasts all this, because the limit is counted for each
  // account apart.
  EXPECT_TRUE(Buy(other, "theirs").Has("data"));
  EXPECT_EQ(other.Amount(kGem), other_gems);
  EXPECT_EQ(KeptOf(other).first, 1);
}

TEST_F(KeptAnswerTest, AFloodOfLargeAnswersKeepsTheirBytesAndTheWorldsSize) {
  FoundGuild(me);
  const std::string words(kMaxGuildMessageLength, 'w');
  int sent = 0;
  // The counter runs on over both floods, so every message has an id of its own and none is taken
  // for a repeat.
  const auto flood = [&](int count) {
    for (int i = 0; i < count; ++i) Chat(me, "guildMessageAdd", {{"message", words}}, std::to_string(++sent));
  };
  flood(2 * kMostKeptAnswers);
  const auto [count, bytes] = KeptOf(me);
  // Fewer answers than the limit on their number shows that the bytes ran out first. One more
  // average answer must pass the byte limit, so no more is forgotten than needed: with a limit of
  // 1000 and answers of 90, 11 stay with 990 bytes, and 1080 is too much.
  EXPECT_LT(count, kMostKeptAnswers);
  EXPECT_LE(bytes, kMostKeptBytes);
  EXPECT_GT(bytes + bytes / count, kMostKeptBytes);

  // What was forgotten makes room for what comes, so the file stops growing.
  const auto pages = [&] { return world.storage.Query("PRAGMA page_count")[0].Long(0); };
  const int64_t pages_before = pages();
  flood(4 * kMostKeptAnswers);
  EXPECT_LE(pages(), pages_before + 2);
}

TEST_F(KeptAnswerTest, AnAnswerIsGivenForItsTimeAndNeverAfter) {
  const int64_t gems = me.Amount(kGem);
  ASSERT_TRUE(Buy(me, "old").Has("data"));
  // The last second still counts: at exactly this age the answer is given again, one second later
  // it is not.
  Wait(kKeptAnswerSeconds);
  ASSERT_TRUE(Buy(me, "old").Has("data"));
  EXPECT_EQ(me.Amount(kGem), gems - price);
  // Past its time the id is a new request's, even with nothing written in between that would forget the first.
  Wait(1);
  ASSERT_TRUE(Buy(me, "old").Has("data"));
  EXPECT_EQ(me.Amount(kGem), gems - 2 * price);
  ASSERT_TRUE(Buy(me, "old").Has("data"));
  EXPECT_EQ(me.Amount(kGem), gems - 2 * price);
}

TEST_F(KeptAnswerTest, EachRequestForgetsABoundedBatchOfAnswersPastTheirTime) {
  const Client players[] = {me, NewPlayer(), NewPlayer()};
  const int per_player = kMostKeptAnswers - 4, past = 3 * per_player;
  for (const Client& player : players) {
    // The player's id is part of the request id, since an id used by one player is refused to
    // another.
    for (int i = 0; i < per_player; ++i) Change(player, Format("{0}-{1}", player.Id(), i));
  }
  ASSERT_EQ(KeptAnswers(), past);
  Wait(kKeptAnswerSeconds + 1);
  Change(me, "new-0");
  ASSERT_EQ(KeptAnswers(), past - kForgottenAtOnce + 1);
  int requests = 1;
  while (KeptAnswers() > requests) {
    Change(me, "new-" + std::to_string(requests++));
    // After n requests at most n batches are gone and n answers are new. The last batch may be
    // short, so this is only a lower bound: with 100 old answers and batches of 30, the fourth
    // request finds 10, and the division below gives (100 + 29) / 30 = 4.
    EXPECT_GE(KeptAnswers(), past - requests * kForgottenAtOnce + requests);
  }
  EXPECT_EQ(requests, (past + kForgottenAtOnce - 1) / kForgottenAtOnce);
}

TEST_F(KeptAnswerTest, AnIdIsNeverAnsweredToAnotherPlayerSessionOrRequest) {
  ASSERT_TRUE(Buy(me, "mine").Has("data"));
  const int64_t my_gems = me.Amount(kGem);
  const Json dearer{{"ItemId", "bundle_gold_01"}, {"VirtualCurrency", "GE"}, {"Price", price + 1}};
  const Json another_request = me.Operation("purchaseItem", dearer, "mine");
  Client other = NewPlayer();
  other.Grant(kGem, price);
  const int64_t other_gems = other.Amount(kGem);
  const Json another_player = Buy(other, "mine");
  // This login has to come after the requests sent with me, because it ends their session.
  const Client my_next_session = LogIn("device 1");
  ASSERT_EQ(my_next_session.Id(), me.Id());
  const Json another_session = Buy(my_next_session, "mine");

  for (const auto& [what, answer] : {std::pair("another request", another_request),
                                     {"another player", another_player},
                                     {"another session", another_session}}) {
    EXPECT_EQ(answer["error"].AsString(), "the request id was used for another request") << what;
    EXPECT_TRUE(answer["refused"].AsBool()) << what;
  }
  EXPECT_EQ(other.Amount(kGem), other_gems);
  EXPECT_EQ(me.Amount(kGem), my_gems);
}

TEST_F(KeptAnswerTest, ARepeatedLoginGivesTheSameSessionToItsKeyAlone) {
  const Json first = LogInWith("tablet", "login-1");
  const Json again = LogInWith("tablet", "login-1");
  const std::string session = first["data"]["Session"].AsString();
  EXPECT_EQ(again["data"]["Session"].AsString(), session);
  EXPECT_EQ(again["data"]["PlayerId"], first["data"]["PlayerId"]);
  const Client player(backend, world, again["data"]);
  EXPECT_TRUE(player.Operation("getInventory").Has("data"));
  // The world keeps the session sealed, never as it is.
  EXPECT_FALSE(Contains(world.storage.Dump(), session));

  const Json stranger = LogInWith("someone else's tablet", "login-1");
  EXPECT_EQ(stranger["error"].AsString(), "the request id was used for another request");
  EXPECT_FALSE(Contains(stranger.Dump(), session));

  // Once a later login has ended that session, a repeat signs in anew.
  ASSERT_TRUE(LogInWith("tablet", "login-2").Has("data"));
  const Json late = LogInWith("tablet", "login-1");
  EXPECT_NE(late["data"]["Session"].AsString(), session);
  EXPECT_TRUE(Client(backend, world, late["data"]).Operation("getInventory").Has("data"));
}

TEST_F(KeptAnswerTest, AMalformedIdIsRefusedAndChangesNothing) {
  const int64_t gems = me.Amount(kGem);
  int logins = 0;
  for (const Json& id : {Json(""), Json(7), Json(std::string(65, 'x')), Json("a b"), Json("line\n")}) {
    // Written out by hand since Client::Operation takes the id as a string and leaves an empty one
    // out, so neither "" nor 7 could be sent through it. Each case logs in anew, under a valid id.
    Json request{{"operation", "purchaseItem"},
                 {"session", LogInWith("device 1", "login-" + std::to_string(++logins))["data"]["Session"]},
                 {"body", {{"ItemId", "bundle_gold_01"}, {"VirtualCurrency", "GE"}, {"Price", price}}},
                 {"requestId", id}};
    const Json answer = Json::ParseOrThrow(backend.Handle(request.Dump()));
    EXPECT_EQ(answer["error"].AsString(), "the request id is not valid") << id.Dump();
  }
  EXPECT_EQ(me.Amount(kGem), gems);
}

}  // namespace
}  // namespace lk::server
