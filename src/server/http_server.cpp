#include "server/http_server.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/backend.h"
#include "server/http_request.h"
#include "server/tls_context.h"

namespace lk::server {
namespace {

using Steady = std::chrono::steady_clock;

// The backend runs one request at a time; a few workers keep reading and writing JSON off its lock.
constexpr int kWorkers = 4;
// Handshakes are signed on as many threads as there are cores, up to this.
constexpr unsigned kMostSigners = 32;
// A kept connection has as long for its next request, counted from the end of the answer before.
constexpr std::chrono::seconds kTimeToSendRequest{10}, kTimeToTakeAnswer{10};
// After its last answer a connection is read to its end for a while, so that a request left unread, as one refused
// for its size, does not turn the close into a reset that throws the answer away.
constexpr std::chrono::seconds kTimeToLinger{2};
constexpr size_t kMostLingeringBytes = 1024 * 1024;
constexpr int kSweepMilliseconds = 100;
constexpr size_t kReadChunk = 16 * 1024;
constexpr rlim_t kSpareFiles = 64;  // for the world's files and the log
constexpr rlim_t kMostConnections = 100000;
constexpr uint64_t kListenerId = 0, kWakeId = 1;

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

// The kernel's table of a process's open files doubles as it fills, and in a process with threads every growth waits
// until each core has passed a quiet point: 10 to 20 ms here, all that time holding up the thread that accepts. Grown
// once at the start to hold every file allowed, it spares a burst of newcomers those waits.
void ReserveFileTable(size_t files) {
  const int any = eventfd(0, EFD_CLOEXEC);
  if (any < 0) return;
  const int highest = fcntl(any, F_DUPFD_CLOEXEC, static_cast<int>(files) - 1);
  if (highest >= 0) close(highest);
  close(any);
}

class Connection;

unsigned Signers() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostSigners); }

// A thread for the steps of handshakes, with a library context and a TLS context of its own. OpenSSL looks up the
// algorithms of every step in its context's tables, under locks and with counts of references; threads that shared
// them spent about a third more on a handshake with an ECDSA key.
class Signer {
 public:
  Signer(const std::string& certificate_file, const std::string& key_file, TicketKeys& ticket_keys)
      : library_(OSSL_LIB_CTX_new()) {
    if (!library_) throw std::runtime_error("Cannot make a TLS context.");
    try {
      tls_ = MakeTls(library_, certificate_file, key_file, ticket_keys);
    } catch (...) {
      OSSL_LIB_CTX_free(library_);
      throw;
    }
  }
  // After every connection made from it is gone.
  ~Signer() {
    SSL_CTX_free(tls_);
    OSSL_LIB_CTX_free(library_);
  }
  Signer(const Signer&) = delete;
  Signer& operator=(const Signer&) = delete;

  SSL_CTX* Tls() const { return tls_; }

  std::thread thread;
  std::mutex mutex;
  std::condition_variable waiting;
  std::deque<std::pair<uint64_t, Connection*>> steps;

 private:
  OSSL_LIB_CTX* library_;
  SSL_CTX* tls_ = nullptr;
};

// One signer a core; none without a certificate.
std::vector<std::unique_ptr<Signer>> MakeSigners(const std::string& certificate_file, const std::string& key_file) {
  std::vector<std::unique_ptr<Signer>> signers;
  if (certificate_file.empty()) return signers;
  TicketKeys ticket_keys{};
  if (RAND_bytes(ticket_keys.data(), ticket_keys.size()) != 1) throw std::runtime_error("No randomness for TLS.");
  for (unsigned i = 0; i < Signers(); ++i)
    signers.push_back(std::make_unique<Signer>(certificate_file, key_file, ticket_keys));
  OPENSSL_cleanse(ticket_keys.data(), ticket_keys.size());
  return signers;
}

// One client's socket, plain or with TLS, which never blocks.
class Connection {
 public:
  enum class Phase {
    kHandshaking,  // waiting on the socket for the next step of the TLS handshake
    kSigning,      // a step of the handshake on the signers' threads
    kReading,      // gathering a request, or waiting for the next one
    kServing,      // with the backend's workers
    kAnswering,
    kLingering,  // answered for the last time, and reading what is left
  };

