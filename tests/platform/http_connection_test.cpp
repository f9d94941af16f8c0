#include "platform/http_connection.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "server/backend.h"
#include "server/http_server.h"

namespace lk {
namespace {

using namespace std::chrono_literals;

// A server on the loopback address that does with each connection what a test tells it, and counts the requests.
class ScriptedServer {
 public:
  // Given the connection's number from 0, its socket, and a way to read one request from it.
  using Behaviour = std::function<void(int number, int socket, const std::function<bool()>& read_request)>;

  explicit ScriptedServer(Behaviour behaviour) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(listener_, 8), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::thread([this, behaviour = std::move(behaviour)] {
      for (int number = 0; !stopping_; ++number) {
        pollfd waiting{.fd = listener_, .events = POLLIN};
        while (!stopping_ && poll(&waiting, 1, 20) == 0) {
        }
        if (stopping_) return;
        const int connection = accept(listener_, nullptr, nullptr);
        ++connections_;
        behaviour(number, connection, [this, connection] { return ReadRequest(connection); });
        close(connection);
      }
    });
  }
  ~ScriptedServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
  }

  const std::string& Url() const { return url_; }
  int Connections() const { return connections_; }
  int Requests() const { return requests_; }

  static void Answer(int socket, std::string_view body, bool keep_alive = true) {
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                               (keep_alive ? "\r\n\r\n" : "\r\nConnection: close\r\n\r\n") + std::string(body);
    send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
  }

 private:
  bool ReadRequest(int socket) {
    std::string received;
    char bytes[4096];
    while (true) {
      const size_t end = received.find("\r\n\r\n");
      if (end != std::string::npos) {
        const size_t length = std::stoul(received.substr(received.find("Content-Length: ") + 16));
        if (received.size() >= end + 4 + length) break;
      }
      const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
      if (count <= 0) return false;
      received.append(bytes, size_t(count));
    }
    ++requests_;
    return true;
  }

  int listener_;
  std::string url_;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> connections_ = 0, requests_ = 0;
  std::thread thread_;
};

constexpr HttpConnection::Limits kQuick{
    .connect = 2000ms, .exchange = 500ms, .unacknowledged = 200ms, .first_pause = 20ms, .longest_pause = 80ms};
// Longer than a try would have waited before its copy, when silence brought one.
constexpr auto kSilence = 250ms;

TEST(HttpConnectionTest, KeepsItsConnectionWhileTheServerDoes) {
  ScriptedServer server([](int, int socket, const auto& read_request) {
    while (read_request()) ScriptedServer::Answer(socket, "{}");
  });
  HttpConnection connection(server.Url(), "", kQuick);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(connection.Post("{}"), "{}");
  EXPECT_EQ(server.Connections(), 1);
  EXPECT_EQ(server.Requests(), 3);
}

TEST(HttpConnectionTest, SendsOnAFreshConnectionWhenTheKeptOneWasClosedBeforeSending) {
  // The server ends each connection after one answer, politely or with a reset, and while keeping it would be allowed.
  for (const bool reset : {false, true}) {
    ScriptedServer server([reset](int, int socket, const auto& read_request) {
      if (!read_request()) return;
      ScriptedServer::Answer(socket, "{}");
      const linger abrupt{.l_onoff = 1, .l_linger = 0};
      if (reset) setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    });
    HttpConnection connection(server.Url(), "", kQuick);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(connection.Post("{}"), "{}") << reset;
      std::this_thread::sleep_for(50ms);  // for the end of the connection to arrive
    }
    EXPECT_EQ(server.Connections(), 3) << reset;
    EXPECT_EQ(server.Requests(), 3) << reset;
  }
}

enum class Loss { HangUp, Reset, Silence };

// Ends a connection whose request it has read without answering it, as a lost answer does.
void Lose(int socket, Loss loss) {
  if (loss == Loss::Silence) std::this_thread::sleep_for(kSilence);
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  if (loss == Loss::Reset) setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
}

TEST(HttpConnectionTest, SendsAgainOnAFreshConnectionWhenTheAnswerDoesNotCome) {
  for (const Loss loss : {Loss::HangUp, Loss::Reset, Loss::Silence}) {
    // The first connection answers once and loses the answer to the next request; the second answers.
    ScriptedServer server([loss](int number, int socket, const auto& read_request) {
      if (number == 0) {
        if (read_request()) ScriptedServer::Answer(socket, "{}");
        if (read_request()) Lose(socket, loss);
        return;
      }
      while (read_request()) ScriptedServer::Answer(socket, R"({"again":1})");
    });
    HttpConnection connection(server.Url(), "", kQuick);
    ASSERT_EQ(connection.Post("{}"), "{}");
    EXPECT_EQ(connection.Post("{}"), R"({"again":1})") << int(loss);
    EXPECT_EQ(server.Requests(), 3) << int(loss);
    EXPECT_EQ(server.Connections(), 2) << int(loss);
  }
}

