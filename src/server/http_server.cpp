#include "server/http_server.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/backend.h"
#include "server/http_request.h"

namespace lk::server {
namespace {

using Steady = std::chrono::steady_clock;

// The backend runs one request at a time; a few workers keep reading and writing JSON off its lock.
constexpr int kWorkers = 4;
constexpr std::chrono::seconds kTimeToSendRequest{10}, kTimeToTakeAnswer{10};
constexpr int kSweepMilliseconds = 100;
constexpr size_t kReadChunk = 16 * 1024;
constexpr rlim_t kSpareFiles = 64;  // for the world's files and the log
constexpr rlim_t kMostConnections = 100000;
constexpr uint64_t kListenerId = 0, kWakeId = 1;

SSL_CTX* MakeTls(const std::string& certificate_file, const std::string& key_file) {
  if (certificate_file.empty()) return nullptr;
  SSL_CTX* tls = SSL_CTX_new(TLS_server_method());
  const bool usable = tls && SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION) == 1 &&
                      SSL_CTX_use_certificate_chain_file(tls, certificate_file.c_str()) == 1 &&
                      SSL_CTX_use_PrivateKey_file(tls, key_file.c_str(), SSL_FILETYPE_PEM) == 1 &&
                      SSL_CTX_check_private_key(tls) == 1;
  ERR_clear_error();
  if (!usable) {
    SSL_CTX_free(tls);
    throw std::runtime_error("The certificate or its key cannot be used.");
  }
  SSL_CTX_set_mode(tls, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  return tls;
}

// Returns the listening socket and the port it is bound to.
std::pair<int, int> Listen(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return {-1, -1};
  int listener = -1;
  for (const addrinfo* address = found; address && listener < 0; address = address->ai_next) {
    listener = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) continue;
    // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(listener, address->ai_addr, address->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
      close(listener);
      listener = -1;
    }
  }
  freeaddrinfo(found);
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  if (listener < 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size) != 0) return {listener, -1};
  const in_port_t network_port = bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                             : reinterpret_cast<sockaddr_in&>(bound).sin_port;
  return {listener, ntohs(network_port)};
}

// Every idle connection is an open file, and the usual soft limit would allow only a thousand.
size_t MostConnections() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = std::min(limit.rlim_max, kMostConnections + kSpareFiles);
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  return std::clamp(limit.rlim_cur, 2 * kSpareFiles, kMostConnections + kSpareFiles) - kSpareFiles;
}

// One client's socket, plain or with TLS, which never blocks.
class Connection {
 public:
  enum class Phase { kReading, kServing, kAnswering };

  Connection(int socket, SSL_CTX* tls) : socket_(socket) {
    if (!tls) return;
    tls_ = SSL_new(tls);
    usable_ = tls_ && SSL_set_fd(tls_, socket) == 1;
    if (usable_) SSL_set_accept_state(tls_);
  }
  ~Connection() {
    if (tls_ && SSL_is_init_finished(tls_)) SSL_shutdown(tls_);
    SSL_free(tls_);
    ERR_clear_error();
    shutdown(socket_, SHUT_WR);
    close(socket_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsUsable() const { return usable_; }
  int Socket() const { return socket_; }

  // These return the bytes moved, 0 when the socket must be waited for, -1 when the connection is over.
  ssize_t Read(char* bytes, size_t size) {
    if (tls_) return Tls(SSL_read(tls_, bytes, static_cast<int>(size)));
    const ssize_t count = recv(socket_, bytes, size, 0);
    if (count > 0) return count;
    return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? 0 : -1;
  }
  ssize_t Write(const char* bytes, size_t size) {
    if (tls_) return Tls(SSL_write(tls_, bytes, static_cast<int>(size)));
    const ssize_t count = send(socket_, bytes, size, MSG_NOSIGNAL);
    if (count >= 0) return count;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
  }

  // What to wait for, after the last Read or Write returned 0.
  uint32_t Events() const {
    if (phase == Phase::kReading) return tls_wants_write_ ? EPOLLIN | EPOLLOUT : EPOLLIN;
    return tls_wants_read_ ? EPOLLIN : EPOLLOUT;
  }

  Phase phase = Phase::kReading;
  bool watched = false;
  Steady::time_point deadline = Steady::now() + kTimeToSendRequest;
  HttpRequest request;
  std::string answer;
  size_t sent = 0;

 private:
  ssize_t Tls(int result) {
    tls_wants_read_ = tls_wants_write_ = false;
    if (result > 0) return result;
    switch (SSL_get_error(tls_, result)) {
      case SSL_ERROR_WANT_READ: tls_wants_read_ = true; return 0;
      case SSL_ERROR_WANT_WRITE: tls_wants_write_ = true; return 0;
      default: ERR_clear_error(); return -1;
    }
  }

  int socket_;
  SSL* tls_ = nullptr;
  bool usable_ = true;
  bool tls_wants_read_ = false, tls_wants_write_ = false;
};

}  // namespace

struct HttpServer::State {
  State(Backend& backend, SSL_CTX* tls) : backend(backend), tls(tls), most_connections(MostConnections()) {}
  ~State() {
    connections.clear();
    for (const int file : {listener, epoll, wake}) {
      if (file >= 0) close(file);
    }
    SSL_CTX_free(tls);
  }

