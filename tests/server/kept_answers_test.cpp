#include "server/kept_answers.h"
#include "base/strings.h"
#include "server/server_test.h"
#include "server/storage.h"

namespace lk::server {
namespace {

class KeptAnswerTest : public ServerTest {
 protected:
  KeptAnswerTest() { me.Grant(kGem, 10 * price); }

  Json Buy(const Client& buyer, const std::string& request_id) const {
    return buyer.Operation("purchaseItem", {{"ItemId", "bundle_gold_01"}, {"VirtualCurrency", "GE"}, {"Price", price}},
                           request_id);
  }

  Json LogInWith(const std::string& key, const std::string& request_id) {
    const Json request{{"operation", "login"}, {"body", {{"Kind", "device"}, {"Key", key}}}, {"requestId", request_id}};
    return Json::ParseOrThrow(backend.Handle(request.Dump()));
  }

  int KeptAnswers() { return static_cast<int>(world.storage.Query("SELECT 1 FROM answers").size()); }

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
  const Json setting = me.Operation("function", {{"FunctionName", "defaultPlayerSetting"}}, "install-2");
  EXPECT_EQ(me.Operation("function", {{"FunctionName", "defaultPlayerSetting"}}, "install-2").Dump(), setting.Dump());
  EXPECT_TRUE(Buy(me, "install-3").Has("data"));
  EXPECT_EQ(me.Amount(kGem), gems - 2 * price);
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

TEST_F(KeptAnswerTest, ReadsAreAnsweredAfreshAndAnswersAreForgottenInTime) {
  me.Operation("getInventory", {}, "read");
  EXPECT_EQ(KeptAnswers(), 0);
  Buy(me, "old");
  Wait(kKeptAnswerSeconds);
  Buy(me, "recent");
  EXPECT_EQ(KeptAnswers(), 2);
  Wait(1);
  Buy(me, "new");
  EXPECT_EQ(KeptAnswers(), 2);
}

TEST_F(KeptAnswerTest, AMalformedIdIsRefusedAndChangesNothing) {
  const int64_t gems = me.Amount(kGem);
  int logins = 0;
  for (const Json& id : {Json(""), Json(7), Json(std::string(65, 'x')), Json("a b"), Json("line\n")}) {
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