TEST(HttpConnectionTest, GivesUpWithinItsLimitWhenNoTryIsAnswered) {
  for (const Loss loss : {Loss::HangUp, Loss::Silence}) {
    ScriptedServer server([loss](int, int socket, const auto& read_request) {
      if (read_request()) Lose(socket, loss);
    });
    HttpConnection connection(server.Url(), "", kQuick);
    const auto sent = std::chrono::steady_clock::now();
    EXPECT_EQ(connection.Post("{}"), std::nullopt) << int(loss);
    EXPECT_LT(std::chrono::steady_clock::now() - sent, kQuick.exchange + 100ms) << int(loss);
    EXPECT_GE(server.Connections(), 2) << int(loss);
  }
}

TEST(HttpConnectionTest, TriesAServerThatIsGoneLessOftenTheLongerItIsGone) {
  std::vector<std::chrono::steady_clock::time_point> tried;
  ScriptedServer gone([&tried](int, int socket, const auto&) {
    tried.push_back(std::chrono::steady_clock::now());
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  });
  HttpConnection connection(gone.Url(), "", {.exchange = 1500ms, .first_pause = 100ms, .longest_pause = 400ms});
  const auto sent = std::chrono::steady_clock::now();
  EXPECT_EQ(connection.Post("{}"), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - sent, 1600ms);
  ASSERT_GE(tried.size(), 5u);
  // Each pause lies in the upper half of its doubling, up to the longest, with some room for a busy machine.
  for (size_t i = 1; i < tried.size(); ++i) {
    const auto longest = std::min(400ms, 100ms * (1 << (i - 1)));
    EXPECT_GE(tried[i] - tried[i - 1], longest / 2) << i;
    EXPECT_LT(tried[i] - tried[i - 1], longest + 150ms) << i;
  }
}

TEST(HttpConnectionTest, WaitsForASlowServerRatherThanSendingACopy) {
  ScriptedServer server([](int, int socket, const auto& read_request) {
    if (!read_request()) return;
    std::this_thread::sleep_for(kSilence);
    ScriptedServer::Answer(socket, "{}");
  });
  HttpConnection connection(server.Url(), "", kQuick);
  EXPECT_EQ(connection.Post("{}"), "{}");
  EXPECT_EQ(connection.CopiesSent(), 1);
  EXPECT_EQ(server.Connections(), 1);
}

TEST(HttpConnectionTest, SendsAgainWhatAFrontProxyCouldNotHandOver) {
  // The proxy's words for a server that it could not reach or that did not answer it in time, and for one it holds
  // back.
  for (const char* status : {"502 Bad Gateway", "503 Service Unavailable", "504 Gateway Timeout"}) {
    ScriptedServer server([status](int number, int socket, const auto& read_request) {
      const std::string failed = std::string("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\n\r\n";
      if (number == 0 && read_request()) send(socket, failed.data(), failed.size(), MSG_NOSIGNAL);
      while (number > 0 && read_request()) ScriptedServer::Answer(socket, R"({"again":1})");
    });
    HttpConnection connection(server.Url(), "", kQuick);
    EXPECT_EQ(connection.Post("{}"), R"({"again":1})") << status;
    EXPECT_EQ(server.Requests(), 2) << status;
  }
}

TEST(HttpConnectionTest, NeverSendsAgainWhatTheServerAnswered) {
  // A refusal and an answer that cannot be read would be the same the second time. None is waited on either, which
  // would end in a second try.
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  const std::string answers[] = {
      "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n",
      ok + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
      "NONSENSE\r\n\r\n",
      "HTTP/1.1 2x0 OK\r\nContent-Length: 0\r\n\r\n",
      "HTTP/1.1 20 OK\r\nContent-Length: 0\r\n\r\n",
      "HTTP/2 200\r\nContent-Length: 0\r\n\r\n",
      "HTTP/1.1 200 OK\nContent-Length: 2\n\n{}",
      ok + "Content-Length: -1\r\n\r\n",
      ok + "Content-Length: +2\r\n\r\n{}",
      ok + "Content-Length: 2 2\r\n\r\n{}",
      ok + "Content-Length: 0x2\r\n\r\n{}",
      ok + "Content-Length:\v2\r\n\r\n{}",
      ok + "Content-Length: 99999999999999999999\r\n\r\n{}",
      ok + "Content-Length: 4611686018427387904\r\n\r\n{}",
      ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}",
      ok + "Content-Length: 2\r\nBad: a" + std::string(1, '\0') + "b\r\n\r\n{}",
      ok + "Content-Length: 2\r\n folded\r\n\r\n{}",
  };
  std::vector<std::unique_ptr<ScriptedServer>> servers;
  for (const std::string& answer : answers) {
    servers.push_back(std::make_unique<ScriptedServer>([&answer](int, int socket, const auto& read_request) {
      while (read_request()) send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    }));
    HttpConnection connection(servers.back()->Url(), "", kQuick);
    EXPECT_EQ(connection.Post("{}"), std::nullopt) << answer;
  }
  std::this_thread::sleep_for(100ms);  // for a resend to arrive, were there one
  for (size_t i = 0; i < servers.size(); ++i) EXPECT_EQ(servers[i]->Requests(), 1) << answers[i];
}