  Connection(int socket, Signer* signer) : signer(signer), socket_(socket) {
    if (!signer) return;
    tls_ = SSL_new(signer->Tls());
    usable_ = tls_ && SSL_set_fd(tls_, socket) == 1;
    if (usable_) SSL_set_accept_state(tls_);
    phase = Phase::kHandshaking;
  }
  ~Connection() {
    if (tls_ && !finished_ && SSL_is_init_finished(tls_)) SSL_shutdown(tls_);
    SSL_free(tls_);
    ERR_clear_error();
    shutdown(socket_, SHUT_WR);
    close(socket_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsUsable() const { return usable_; }
  int Socket() const { return socket_; }

  // 1 when the handshake is over, 0 when the socket must be waited for, -1 when it failed.
  int Handshake() {
    const int result = SSL_do_handshake(tls_);
    if (result == 1) return 1;
    return static_cast<int>(Tls(result));
  }

  // These return the bytes moved, 0 when the socket must be waited for, -1 when the connection is over.
  ssize_t Read(char* bytes, size_t size) {
    if (tls_) return Tls(SSL_read(tls_, bytes, static_cast<int>(size)));
    return Raw(recv(socket_, bytes, size, 0));
  }
  ssize_t Write(const char* bytes, size_t size) {
    if (tls_) return Tls(SSL_write(tls_, bytes, static_cast<int>(size)));
    const ssize_t count = send(socket_, bytes, size, MSG_NOSIGNAL);
    if (count >= 0) return count;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
  }

  // Says that nothing more will be written, and from then on reads the socket's bytes as they are.
  void Finish() {
    if (tls_ && SSL_is_init_finished(tls_)) SSL_shutdown(tls_);
    ERR_clear_error();
    finished_ = true;
    shutdown(socket_, SHUT_WR);
  }
  ssize_t Discard(char* bytes, size_t size) {
    const ssize_t count = Raw(recv(socket_, bytes, size, 0));
    lingered_ += count > 0 ? static_cast<size_t>(count) : 0;
    return lingered_ > kMostLingeringBytes ? -1 : count;
  }

  // What to wait for, after the last step, Read or Write returned 0.
  uint32_t Events() const {
    switch (phase) {
      case Phase::kHandshaking: return tls_wants_write_ ? EPOLLOUT : EPOLLIN;
      case Phase::kReading: return tls_wants_write_ ? EPOLLIN | EPOLLOUT : EPOLLIN;
      case Phase::kAnswering: return tls_wants_read_ ? EPOLLIN : EPOLLOUT;
      default: return EPOLLIN;
    }
  }

  Signer* const signer;  // for the steps of its handshake, or none over plain HTTP
  Phase phase = Phase::kReading;
  bool watched = false;
  Steady::time_point deadline = Steady::now() + kTimeToSendRequest;
  HttpRequest request;
  std::string answer;
  size_t sent = 0;
  bool last_answer = false;

 private:
  static ssize_t Raw(ssize_t count) {
    if (count > 0) return count;
    return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? 0 : -1;
  }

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
  bool finished_ = false;
  size_t lingered_ = 0;
};

}  // namespace

struct HttpServer::State {
  State(Backend& backend, std::vector<std::unique_ptr<Signer>> signers)
      : backend(backend), signers(std::move(signers)), most_connections(MostConnections()) {
    ReserveFileTable(most_connections + kSpareFiles);
  }
  ~State() {
    connections.clear();
    for (const int file : {listener, epoll, wake}) {
      if (file >= 0) close(file);
    }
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
    for (const auto& signer : signers) signer->thread = std::thread([this, &signer = *signer] { Sign(signer); });
    loop = std::thread([this] { Run(); });
  }

