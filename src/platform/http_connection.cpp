#include "platform/http_connection.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <mutex>
#include <random>
#include <regex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <variant>

#include "base/http_head.h"
#include "base/log.h"

namespace lk {
namespace {

using Steady = std::chrono::steady_clock;

constexpr size_t kMostAnswerBytes = 64 * 1024 * 1024;
// Our server's head is a few lines; this leaves room for the headers that a proxy in front may add.
constexpr size_t kMostHeadBytes = 64 * 1024;
constexpr std::string_view kHeadTooLong = "an answer whose head passes 64 KiB";
constexpr size_t kReadChunk = 16 * 1024;
// Too little time for a try to be worth starting.
constexpr std::chrono::milliseconds kShortestTry{100};

struct Origin {
  bool secure = false;
  std::string host;  // without the brackets of an IPv6 address
  std::string port;
  std::string authority;  // as the Host header gives it
};

std::optional<Origin> ParseOrigin(const std::string& text) {
  std::smatch parts;
  if (!std::regex_match(text, parts, std::regex(R"((https?)://([\w.-]+|\[[\da-fA-F:]+\])(?::(\d{1,5}))?)"))) {
    return std::nullopt;
  }
  Origin origin{.secure = parts[1] == "https", .host = parts[2], .port = parts[3]};
  if (origin.port.empty()) origin.port = origin.secure ? "443" : "80";
  if (std::stoi(origin.port) > UINT16_MAX) return std::nullopt;
  origin.authority = origin.host + (parts[3].matched ? ":" + origin.port : "");
  if (origin.host.front() == '[') origin.host = origin.host.substr(1, origin.host.size() - 2);
  return origin;
}

bool IsAddress(const std::string& host) {
  in6_addr ignored{};
  return inet_pton(AF_INET, host.c_str(), &ignored) == 1 || inet_pton(AF_INET6, host.c_str(), &ignored) == 1;
}

// Names the host that the server's certificate must be issued for. As in browsers, only its subject alternative names
// count: a common name that reads as a host was never a promise of the authority's.
void ExpectHost(SSL* connection, const std::string& host) {
  X509_VERIFY_PARAM* expected = SSL_get0_param(connection);
  X509_VERIFY_PARAM_set_hostflags(expected, X509_CHECK_FLAG_NEVER_CHECK_SUBJECT);
  if (IsAddress(host)) {
    X509_VERIFY_PARAM_set1_ip_asc(expected, host.c_str());
  } else {
    SSL_set_tlsext_host_name(connection, host.c_str());
    SSL_set1_host(connection, host.c_str());
  }
}

// False when the deadline passed first.
bool WaitFor(int socket, short events, Steady::time_point deadline) {
  while (true) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now()).count();
    if (left <= 0) return false;
    pollfd watched{.fd = socket, .events = events};
    const int ready = poll(&watched, 1, static_cast<int>(left));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// What is known of an answer from its head, which is read a line at a time.
struct AnswerHead {
  int status = 0;  // until the status line has been read
  std::optional<uint64_t> length;
  bool keep_alive = true;
  bool closes = false;
  bool chunked = false;

  // False for a line that HTTP does not allow there.
  bool Read(std::string_view line) {
    if (status == 0) {
      // "HTTP/1.1 200 OK": a version, a code of three digits, and a reason, which may be empty or left out.
      const std::string_view version = line.substr(0, 8);
      if ((version != "HTTP/1.1" && version != "HTTP/1.0") || line.size() < 12 || line[8] != ' ' ||
          (line.size() > 12 && line[12] != ' ')) {
        return false;
      }
      const char* digits = line.data() + 9;
      const auto [end, error] = std::from_chars(digits, digits + 3, status);
      if (error != std::errc() || end != digits + 3 || status < 100) return false;
      keep_alive = version == "HTTP/1.1";
      return true;
    }
    const auto field = ReadHttpField(line);
    if (!field) return false;
    if (status < 200) return true;  // an interim answer's fields say nothing of the final one
    if (field->name == "content-length") {
      // Two lengths that differ leave the answer's end unknown.
      const auto given = ReadContentLength(field->value);
      if (!given || (length && *length != *given)) return false;
      length = given;
    } else if (field->name == "connection") {
      // "close" wins, whatever else this header or another lists: the server hangs up after this answer.
      closes = closes || HttpListHas(field->value, "close");
      keep_alive = !closes && (keep_alive || HttpListHas(field->value, "keep-alive"));
    } else if (field->name == "transfer-encoding") {
      chunked = true;
    }
    return true;
  }
};

}  // namespace

struct HttpConnection::State {
  Origin origin;
  Limits limits;
  SSL_CTX* tls = nullptr;
  SSL_SESSION* session = nullptr;  // the last one the server offered, to resume
  std::mutex mutex;