TEST(HttpConnectionTest, TakesWhatHttpAllowsInAHead) {
  const std::string answers[] = {
      "HTTP/1.1 200\r\nContent-Length: 2\r\n\r\n{}",
      // Tabs as blanks and inside a value, bytes past ASCII, and the same length twice.
      "HTTP/1.1 200 \xc3\x9c\tber\r\n"
      "content-length:\t2 \r\n"
      "X-Note: caf\xc3\xa9\tau lait\r\n"
      "Content-Length: 2\r\n\r\n{}",
      // Without a length, the answer ends with the connection.
      "HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n{}",
      // Interim answers before the final one.
      "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n"
      "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}",
  };
  for (const std::string& answer : answers) {
    ScriptedServer server([&answer](int, int socket, const auto& read_request) {
      if (read_request()) send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    });
    HttpConnection connection(server.Url(), "", kQuick);
    EXPECT_EQ(connection.Post("{}"), "{}") << answer;
  }
}

TEST(HttpConnectionTest, GivesUpSoonOnAnAnswerWhoseHeadNeverEnds) {
  // Header lines for as long as the game reads them.
  ScriptedServer server([](int, int socket, const auto& read_request) {
    if (!read_request()) return;
    std::string lines = "HTTP/1.1 200 OK\r\n";
    while (lines.size() < 64 * 1024) lines += "Pad: aaaaaaaaaaaaaaaa\r\n";
    while (send(socket, lines.data(), lines.size(), MSG_NOSIGNAL) > 0) lines.erase(0, lines.find("Pad"));
  });
  HttpConnection connection(server.Url());
  const auto sent = std::chrono::steady_clock::now();
  EXPECT_EQ(connection.Post("{}"), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - sent, 1s);
  EXPECT_EQ(server.Requests(), 1);
}

TEST(HttpConnectionTest, ClosesWhenAnAnswerSaysCloseAmongOtherOptions) {
  // However it is listed, "close" says that the server hangs up after this answer: the next request goes on a fresh
  // connection rather than after it on the one that is ending.
  for (const std::string_view options :
       {"Connection: keep-alive, close\r\n", "Connection: close\r\nConnection: keep-alive\r\n"}) {
    ScriptedServer server([options](int, int socket, const auto& read_request) {
      const std::string answer = "HTTP/1.1 200 OK\r\n" + std::string(options) + "Content-Length: 2\r\n\r\n{}";
      while (read_request()) send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    });
    HttpConnection connection(server.Url(), "", kQuick);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(connection.Post("{}"), "{}") << options;
    EXPECT_EQ(server.Connections(), 2) << options;
  }
}

TEST(HttpConnectionTest, ResumesItsTlsSessionOnANewConnection) {
  const std::string stem = testing::TempDir() + "http_connection_test_" + std::to_string(getpid());
  const std::string certificate = stem + ".crt", key = stem + ".key";
  const std::string make =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
      "-addext subjectAltName=IP:127.0.0.1 -out " +
      certificate + " -keyout " + key + " 2>/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  server::Backend backend{{.populate = false}};
  const server::HttpServer server(backend, "127.0.0.1", 0, certificate, key);
  const std::string request = R"({"operation":"none"})";

  HttpConnection kept(server.Url(), certificate);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(kept.Post(request));
  EXPECT_EQ(kept.ConnectionsOpened(), 1);

  // Never reused, so every request opens a connection, and all but the first resume, though the server makes each
  // one from another signer's TLS context.
  HttpConnection fresh(server.Url(), certificate, {.reuse = 0ms});
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(fresh.Post(request));
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_EQ(fresh.ConnectionsOpened(), 3);
  EXPECT_EQ(fresh.SessionsResumed(), 2);
  std::remove(certificate.c_str());
  std::remove(key.c_str());
}

}  // namespace
}  // namespace lk
