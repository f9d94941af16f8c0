#include "platform/backend_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "base/clock.h"
#include "platform/http_handler.h"
#include "platform/scripted_transport.h"
#include "platform/threaded_transport.h"
#include "server/backend.h"
#include "server/http_server.h"

namespace lk {
namespace {

using Fault = ScriptedTransport::Fault;

void Settle(BackendClient& client) {
  for (int polls = 0; client.Outstanding() > 0; ++polls) {
    ASSERT_LT(polls, 30'000) << "a request is still outstanding";
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// "ok", "refused" or "unanswered".
std::string LogIn(BackendClient& client, const std::string& device_id = "device") {
  std::string outcome;
  client.LoginWithAndroidDeviceId(
      device_id, "model", "system", [&](const LoginResult&) { outcome += "ok"; },
      [&](const BackendError& error) { outcome += error.IsRefusal ? "refused" : "unanswered"; });
  EXPECT_EQ(outcome, "") << "called back inside the call";
  Settle(client);
  return outcome;
}

// Asks the catalog for the gem price of the smallest feather bundle, into `price` once settled.
void AskFeatherPrice(BackendClient& client, int& price, BackendClient::OnError on_error = nullptr) {
  client.GetCatalogItems(
      [&price](const std::vector<CatalogItem>& catalog) {
        for (const CatalogItem& item : catalog) {
          if (item.ItemId == "bundle_feather_01") price = item.VirtualCurrencyPrices.at("GE");
        }
      },
      std::move(on_error));
}

class BackendClientTest : public testing::Test {
 protected:
  server::Backend backend{{.populate = false}};
  ScriptedTransport* transport = new ScriptedTransport([this](auto& request) { return backend.Handle(request); });
  BackendClient client{std::unique_ptr<Transport>(transport)};
};

TEST_F(BackendClientTest, EveryOperationIsUnderstood) {
  ASSERT_EQ(LogIn(client), "ok");
  const auto fail = [](const BackendError& error) { ADD_FAILURE() << error.ErrorMessage; };
  const auto filled = [](const auto& result) { EXPECT_FALSE(result.empty()); };
  const auto buy_feathers = [&](const std::vector<CatalogItem>& catalog) {
    for (const CatalogItem& item : catalog) {
      if (item.ItemId != "bundle_feather_01") continue;
      EXPECT_GT(item.BundledCurrencies.at("FE"), 0);
      client.PurchaseItem(item.ItemId, "GE", item.VirtualCurrencyPrices.at("GE"), filled, fail);
    }
  };
  client.ExecuteFunction(
      {"defaultPlayerSetting"}, [](auto& result) { EXPECT_TRUE(result.Answer.Has("nextExp")); }, fail);
  client.LinkCustomId("user", nullptr, fail);
  client.LinkGameCenterAccount("user", nullptr, fail);
  client.UpdateDisplayName("Tester", filled, fail);
  client.SetProfileLanguage("zh-Hant", nullptr, fail);
  client.RegisterAndroidPush("token", "hello", nullptr, fail);
  client.GetTitleData(filled, fail);
  client.GetTitleNews(
      2, [](auto& news) { EXPECT_EQ(news.size(), 2u); }, fail);
  client.GetCatalogItems(buy_feathers, fail);
  client.GetUserInventory([](auto& result) { EXPECT_EQ(result.Inventory.at(0).CustomData.size(), 3u); }, fail);
  client.GetUserReadOnlyData(filled, fail);
  client.UpdateUserData({{"tutorial_progress", "2"}}, nullptr, fail);
  client.RedeemCoupon("LAN-TERN-KEY", nullptr, fail);
  client.GetLeaderboard("arena_default", 0, 10, nullptr, fail);
  client.GetLeaderboardAroundPlayer("arena_default", 1, filled, fail);
  Settle(client);
  EXPECT_EQ(transport->Sent().back(), "purchaseItem");
}

TEST_F(BackendClientTest, EachFaultEndsAsItShould) {
  const std::pair<Fault, const char*> cases[] = {{Fault::Error, "refused"},
                                                 {Fault::Empty, "unanswered"},
                                                 {Fault::Network, "unanswered"},
                                                 {Fault::LoseAnswer, "unanswered"},
                                                 {Fault::Drop, ""}};
  for (const auto& [fault, outcome] : cases) {
    transport->FailNext("login", fault);
    EXPECT_EQ(LogIn(client), outcome);
    EXPECT_FALSE(client.IsSignedIn());
  }
  ASSERT_EQ(LogIn(client), "ok");

  std::string answers;
  transport->FailNext("featherRecharging", Fault::Error);
  transport->FailNext("featherRecharging", Fault::Empty);
  transport->SetReversed(true);
  for (int i = 0; i < 3; ++i) {
    client.ExecuteFunction(
        {"featherRecharging"}, [&](auto& result) { answers += result.Answer.Dump(); }, nullptr);
  }
  Settle(client);
  EXPECT_EQ(answers, R"({"rechargedFeather":0}null{"error":true})");
}

TEST(BackendClient, ARequestThatArrivesTwiceIsCarriedOutOnce) {
  server::Backend backend{{.populate = false}};
  std::vector<std::string> ids;
  // Every request reaches the backend twice, as it does when the answer to the first was lost on the way.
  const auto twice = [&](const std::string& request) {
    ids.push_back(Json::ParseOrThrow(request)["requestId"].AsString());
    backend.Handle(request);
    return backend.Handle(request);
  };
  BackendClient client(std::make_unique<ScriptedTransport>(twice));
  ASSERT_EQ(LogIn(client), "ok");
  const auto fail = [](const BackendError& error) { ADD_FAILURE() << error.ErrorMessage; };
  int gems = 0, price = 0;
  client.ExecuteFunction({"defaultPlayerSetting"}, nullptr, fail);
  client.GetUserInventory([&](const InventoryResult& result) { gems = result.VirtualCurrency.at("GE"); }, fail);
  AskFeatherPrice(client, price, fail);
  Settle(client);
  ASSERT_GT(price, 0);
  for (int i = 0; i < 2; ++i) client.PurchaseItem("bundle_feather_01", "GE", price, nullptr, fail);
  client.GetUserInventory([&](const InventoryResult& result) { gems -= result.VirtualCurrency.at("GE"); }, fail);
  Settle(client);
  EXPECT_EQ(gems, 2 * price);

  EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
  BackendClient other(std::make_unique<ScriptedTransport>(twice));
  LogIn(other);
  EXPECT_NE(ids.back().substr(0, ids.back().find('-')), ids.front().substr(0, ids.front().find('-')));
}

// A signed-in player on a simulated clock who buys feathers, and what becomes of each purchase.
class PurchaseSettlingTest : public BackendClientTest {
 protected:
  using Settling = BackendClient::Settling;

  void SetUp() override {
    Clock::Simulate(1.8e9);
    ASSERT_EQ(LogIn(client), "ok");
    client.ExecuteFunction({"defaultPlayerSetting"}, nullptr, nullptr);
    AskFeatherPrice(client, price);
    Settle(client);
    client.on_unsettled = [&](const std::string& name, Settling settling) {
      EXPECT_EQ(name, "purchaseItem");
      ++heard[static_cast<int>(settling)];
    };
  }
  void TearDown() override { Clock::UseSystemTime(); }

  void Buy() {
    client.PurchaseItem(
        "bundle_feather_01", "GE", price, [&](const auto&) { ++bought; }, [&](const auto&) { ++failed; });
  }
  long Copies() const { return std::ranges::count(transport->Sent(), std::string("purchaseItem")); }
  // Waits, settlements, purchases given up, purchases made and failures heard.
  std::tuple<int, int, int, int, int> Heard() const { return {heard[0], heard[1], heard[2], bought, failed}; }

  int price = 0, bought = 0, failed = 0;
  std::array<int, 3> heard{};
};

TEST_F(PurchaseSettlingTest, AnUnansweredPurchaseWaitsForAnAnswerWhileTheBackendKeepsOne) {
  // Told of once; sent again after a pause, or at once when another answer shows that the backend is back.
  transport->FailNext("purchaseItem", Fault::LoseAnswer);
  transport->FailNext("purchaseItem", Fault::Network);
  Buy();
  for (int i = 0; i < 3; ++i) client.Poll();
  EXPECT_EQ(Copies(), 1);
  EXPECT_EQ(client.Outstanding(), 1);
  Clock::Advance(2);
  for (int i = 0; i < 3; ++i) client.Poll();
  EXPECT_EQ(Copies(), 2);
  client.GetTitleNews(1, nullptr, nullptr);
  Settle(client);
  EXPECT_EQ(Copies(), 3);
  EXPECT_EQ(Heard(), std::tuple(1, 1, 0, 1, 0));

  // A read is not held, nor a refusal.
  transport->FailNext("getNews", Fault::Network);
  client.GetTitleNews(1, nullptr, [&](const auto&) { ++failed; });
  transport->FailNext("purchaseItem", Fault::Error);
  Buy();
  Settle(client);
  EXPECT_EQ(Heard(), std::tuple(1, 1, 0, 1, 2));

  // Given up before the backend forgets the answer it may have kept, after which a copy would be carried out anew.
  for (int i = 0; i < 40; ++i) transport->FailNext("purchaseItem", Fault::Network);
  Buy();
  client.Poll();
  std::vector<double> times{Clock::Now()};
  for (int second = 0; second < 600 && client.Outstanding() > 0; ++second) {
    Clock::Advance(1);
    const long before = Copies();
    client.Poll();
    if (Copies() > before) times.push_back(Clock::Now());
  }
  EXPECT_EQ(client.Outstanding(), 0);
  EXPECT_EQ(Heard(), std::tuple(2, 1, 1, 1, 2));
  ASSERT_GT(times.size(), 5u);
  EXPECT_LT(times.size(), 40u) << "sent more often than every few seconds";
  // Each pause lies in the upper half of a span that doubles from 2 s up to 30 s; here the clock moves a whole second
  // at a time, and a copy's failure is heard a second after it was sent.
  int shorter = 0;
  for (size_t i = 1; i < times.size(); ++i) {
    const double span = std::min(2.0 * (1 << std::min<size_t>(i - 1, 8)), 30.0);
    EXPECT_GE(times[i] - times[i - 1], span / 2) << i;
    EXPECT_LE(times[i] - times[i - 1], span + 2) << i;
    shorter += times[i] - times[i - 1] < span;
  }
  EXPECT_GT(shorter, 0) << "no pause was drawn";
}

// A copy must carry the session of the first sending, which a login ends: so the copies go first, and a purchase that
// they did not settle is given up, never told as failed.
TEST_F(PurchaseSettlingTest, AnUnsettledPurchaseGoesAheadOfALoginAndIsGivenUpOnceItsSessionHasEnded) {
  transport->FailNext("purchaseItem", Fault::LoseAnswer);
  Buy();
  client.Poll();
  ASSERT_EQ(LogIn(client), "ok");
  EXPECT_EQ(transport->Sent().end()[-2], "purchaseItem");
  EXPECT_EQ(Heard(), std::tuple(1, 1, 0, 1, 0));

  transport->FailNext("purchaseItem", Fault::LoseAnswer);
  transport->FailNext("purchaseItem", Fault::Network);
  Buy();
  client.Poll();
  ASSERT_EQ(LogIn(client), "ok");
  EXPECT_EQ(client.Outstanding(), 0);
  EXPECT_EQ(Copies(), 4) << "a copy with the ended session was sent";
  EXPECT_EQ(Heard(), std::tuple(2, 1, 1, 1, 0));
}

// The backend's word that it could not judge a copy (here a fault of its own) says nothing of the first sending,
// which was made; the first sending's own such answer says that nothing was done.
TEST(BackendClient, ACopyThatTheBackendCannotJudgeSettlesNothing) {
  Clock::Simulate(1.8e9);
  server::Backend backend{{.populate = false}};
  int unjudged = 0;
  auto* transport = new ScriptedTransport([&](const std::string& request) -> std::optional<std::string> {
    if (unjudged > 0 && Json::ParseOrThrow(request)["operation"] == Json("purchaseItem")) {
      --unjudged;
      return R"({"error": "internal error", "refused": false})";
    }
    return backend.Handle(request);
  });
  BackendClient client{std::unique_ptr<Transport>(transport)};
  ASSERT_EQ(LogIn(client), "ok");
  client.ExecuteFunction({"defaultPlayerSetting"}, nullptr, nullptr);
  int price = 0;
  AskFeatherPrice(client, price);
  Settle(client);
  std::string outcomes;
  client.on_unsettled = [&](const std::string&, BackendClient::Settling settling) {
    outcomes += settling == BackendClient::Settling::Settled ? "settled " : "waits ";
  };
  const auto buy = [&] {
    client.PurchaseItem(
        "bundle_feather_01", "GE", price, [&](const auto&) { outcomes += "bought "; },
        [&](const auto&) { outcomes += "failed "; });
  };
  transport->FailNext("purchaseItem", Fault::LoseAnswer);
  buy();
  client.Poll();
  unjudged = 2;
  for (int second = 0; second < 60 && client.Outstanding() > 0; ++second) {
    Clock::Advance(1);
    client.Poll();
  }
  EXPECT_EQ(outcomes, "waits settled bought ");
  EXPECT_EQ(unjudged, 0);

  outcomes.clear();
  unjudged = 1;
  buy();
  Settle(client);
  EXPECT_EQ(outcomes, "failed ");
  Clock::UseSystemTime();
}

// Of the other operations, those that change something the player is told of settle as a purchase does. The rest, the
// reads among them, fail when every try ends without an answer.
TEST(BackendClient, TheOperationsThatChangeWhatThePlayerIsToldOfSettle) {
  Clock::Simulate(1.8e9);
  server::Backend backend{{.populate = false}};
  auto* transport = new ScriptedTransport([&](const std::string& request) { return backend.Handle(request); });
  BackendClient client{std::unique_ptr<Transport>(transport)};
  ASSERT_EQ(LogIn(client), "ok");
  std::vector<std::string> waited, unanswered;
  client.on_unsettled = [&](const std::string& name, BackendClient::Settling settling) {
    if (settling == BackendClient::Settling::Waiting) waited.push_back(name);
  };
  const auto fail = [&](const BackendError& error) {
    if (!error.IsRefusal) unanswered.push_back(error.ErrorMessage.substr(0, error.ErrorMessage.find(':')));
  };
  const std::pair<const char*, std::function<void()>> sends[] = {
      {"link", [&] { client.LinkCustomId("another key", nullptr, fail); }},
      {"setDisplayName", [&] { client.UpdateDisplayName("Wren", nullptr, fail); }},
      {"redeemCoupon", [&] { client.RedeemCoupon("NO SUCH CODE", nullptr, fail); }},
      {"setLanguage", [&] { client.SetProfileLanguage("ko", nullptr, fail); }},
      {"getCatalog", [&] { client.GetCatalogItems(nullptr, fail); }},
  };
  for (const auto& [name, send] : sends) {
    transport->FailNext(name, Fault::Network);
    send();
    for (int second = 0; second < 60 && client.Outstanding() > 0; ++second) {
      Clock::Advance(1);
      client.Poll();
    }
    EXPECT_EQ(client.Outstanding(), 0) << name;
  }
  EXPECT_EQ(waited, (std::vector<std::string>{"link", "setDisplayName", "redeemCoupon"}));
  EXPECT_EQ(unanswered, (std::vector<std::string>{"setLanguage", "getCatalog"}));
  Clock::UseSystemTime();
}

TEST(BackendClient, AMalformedAnswerIsAFailure) {
  for (const char* answer : {"<html>", "[]", R"({"data":{"PlayerId":"1"}})"}) {
    BackendClient client(std::make_unique<ThreadedTransport>([answer](auto&) { return answer; }));
    EXPECT_EQ(LogIn(client), "unanswered") << answer;
  }
}

TEST(BackendClient, ASilentBackendFailsEveryQueuedRequestInTime) {
  std::promise<void> release;
  const auto hang = [released = release.get_future().share()](auto&) {
    released.wait();
    return std::nullopt;
  };
  BackendClient client(std::make_unique<ThreadedTransport>(hang, 0.05));
  client.GetTitleData(nullptr, nullptr);
  EXPECT_EQ(LogIn(client), "unanswered");
  release.set_value();
}

// A request that waited behind slow ones is timed from when it went out: failing it while it is still on its way
// would tell the player that what the server then carries out was not done.
TEST(BackendClient, ARequestOnItsWayIsTimedFromItsSending) {
  // Shared, since a worker left behind may outlive the test.
  const auto handled = std::make_shared<std::atomic<int>>(0);
  const auto slow = [handled](const std::string& request) -> std::optional<std::string> {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ++*handled;
    return request;
  };
  std::vector<std::optional<std::string>> answers;
  {
    ThreadedTransport transport(slow, 0.3);
    for (const char* request : {"a", "b"}) {
      transport.Send(request, request, [&answers](const auto& answer) { answers.push_back(answer); });
    }
    while (transport.Outstanding() > 0) {
      transport.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"a", "b"}));

  // One that has waited its whole limit before it could go out fails unsent.
  std::promise<void> release;
  const auto stuck = [handled, released = release.get_future().share()](const std::string& request) {
    released.wait();
    if (request == "b") ++*handled;
    return std::optional<std::string>("late");
  };
  *handled = 0;
  answers.clear();
  {
    ThreadedTransport transport(stuck, 0.05);
    for (const char* request : {"a", "b"}) {
      transport.Send(request, request, [&answers](const auto& answer) { answers.push_back(answer); });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    release.set_value();
    while (transport.Outstanding() > 0) {
      transport.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers.back(), std::nullopt);
  EXPECT_EQ(*handled, 0);
}

TEST_F(BackendClientTest, WorksOverHttpWhileTheServerLives) {
  auto server = std::make_unique<server::HttpServer>(backend, "127.0.0.1", 0);
  BackendClient remote(MakeHttpTransport(server->Url()));
  EXPECT_EQ(LogIn(remote), "ok");
  EXPECT_EQ(LogIn(remote, std::string(2 * server::Backend::kMaxRequestBytes, 'x')), "unanswered");
  server.reset();
  EXPECT_EQ(LogIn(remote), "unanswered");
  EXPECT_THROW(MakeHttpTransport("example.org"), std::invalid_argument);
}

TEST_F(BackendClientTest, HttpsNeedsATrustedCertificateForThatHost) {
  const std::string stem = testing::TempDir() + "backend_client_test_" + std::to_string(getpid());
  const std::string certificate = stem + ".crt", key = stem + ".key";
  const std::string make =
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out " +
      certificate + " -keyout " + key + " 2>/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  const server::HttpServer server(backend, "127.0.0.1", 0, certificate, key);
  const server::HttpServer other_host(backend, "127.0.0.2", 0, certificate, key);

  BackendClient trusting(MakeHttpTransport(server.Url(), certificate));
  BackendClient wary(MakeHttpTransport(server.Url()));
  BackendClient misled(MakeHttpTransport(other_host.Url(), certificate));
  EXPECT_EQ(LogIn(trusting), "ok");
  EXPECT_EQ(LogIn(wary), "unanswered");
  EXPECT_EQ(LogIn(misled), "unanswered");
  std::remove(certificate.c_str());
  std::remove(key.c_str());
}

}  // namespace
}  // namespace lk