  int socket = -1;
  SSL* connection = nullptr;
  Steady::time_point last_used;
  int opened = 0, resumed = 0, copies = 0;
  std::minstd_rand jitter{std::random_device{}()};

  ~State() {
    Drop();
    SSL_SESSION_free(session);
    SSL_CTX_free(tls);
  }

  static int KeepSession(SSL* connection, SSL_SESSION* offered) {
    auto* state = static_cast<State*>(SSL_get_app_data(connection));
    SSL_SESSION_free(std::exchange(state->session, offered));
    return 1;  // ours now
  }

  void Drop() {
    if (connection) {
      // Said goodbye to, since a session ended without a word is not resumed.
      if (SSL_is_init_finished(connection)) SSL_shutdown(connection);
      SSL_free(connection);
      connection = nullptr;
    }
    if (socket >= 0) close(std::exchange(socket, -1));
    ERR_clear_error();
  }

  // Whether the kept connection may carry the next request: not idle too long, and not closed by the server, which
  // a readable socket shows, as nothing is due from the server between answers but TLS session tickets.
  bool KeptIsUsable() {
    if (socket < 0) return false;
    if (Steady::now() - last_used > limits.reuse) return false;
    pollfd watched{.fd = socket, .events = POLLIN};
    if (poll(&watched, 1, 0) == 0) return true;
    if (watched.revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
    if (!connection) {
      char byte = 0;
      const ssize_t count = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
      return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    char byte = 0;
    const int count = SSL_read(connection, &byte, 1);
    const bool waiting = count <= 0 && SSL_get_error(connection, count) == SSL_ERROR_WANT_READ;
    ERR_clear_error();
    return waiting;
  }

  // Fails with a reason.
  std::optional<std::string> Connect(Steady::time_point deadline) {
    Drop();
    addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(origin.host.c_str(), origin.port.c_str(), &hints, &found) != 0) return "unknown host";
    const Steady::time_point connected_by = std::min(deadline, Steady::now() + limits.connect);
    for (const addrinfo* address = found; address && socket < 0; address = address->ai_next) {
      socket = ::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (socket < 0) continue;
      int error = 0;
      socklen_t size = sizeof error;
      if ((connect(socket, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS) ||
          !WaitFor(socket, POLLOUT, connected_by) || getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 ||
          error != 0) {
        close(std::exchange(socket, -1));
      }
    }
    freeaddrinfo(found);
    if (socket < 0) return "cannot connect";
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // A road that breaks ends the connection at once, so that only then is the request sent again: what is sent must be
    // acknowledged in time, and a connection that waits for its answer is probed each second.
    const auto unacknowledged = static_cast<unsigned>(limits.unacknowledged.count());
    const int second = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_USER_TIMEOUT, &unacknowledged, sizeof unacknowledged);
    setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, &yes, sizeof yes);
    setsockopt(socket, IPPROTO_TCP, TCP_KEEPIDLE, &second, sizeof second);
    setsockopt(socket, IPPROTO_TCP, TCP_KEEPINTVL, &second, sizeof second);
    ++opened;
    if (!tls) return std::nullopt;

    connection = SSL_new(tls);
    if (!connection || SSL_set_fd(connection, socket) != 1) return "cannot start TLS";
    SSL_set_app_data(connection, this);
    ExpectHost(connection, origin.host);
    if (session) SSL_set_session(connection, session);
    while (true) {
      const int result = SSL_connect(connection);
      if (result == 1) break;
      const int error = SSL_get_error(connection, result);
      if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) {
        const long verified = SSL_get_verify_result(connection);
        return verified == X509_V_OK
                   ? std::string("the TLS handshake failed")
                   : std::string("the certificate is not trusted: ") + X509_verify_cert_error_string(verified);
      }
      if (!WaitFor(socket, error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, connected_by)) return "timed out";
    }
    resumed += SSL_session_reused(connection) ? 1 : 0;
    return std::nullopt;
  }