  void Stop() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    work_waiting.notify_all();
    for (const auto& signer : signers) {
      // Taken so that a signer between its check and its wait cannot miss the news.
      { const std::lock_guard lock(signer->mutex); }
      signer->waiting.notify_all();
    }
    Wake();
    if (loop.joinable()) loop.join();
    for (std::thread& worker : workers) worker.join();
    for (const auto& signer : signers) {
      if (signer->thread.joinable()) signer->thread.join();
    }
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
      auto [id, body, keep_alive] = std::move(work.front());
      work.pop_front();
      lock.unlock();
      std::string response = HttpResponse(200, backend.Handle(body), keep_alive);
      lock.lock();
      done.emplace_back(id, std::move(response));
      Wake();
    }
  }

  // The signers' side: the steps of handshakes, which cost a signature or a key exchange each. Until it is handed
  // back, a connection is neither watched nor swept, so the loop does not touch it.
  void Sign(Signer& signer) {
    while (true) {
      std::unique_lock lock(signer.mutex);
      signer.waiting.wait(lock, [&] { return stopping || !signer.steps.empty(); });
      if (stopping) return;
      const auto [id, connection] = signer.steps.front();
      signer.steps.pop_front();
      lock.unlock();
      const int result = connection->Handshake();
      const std::lock_guard done_lock(mutex);
      signed_steps.emplace_back(id, result);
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
          if (!TakeFinished()) return;
        } else if (const auto found = connections.find(id); found != connections.end()) {
          Connection& connection = *found->second;
          switch (connection.phase) {
            case Connection::Phase::kHandshaking: HandToSigners(id, connection); break;
            case Connection::Phase::kReading: Read(id, connection); break;
            case Connection::Phase::kAnswering: Write(id, connection); break;
            case Connection::Phase::kLingering: Linger(id, connection); break;
            default: break;
          }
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
      // Each connection keeps the signer it was made for, whose TLS context it comes from; newcomers take turns.
      Signer* signer = signers.empty() ? nullptr : signers[next_signer++ % signers.size()].get();
      auto& connection = connections.emplace(id, std::make_unique<Connection>(socket, signer)).first->second;
      if (!connection->IsUsable()) {
        connections.erase(id);
        continue;
      }
      SetDeadline(id, *connection, Steady::now() + kTimeToSendRequest);
      Watch(id, *connection);
    }
  }

  // Makes room for a newcomer at the cost of whoever has been sending a request, or waiting to, the longest.
  bool DropOldestReader() {
    for (const auto& [deadline, id] : deadlines) {
      const Connection::Phase phase = connections.at(id)->phase;
      if (phase == Connection::Phase::kReading || phase == Connection::Phase::kHandshaking) {
        Close(id);
        return true;
      }
    }
    return false;
  }

  void HandToSigners(uint64_t id, Connection& connection) {
    connection.phase = Connection::Phase::kSigning;
    Unwatch(connection);
    deadlines.erase({connection.deadline, id});
    Signer& signer = *connection.signer;
    {
      const std::lock_guard lock(signer.mutex);
      signer.steps.emplace_back(id, &connection);
    }
    signer.waiting.notify_one();
  }

  void Signed(uint64_t id, Connection& connection, int result) {
    connection.phase = Connection::Phase::kHandshaking;
    deadlines.emplace(connection.deadline, id);
    if (result < 0) return Close(id);
    if (result == 0) return Watch(id, connection);
    connection.phase = Connection::Phase::kReading;
    Read(id, connection);  // the request may have come with the end of the handshake
  }

  void Read(uint64_t id, Connection& connection) {
    char bytes[kReadChunk];
    while (true) {
      const ssize_t count = connection.Read(bytes, sizeof bytes);
      if (count < 0) return Close(id);
      if (count == 0) return Watch(id, connection);
      if (!Judge(id, connection, connection.request.Add({bytes, static_cast<size_t>(count)}))) return;
    }
  }

  // True while the request needs more bytes.
  bool Judge(uint64_t id, Connection& connection, HttpRequest::Verdict verdict) {
    switch (verdict) {
      case HttpRequest::Verdict::kIncomplete: return true;
      case HttpRequest::Verdict::kTooLong: Close(id); break;
      case HttpRequest::Verdict::kRefused:
        Answer(id, connection, HttpResponse(connection.request.status()), true);
        break;
      case HttpRequest::Verdict::kComplete: Hand(id, connection); break;
    }
    return false;
  }

  // While the backend works on it, the connection is not watched, so that a hang-up cannot wake the loop in vain.
  void Hand(uint64_t id, Connection& connection) {
    connection.phase = Connection::Phase::kServing;
    Unwatch(connection);
    deadlines.erase({connection.deadline, id});
    {
      const std::lock_guard lock(mutex);
      work.emplace_back(id, connection.request.body(), connection.request.keep_alive());
    }
    work_waiting.notify_one();
  }

  // False once the server stops.
  bool TakeFinished() {
    std::vector<std::pair<uint64_t, std::string>> answers;
    std::vector<std::pair<uint64_t, int>> steps;
    {
      const std::lock_guard lock(mutex);
      if (stopping) return false;
      answers.swap(done);
      steps.swap(signed_steps);
    }
    for (const auto& [id, result] : steps) {
      if (const auto found = connections.find(id); found != connections.end()) Signed(id, *found->second, result);
    }
    for (auto& [id, response] : answers) {
      if (const auto found = connections.find(id); found != connections.end()) {
        Answer(id, *found->second, std::move(response), !found->second->request.keep_alive());
      }
    }
    return true;
  }

  void Answer(uint64_t id, Connection& connection, std::string response, bool last) {
    connection.phase = Connection::Phase::kAnswering;
    connection.answer = std::move(response);
    connection.sent = 0;
    connection.last_answer = last;
    SetDeadline(id, connection, Steady::now() + kTimeToTakeAnswer);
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
    connection.answer = std::string();  // an idle connection keeps no buffer of the size of its last answer
    if (connection.last_answer) {
      connection.Finish();
      connection.phase = Connection::Phase::kLingering;
      SetDeadline(id, connection, Steady::now() + kTimeToLinger);
      return Linger(id, connection);
    }
    // The next request, which may have come already.
    connection.phase = Connection::Phase::kReading;
    SetDeadline(id, connection, Steady::now() + kTimeToSendRequest);
    if (Judge(id, connection, connection.request.Next())) Read(id, connection);
  }

  void Linger(uint64_t id, Connection& connection) {
    char bytes[kReadChunk];
    while (true) {
      const ssize_t count = connection.Discard(bytes, sizeof bytes);
      if (count < 0) return Close(id);
      if (count == 0) return Watch(id, connection);
    }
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

  void SetDeadline(uint64_t id, Connection& connection, Steady::time_point deadline) {
    deadlines.erase({connection.deadline, id});
    connection.deadline = deadline;
    deadlines.emplace(deadline, id);
  }

  void Close(uint64_t id) {
    if (const auto found = connections.find(id); found != connections.end()) {
      deadlines.erase({found->second->deadline, id});
      connections.erase(found);
    }
  }

  // Hangs up on those too slow to send a request or to take an answer, and ends those lingering. Those with the
  // backend or the signers have no deadline while they are there.
  void Sweep() {
    const Steady::time_point now = Steady::now();
    while (!deadlines.empty() && deadlines.begin()->first <= now) Close(deadlines.begin()->second);
  }

  Backend& backend;
  // Declared before the connections, which come from their TLS contexts, so as to outlive them.
  std::vector<std::unique_ptr<Signer>> signers;
  size_t next_signer = 0;
  const size_t most_connections;
  int listener = -1, epoll = -1, wake = -1;
  std::thread loop;
  std::vector<std::thread> workers;

  std::mutex mutex;
  std::condition_variable work_waiting;
  std::deque<std::tuple<uint64_t, std::string, bool>> work;
  std::vector<std::pair<uint64_t, std::string>> done;
  std::vector<std::pair<uint64_t, int>> signed_steps;
  std::atomic<bool> stopping = false;  // set under the mutex, and read under a signer's too

  std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections;
  std::set<std::pair<Steady::time_point, uint64_t>> deadlines;
  uint64_t next_id = kWakeId + 1;
};

HttpServer::HttpServer(Backend& backend, const std::string& host, int port, const std::string& certificate_file,
                       const std::string& key_file)
    : state_(std::make_unique<State>(backend, MakeSigners(certificate_file, key_file))) {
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
