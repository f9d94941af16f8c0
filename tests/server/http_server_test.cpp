#include "server/http_server.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "base/strings.h"
#include "server/backend.h"

namespace lk::server {
namespace {

using Stopwatch = std::chrono::steady_clock;

std::string Posted(std::string_view body) {
  return "POST /api HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         std::string(body);
}

// A plain client socket on the loopback address that gives up on reading after some seconds.
class RawClient {
 public:
  explicit RawClient(const std::string& url) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(uint16_t(std::stoi(url.substr(url.rfind(':') + 1)))),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const timeval patience{.tv_sec = 15};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawClient() { close(socket_); }

  // False when the server hung up before taking it all.
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (count <= 0) return false;
      bytes.remove_prefix(size_t(count));
    }
    return true;
  }

  // The next whole answer, or nothing when the connection ends before it.
  std::optional<std::string> Answer() {
    while (true) {
      if (const size_t end = received_.find("\r\n\r\n"); end != std::string::npos) {
        const size_t length_at = received_.find("Content-Length: ");
        const size_t length = std::stoul(received_.substr(length_at + 16));
        if (received_.size() >= end + 4 + length) {
          std::string answer = received_.substr(0, end + 4 + length);
          received_.erase(0, answer.size());
          return answer;
        }
      }
      if (!Receive()) return std::nullopt;
    }
  }

  // Whether the server closed the connection in order, after what it had sent.
  bool EndsCleanly() { return !Receive() && received_.empty() && error_ == 0; }

 private:
  bool Receive() {
    char bytes[4096];
    const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
    if (count < 0) error_ = errno;
    if (count <= 0) return false;
    received_.append(bytes, size_t(count));
    return true;
  }

  int socket_;
  std::string received_;
  int error_ = 0;
};

class HttpServerTest : public testing::Test {
 protected:
  Backend backend{{.populate = false}};
  HttpServer server{backend, "127.0.0.1", 0};
};

TEST_F(HttpServerTest, AnswersRequestsOnOneConnectionInOrder) {
  RawClient client(server.Url());
  // Two at once, then one more after the answers.
  client.Send(Posted(R"({"operation":"login","body":{"Kind":"custom","Key":"k"}})") +
              Posted(R"({"operation":"none"})"));
  const auto first = client.Answer(), second = client.Answer();
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->starts_with("HTTP/1.1 200")) << *first;
  EXPECT_NE(first->find("Connection: keep-alive"), std::string::npos);
  EXPECT_NE(first->find("\"Session\""), std::string::npos) << *first;
  EXPECT_NE(second->find("\"error\""), std::string::npos) << *second;
  client.Send(Posted(R"({"operation":"none"})"));
  ASSERT_TRUE(client.Answer());
  // A client that says it is done gets its answer, and then the end of the connection.
  client.Send("POST /api HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Length: 2\r\n\r\n{}");
  const auto last = client.Answer();
  ASSERT_TRUE(last);
  EXPECT_NE(last->find("Connection: close"), std::string::npos);
  EXPECT_TRUE(client.EndsCleanly());
}

TEST_F(HttpServerTest, RefusesAMalformedLineAtOnce) {
  for (const char* line : {"POST /api HTTP/1.1\n", "POST /api HTTP/1.1\r\nHost: a\n", "POST /api\r\n", "GET /\r\n"}) {
    RawClient client(server.Url());
    const auto sent = Stopwatch::now();
    client.Send(line);
    const auto answer = client.Answer();
    ASSERT_TRUE(answer) << line;
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 400")) << *answer;
    EXPECT_LT(Stopwatch::now() - sent, std::chrono::seconds(2)) << line;
    EXPECT_TRUE(client.EndsCleanly()) << line;
  }
}

TEST_F(HttpServerTest, AnswersABodyTooLargeBeforeClosing) {
  // More than the socket's buffers hold, so that the server has long refused it when the last of it arrives.
  const std::string body(8 * Backend::kMaxRequestBytes, 'x');
  for (const bool kept : {false, true}) {
    RawClient client(server.Url());
    if (kept) {
      client.Send(Posted(R"({"operation":"none"})"));
      ASSERT_TRUE(client.Answer());
    }
    EXPECT_TRUE(client.Send(Posted(body)));
    const auto answer = client.Answer();
    ASSERT_TRUE(answer) << kept;
    EXPECT_TRUE(answer->starts_with("HTTP/1.1 413")) << *answer;
    EXPECT_TRUE(client.EndsCleanly()) << kept;
  }
}

// The kernel grows a process's table of open files as it fills, and with threads about each growth stalls the thread
// that accepts for milliseconds: a burst of newcomers must find it grown already.
TEST_F(HttpServerTest, HasRoomForEveryConnectionItMayOpenBeforeTheFirst) {
  std::ifstream status("/proc/self/status");
  size_t room = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("FDSize:")) room = std::stoul(line.substr(7));
  }
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  EXPECT_GE(room, std::min<rlim_t>(limit.rlim_cur, 100000));
}

}  // namespace
}  // namespace lk::server