  // The bytes written, or -1 after none of them could be.
  ssize_t Write(std::string_view bytes, Steady::time_point deadline) {
    size_t written = 0;
    while (written < bytes.size()) {
      const std::string_view rest = bytes.substr(written);
      if (connection) {
        const int count = SSL_write(connection, rest.data(), static_cast<int>(rest.size()));
        if (count > 0) {
          written += static_cast<size_t>(count);
          continue;
        }
        const int error = SSL_get_error(connection, count);
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) break;
        if (!WaitFor(socket, error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline)) break;
      } else {
        const ssize_t count = send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (count >= 0) {
          written += static_cast<size_t>(count);
        } else if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !WaitFor(socket, POLLOUT, deadline)) {
          break;
        }
      }
    }
    return written == 0 && !bytes.empty() ? -1 : static_cast<ssize_t>(written);
  }

  // Some bytes, 0 at the end of the connection, -1 on a failure or when the deadline passed.
  ssize_t Read(char* bytes, size_t size, Steady::time_point deadline) {
    while (true) {
      if (connection) {
        const int count = SSL_read(connection, bytes, static_cast<int>(size));
        if (count > 0) return count;
        const int error = SSL_get_error(connection, count);
        if (error == SSL_ERROR_ZERO_RETURN) return 0;
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return -1;
        if (!WaitFor(socket, error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline)) return -1;
      } else {
        const ssize_t count = recv(socket, bytes, size, 0);
        if (count >= 0) return count;
        if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !WaitFor(socket, POLLIN, deadline)) {
          return -1;
        }
      }
    }
  }

  // The answer's status and body, or a reason.
  std::variant<std::pair<int, std::string>, std::string> ReadAnswer(Steady::time_point deadline) {
    std::string received;
    char bytes[kReadChunk];
    HttpLines lines(kMostHeadBytes);
    AnswerHead head;
    size_t body_start = 0;  // once the head is in
    while (true) {
      while (body_start == 0) {
        const auto [found, line] = lines.Next(received);
        if (found == HttpLines::Found::kIncomplete) break;
        if (found == HttpLines::Found::kTooLong) return std::string(kHeadTooLong);
        if (found == HttpLines::Found::kMalformed) return std::string("a malformed answer");
        if (!line.empty() || head.status == 0) {
          if (!head.Read(line)) return std::string("a malformed answer");
          continue;
        }
        // An interim answer, such as 100 Continue or 103 Early Hints, has no body and comes before the final one. The
        // heads of all of them count toward the one limit.
        if (head.status < 200) {
          head.status = 0;
          continue;
        }
        if (head.chunked) return std::string("an answer in chunks");
        if (head.length && *head.length > kMostAnswerBytes) return std::string("an answer too large");
        body_start = lines.end();
      }
      if (body_start != 0 && head.length && received.size() >= body_start + *head.length) {
        if (!head.keep_alive || received.size() > body_start + *head.length) Drop();
        return std::pair(head.status, received.substr(body_start, *head.length));
      }
      if (received.size() > kMostAnswerBytes) return std::string("an answer too large");
      const ssize_t count = Read(bytes, sizeof bytes, deadline);
      if (count < 0) return std::string(Steady::now() >= deadline ? "timed out" : "the connection failed");
      if (count == 0) {
        // Without a length, an answer ends with its connection.
        Drop();
        if (body_start != 0 && !head.length) return std::pair(head.status, received.substr(body_start));
        return std::string("the server hung up");
      }
      received.append(bytes, static_cast<size_t>(count));
    }
  }

  // One try on the kept connection or a fresh one. A failure says whether another try may mend it, and whether it
  // came on a kept connection, which the server may have closed as idle just then.
  struct Failure {
    std::string why;
    bool passing = true;
    bool kept = false;
  };
  std::variant<std::pair<int, std::string>, Failure> Try(const std::string& request, Steady::time_point deadline) {
    const bool kept = KeptIsUsable();
    if (!kept) {
      if (auto failure = Connect(deadline)) {
        const bool lasting = failure->starts_with("unknown host") || failure->starts_with("the certificate");
        return Failure{std::move(*failure), !lasting};
      }
    }
    if (Write(request, deadline) != static_cast<ssize_t>(request.size())) {
      return Failure{Steady::now() >= deadline ? "timed out" : "the connection failed while sending", true, kept};
    }
    ++copies;
    auto answer = ReadAnswer(deadline);
    if (auto* failure = std::get_if<std::string>(&answer)) {
      // The server's answer came, but not in a form that a second try would change.
      const bool lasting = *failure == "a malformed answer" || *failure == "an answer in chunks" ||
                           *failure == "an answer too large" || *failure == kHeadTooLong;
      return Failure{std::move(*failure), !lasting, kept};
    }
    const int status = std::get<std::pair<int, std::string>>(answer).first;
    // A front proxy's word that it could not reach the server, or had no answer from it in time, says nothing of
    // whether the server carried the request out.
    if (status == 502 || status == 503 || status == 504) {
      return Failure{"the server's front proxy answered status " + std::to_string(status)};
    }
    return std::move(std::get<std::pair<int, std::string>>(answer));
  }

  // Before the next try after `failures` in a row on fresh connections: growing, so that a server that is coming back
  // is not pressed, and drawn, so that the games that lost it at the same moment do not return at the same moment.
  std::chrono::milliseconds PauseAfter(int failures) {
    const auto longest = std::min(limits.longest_pause, limits.first_pause * (1 << std::min(failures - 1, 16)));
    return longest / 2 + std::chrono::milliseconds(jitter() % (longest.count() / 2 + 1));
  }

  std::optional<std::string> Post(const std::string& body) {
    const Steady::time_point deadline = Steady::now() + limits.exchange;
    const std::string request = "POST /api HTTP/1.1\r\nHost: " + origin.authority +
                                "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\n\r\n" + body;
    for (int fresh_failures = 0;;) {
      auto outcome = Try(request, deadline);
      if (auto* failure = std::get_if<Failure>(&outcome)) {
        Drop();
        // A kept connection that had gone is replaced at once.
        const auto pause = failure->kept ? std::chrono::milliseconds(0) : PauseAfter(++fresh_failures);
        if (!failure->passing || Steady::now() + pause + kShortestTry >= deadline) {
          return Fail(Steady::now() >= deadline ? "timed out" : failure->why);
        }
        // Sent again rather than failed, since a lost answer would tell the player that what the server did was not
        // done; each request carries an id that the server answers once, so a second copy is never carried out twice.
        LogWarning("Http: " + failure->why + ", sending again");
        std::this_thread::sleep_for(pause);
        continue;
      }
      last_used = Steady::now();
      auto& [status, text] = std::get<std::pair<int, std::string>>(outcome);
      if (status == 200) return std::move(text);
      Drop();
      LogWarning("Http: status " + std::to_string(status));
      return std::nullopt;
    }
  }

  std::optional<std::string> Fail(const std::string& why) {
    Drop();
    LogWarning("Http: " + why);
    return std::nullopt;
  }
};