  void Start(int listening_socket) {
    listener = listening_socket;
    epoll = epoll_create1(EPOLL_CLOEXEC);
    wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (epoll < 0 || wake < 0) throw std::runtime_error("Cannot wait for connections.");
    for (const auto& [file, id] : {std::pair{listener, kListenerId}, std::pair{wake, kWakeId}}) {
      epoll_event event{.events = EPOLLIN, .data = {.u64 = id}};
      epoll_ctl(epoll, EPOLL_CTL_ADD, file, &event);
    }
    for (int i = 0; i < kWorkers; ++i) workers.emplace_back([this] { Work(); });
    loop = std::thread([this] { Run(); });
  }

  void Stop() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    work_waiting.notify_all();
    Wake();
    if (loop.joinable()) loop.join();
    for (std::thread& worker : workers) worker.join();
  }

  void Wake() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
  }

  // The workers' side.
  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      work_waiting.wait(lock, [this] { return stopping || !work.empty(); });
      if (stopping) return;
      auto [id, body] = std::move(work.front());
      work.pop_front();
      lock.unlock();
      std::string response = HttpResponse(200, backend.Handle(body));
      lock.lock();
      done.emplace_back(id, std::move(response));
      Wake();
    }
  }

  // The loop's side, which alone touches the connections.
  void Run() {
    std::vector<epoll_event> events(256);
    while (true) {
      const int count = epoll_wait(epoll, events.data(), static_cast<int>(events.size()), kSweepMilliseconds);
      for (int i = 0; i < count; ++i) {
        const uint64_t id = events[i].data.u64;
        if (id == kListenerId) {
          Accept();
        } else if (id == kWakeId) {
          uint64_t ignored = 0;
          [[maybe_unused]] const ssize_t read_bytes = read(wake, &ignored, sizeof ignored);
          if (!TakeAnswers()) return;
        } else if (const auto found = connections.find(id); found != connections.end()) {
          Connection& connection = *found->second;
          connection.phase == Connection::Phase::kReading ? Read(id, connection) : Write(id, connection);
        }
      }
      Sweep();
    }
  }

  void Accept() {
    while (true) {
      const int socket = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        // Out of files: make room, and the next round takes the one that waits.
        if ((errno == EMFILE || errno == ENFILE) && DropOldestReader()) continue;
        return;
      }
      if (connections.size() >= most_connections) DropOldestReader();
      const int yes = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      const uint64_t id = next_id++;
      auto& connection = connections.emplace(id, std::make_unique<Connection>(socket, tls)).first->second;
      if (!connection->IsUsable()) {
        connections.erase(id);
        continue;
      }
      reading_order.push_back(id);
      Watch(id, *connection);
    }
  }

  // Makes room for a newcomer at the cost of whoever has been sending a request the longest.
  bool DropOldestReader() {
    while (!reading_order.empty()) {
      const uint64_t id = reading_order.front();
      reading_order.pop_front();
      const auto found = connections.find(id);
      if (found != connections.end() && found->second->phase == Connection::Phase::kReading) {
        connections.erase(found);
        return true;
      }
    }
    return false;
  }

  void Read(uint64_t id, Connection& connection) {
    char bytes[kReadChunk];
    while (true) {
      const ssize_t count = connection.Read(bytes, sizeof bytes);
      if (count < 0) return Close(id);
      if (count == 0) return Watch(id, connection);
      switch (connection.request.Add({bytes, static_cast<size_t>(count)})) {
        case HttpRequest::Verdict::kIncomplete: break;
        case HttpRequest::Verdict::kTooLong: return Close(id);
        case HttpRequest::Verdict::kRefused: return Answer(id, connection, HttpResponse(connection.request.status()));
        case HttpRequest::Verdict::kComplete: return Hand(id, connection);
      }
    }
  }

  // While the backend works on it, the connection is not watched, so that a hang-up cannot wake the loop in vain.
  void Hand(uint64_t id, Connection& connection) {
    connection.phase = Connection::Phase::kServing;
    Unwatch(connection);
    {
      const std::lock_guard lock(mutex);
      work.emplace_back(id, connection.request.body());
    }
    work_waiting.notify_one();
  }

  // False once the server stops.
  bool TakeAnswers() {
    std::vector<std::pair<uint64_t, std::string>> answers;
    {
      const std::lock_guard lock(mutex);
      if (stopping) return false;
      answers.swap(done);
    }
    for (auto& [id, response] : answers) {
      if (const auto found = connections.find(id); found != connections.end()) {
        Answer(id, *found->second, std::move(response));
      }
    }
    return true;
  }

  void Answer(uint64_t id, Connection& connection, std::string response) {
    connection.phase = Connection::Phase::kAnswering;
    connection.answer = std::move(response);
    connection.deadline = Steady::now() + kTimeToTakeAnswer;
    answering_order.push_back(id);
    Write(id, connection);
  }

  void Write(uint64_t id, Connection& connection) {
    while (connection.sent < connection.answer.size()) {
      const ssize_t count =
          connection.Write(connection.answer.data() + connection.sent, connection.answer.size() - connection.sent);
      if (count < 0) return Close(id);
      if (count == 0) return Watch(id, connection);
      connection.sent += static_cast<size_t>(count);
    }
    Close(id);
  }

  void Watch(uint64_t id, Connection& connection) {
    epoll_event event{.events = connection.Events(), .data = {.u64 = id}};
    const int change = connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
    connection.watched = true;
    if (epoll_ctl(epoll, change, connection.Socket(), &event) != 0) Close(id);
  }

  void Unwatch(Connection& connection) {
    if (std::exchange(connection.watched, false)) epoll_ctl(epoll, EPOLL_CTL_DEL, connection.Socket(), nullptr);
  }

  void Close(uint64_t id) { connections.erase(id); }

  // Hangs up on those too slow to send their request or to take their answer. Both lists are in order of deadline.
  void Sweep() {
    const Steady::time_point now = Steady::now();
    for (auto [order, phase] : {std::pair{&reading_order, Connection::Phase::kReading},
                                std::pair{&answering_order, Connection::Phase::kAnswering}}) {
      while (!order->empty()) {
        const auto found = connections.find(order->front());
        if (found != connections.end() && found->second->phase == phase) {
          if (found->second->deadline > now) break;
          connections.erase(found);
        }
        order->pop_front();
      }
    }
  }

  Backend& backend;
  SSL_CTX* tls;
  const size_t most_connections;
  int listener = -1, epoll = -1, wake = -1;
  std::thread loop;
  std::vector<std::thread> workers;

  std::mutex mutex;
  std::condition_variable work_waiting;
  std::deque<std::pair<uint64_t, std::string>> work;
  std::vector<std::pair<uint64_t, std::string>> done;
  bool stopping = false;

  std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections;
  std::deque<uint64_t> reading_order, answering_order;
  uint64_t next_id = kWakeId + 1;
};

HttpServer::HttpServer(Backend& backend, const std::string& host, int port, const std::string& certificate_file,
                       const std::string& key_file)
    : state_(std::make_unique<State>(backend, MakeTls(certificate_file, key_file))) {
  // A client that hangs up while it is answered must not end the server.
  std::signal(SIGPIPE, SIG_IGN);
  const auto [listener, bound] = Listen(host, port);
  if (bound < 0) {
    if (listener >= 0) close(listener);
    throw std::runtime_error("Cannot listen on " + host + ":" + std::to_string(port) + ".");
  }
  const std::string shown_host = host.find(':') == std::string::npos ? host : "[" + host + "]";
  url_ = (certificate_file.empty() ? "http://" : "https://") + shown_host + ":" + std::to_string(bound);
  state_->Start(listener);
}

HttpServer::~HttpServer() { state_->Stop(); }

}  // namespace lk::server