HttpConnection::HttpConnection(const std::string& origin, const std::string& authority_file, Limits limits)
    : state_(std::make_unique<State>()) {
  const auto parsed = ParseOrigin(origin);
  if (!parsed) throw std::invalid_argument("The server address must look like https://host:port, not " + origin);
  std::signal(SIGPIPE, SIG_IGN);  // A server that hangs up must not end the game.
  state_->origin = *parsed;
  state_->limits = limits;
  if (!parsed->secure) return;
  SSL_CTX* tls = state_->tls = SSL_CTX_new(TLS_client_method());
  if (!tls || SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION) != 1) throw std::runtime_error("TLS cannot start.");
  SSL_CTX_set_verify(tls, SSL_VERIFY_PEER, nullptr);
  // The cheapest key exchange first, whatever the system's configuration prefers.
  SSL_CTX_set1_groups_list(tls, "X25519:P-256:P-384");
  const bool trusted = authority_file.empty()
                           ? SSL_CTX_set_default_verify_paths(tls) == 1
                           : SSL_CTX_load_verify_locations(tls, authority_file.c_str(), nullptr) == 1;
  if (!trusted)
    LogWarning("Http: cannot read the certificate authorities" +
               (authority_file.empty() ? "" : " in " + authority_file));
  ERR_clear_error();
  SSL_CTX_set_session_cache_mode(tls, SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL_STORE);
  SSL_CTX_sess_set_new_cb(tls, &State::KeepSession);
}

HttpConnection::HttpConnection(const std::string& origin, const std::string& authority_file)
    : HttpConnection(origin, authority_file, Limits{}) {}

HttpConnection::~HttpConnection() = default;

std::optional<std::string> HttpConnection::Post(const std::string& body) {
  const std::lock_guard lock(state_->mutex);
  return state_->Post(body);
}

int HttpConnection::ConnectionsOpened() const { return state_->opened; }
int HttpConnection::SessionsResumed() const { return state_->resumed; }
int HttpConnection::CopiesSent() const { return state_->copies; }

}  // namespace lk
