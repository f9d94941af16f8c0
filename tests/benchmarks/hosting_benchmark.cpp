#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <sstream>
#include <thread>

#include "base/json.h"
#include "hosted_world.h"
#include "platform/http_connection.h"
#include "server/tls_context.h"

namespace lk {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kBurst = 500;
constexpr int kHandshakers = 192, kHandshakingProcesses = 12;
constexpr std::chrono::seconds kHandshakingTime{3};
constexpr int kFlooders = 8;
constexpr int kStalledPlayers = 50;
constexpr std::chrono::seconds kStallTime{5};
constexpr std::chrono::seconds kFloodTime{4};

// A player who asks for the news on one kept connection.
class Reader {
 public:
  explicit Reader(const HostedWorld& world, const std::string& session = "")
      : connection_(world.Url(), world.Certificate()), session_(session) {
    if (session_.empty()) {
      const auto answer = Ask(R"({"operation":"login","body":{"Kind":"custom","Key":"reader"}})");
      if (answer) session_ = Json::ParseOrThrow(*answer)["data"]["Session"].AsString();
    }
  }

  std::optional<std::string> Ask(const std::string& request) { return connection_.Post(request); }
  bool ReadNews() {
    return Ask(Json{{"operation", "getNews"}, {"session", session_}, {"body", Json{{"Count", 1}}}}.Dump()).has_value();
  }
  const std::string& Session() const { return session_; }

 private:
  HttpConnection connection_;
  std::string session_;
};

double Seconds(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

const char* KeyKind(int64_t kind) { return kind == 0 ? "" : kind == 1 ? "rsa:2048" : "ec"; }

// An honest player's requests on a kept connection, to a world over HTTP and one over HTTPS in turns, so that both
// meet the same state of the machine.
void HostedRequest(benchmark::State& state) {
  const HostedWorld plain(""), secure(KeyKind(1));
  if (!plain.IsServing() || !secure.IsServing()) return state.SkipWithError("a server did not start");
  Reader readers[] = {Reader(plain), Reader(secure)};
  std::vector<double> seconds[2];
  for (auto _ : state) {
    double both = 0;
    for (int kind = 0; kind < 2; ++kind) {
      const auto asked = Stopwatch::now();
      if (!readers[kind].ReadNews()) return state.SkipWithError("a request failed");
      both += seconds[kind].emplace_back(std::chrono::duration<double>(Stopwatch::now() - asked).count());
    }
    state.SetIterationTime(both);
  }
  for (int kind = 0; kind < 2; ++kind) {
    const std::string name = kind == 0 ? "http" : "https";
    state.counters[name + "_median_ms"] = Percentile(seconds[kind], 50);
    state.counters[name + "_p99_ms"] = Percentile(seconds[kind], 99);
  }
}
BENCHMARK(HostedRequest)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A client's side of TLS that keeps no sessions, so that every handshake is a full one.
SSL_CTX* FreshClientTls() {
  SSL_CTX* tls = SSL_CTX_new(TLS_client_method());
  SSL_CTX_set_session_cache_mode(tls, SSL_SESS_CACHE_OFF);
  SSL_CTX_set1_groups_list(tls, "X25519:P-256");  // as the game's own connection
  return tls;
}

// Opens connections to the port with full handshakes for kHandshakingTime, from threads of this process on cores
// `first` and up, and writes how many it made and how many failed to `said`. Clients in one process share OpenSSL's
// locks, so that one process alone could not load the server.
[[noreturn]] void Handshake(int port, int threads, int first, int said) {
  const cpu_set_t cores = Cores(first, int(std::thread::hardware_concurrency()) - 1);
  sched_setaffinity(0, sizeof cores, &cores);
  SSL_CTX* tls = FreshClientTls();
  std::atomic<int64_t> shaken = 0, failed = 0;
  const auto began = Stopwatch::now();
  std::vector<std::thread> clients;
  for (int i = 0; i < threads; ++i) {
    clients.emplace_back([&] {
      while (Stopwatch::now() - began < kHandshakingTime) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        SSL* connection = SSL_new(tls);
        const bool done = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                          SSL_set_fd(connection, socket) == 1 && SSL_connect(connection) == 1;
        ++(done ? shaken : failed);
        SSL_free(connection);
        close(socket);
      }
    });
  }
  for (std::thread& client : clients) client.join();
  const int64_t counts[] = {shaken, failed};
  [[maybe_unused]] const ssize_t written = write(said, counts, sizeof counts);
  _exit(0);
}

// Full handshakes a second, each on a new connection without a session to resume, from many clients at once:
// 1 with an RSA-2048 key, 2 with an ECDSA P-256 key. The clients spend about as much on a handshake as the server, so
// on a machine they share they could not keep all its cores busy: the server has the first half of the cores, and
// the clients the others. `openssl speed -multi` on the same cores says what those cores sign.
void LongFreshHandshakes(benchmark::State& state) {
  const int cores = std::max(1, int(std::thread::hardware_concurrency()) / 2);
  const HostedWorld world(KeyKind(state.range(0)), cores);
  if (!world.IsServing()) return state.SkipWithError("the server did not start");
  const int port = std::stoi(world.Url().substr(world.Url().rfind(':') + 1));
  int64_t shaken = 0, failed = 0;
  double server_seconds = 0, client_seconds = 0, seconds = 0;
  for (auto _ : state) {
    const auto began = Stopwatch::now();
    const double server_before = world.ProcessorSeconds();
    std::vector<std::pair<pid_t, int>> processes;
    for (int i = 0; i < kHandshakingProcesses; ++i) {
      int said[2];
      if (pipe(said) != 0) return state.SkipWithError("no pipes");
      const pid_t process = fork();
      if (process == 0) Handshake(port, kHandshakers / kHandshakingProcesses, cores, said[1]);
      close(said[1]);
      processes.emplace_back(process, said[0]);
    }
    for (const auto& [process, said] : processes) {
      int64_t counts[2] = {};
      if (read(said, counts, sizeof counts) == sizeof counts) {
        shaken += counts[0];
        failed += counts[1];
      }
      close(said);
      rusage used{};
      wait4(process, nullptr, 0, &used);
      client_seconds += Seconds(used.ru_utime) + Seconds(used.ru_stime);
    }
    server_seconds += world.ProcessorSeconds() - server_before;
    seconds = std::chrono::duration<double>(Stopwatch::now() - began).count();
    state.SetIterationTime(seconds);
  }
  state.counters["server_cores"] = cores;
  state.counters["handshakes_per_s"] = double(shaken) / std::chrono::duration<double>(kHandshakingTime).count();
  state.counters["failed"] = double(failed);
  // Near 1 when the clients kept the server's cores busy, so that the rate is what those cores can make.
  state.counters["server_busy"] = server_seconds / seconds / cores;
  state.counters["server_ms_each"] = server_seconds / double(std::max<int64_t>(shaken, 1)) * 1000;
  state.counters["clients_ms_each"] = client_seconds / double(std::max<int64_t>(shaken, 1)) * 1000;
}
BENCHMARK(LongFreshHandshakes)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// Moves what one side of a handshake wrote to the other side.
void Pass(BIO* from, BIO* to) {
  char bytes[16 * 1024];
  for (int size; (size = BIO_read(from, bytes, sizeof bytes)) > 0;) BIO_write(to, bytes, size);
}

// The server's TLS alone: full handshakes with the server's settings in memory, on one thread, without sockets or
// threads to hand them between. What the server spends on a handshake beyond this is its own, and the kernel's.
// 1 with an RSA-2048 key, 2 with an ECDSA P-256 key.
void TlsHandshakeAlone(benchmark::State& state) {
  char folder[] = "/tmp/tls-benchmark-XXXXXX";
  if (!mkdtemp(folder)) return state.SkipWithError("no folder");
  const std::string certificate = std::string(folder) + "/certificate.pem", key = std::string(folder) + "/key.pem";
  const bool made = MakeCertificate(KeyKind(state.range(0)), certificate, key);
  OSSL_LIB_CTX* library = OSSL_LIB_CTX_new();
  server::TicketKeys ticket_keys{};
  RAND_bytes(ticket_keys.data(), ticket_keys.size());
  SSL_CTX* server_tls = made ? server::MakeTls(library, certificate, key, ticket_keys) : nullptr;
  std::filesystem::remove_all(folder);
  if (!server_tls) return state.SkipWithError("no certificate");
  SSL_CTX* client_tls = FreshClientTls();
  double server_seconds = 0;
  int64_t shaken = 0;
  for (auto _ : state) {
    BIO *to_server = BIO_new(BIO_s_mem()), *from_server = BIO_new(BIO_s_mem());
    BIO *to_client = BIO_new(BIO_s_mem()), *from_client = BIO_new(BIO_s_mem());
    double began = ThreadSeconds();
    SSL* server = SSL_new(server_tls);
    SSL_set_bio(server, to_server, from_server);
    SSL_set_accept_state(server);
    server_seconds += ThreadSeconds() - began;
    SSL* client = SSL_new(client_tls);
    SSL_set_bio(client, to_client, from_client);
    SSL_set_connect_state(client);
    bool done = false;
    for (int flight = 0; flight < 8 && !done; ++flight) {
      SSL_do_handshake(client);
      Pass(from_client, to_server);
      began = ThreadSeconds();
      done = SSL_do_handshake(server) == 1;
      server_seconds += ThreadSeconds() - began;
      Pass(from_server, to_client);
    }
    shaken += done && SSL_do_handshake(client) == 1 ? 1 : 0;
    began = ThreadSeconds();
    SSL_free(server);
    server_seconds += ThreadSeconds() - began;
    SSL_free(client);
  }
  SSL_CTX_free(client_tls);
  SSL_CTX_free(server_tls);
  OSSL_LIB_CTX_free(library);
  if (shaken < int64_t(state.iterations())) return state.SkipWithError("a handshake failed");
  state.counters["server_ms_each"] = server_seconds / double(shaken) * 1000;
}
BENCHMARK(TlsHandshakeAlone)->Arg(1)->Arg(2)->Iterations(500)->Unit(benchmark::kMillisecond);

// kBurst players in a process of their own, as they would be on other machines: each thread connects once `go` has
// a byte, asks once and stays connected until `release` has one. Writes how many were answered to `said`.
[[noreturn]] void Burst(const HostedWorld& world, const std::string& session, int go, int release, int said) {
  std::vector<std::unique_ptr<HttpConnection>> connections;
  for (int i = 0; i < kBurst; ++i)
    connections.push_back(std::make_unique<HttpConnection>(world.Url(), world.Certificate()));
  const std::string request = Json{{"operation", "getNews"}, {"session", session}, {"body", Json{{"Count", 1}}}}.Dump();
  char byte = 0;
  [[maybe_unused]] ssize_t moved = read(go, &byte, 1);
  std::atomic<int> served = 0;
  std::vector<std::thread> players;
  for (auto& connection : connections) {
    players.emplace_back([&, connection = connection.get()] { served += connection->Post(request) ? 1 : 0; });
  }
  for (std::thread& player : players) player.join();
  const int count = served;
  moved = write(said, &count, sizeof count);
  moved = read(release, &byte, 1);
  _exit(0);
}

// An honest player's requests while kBurst players connect at once, each asking once and staying: 0 over HTTP, 1 over
// HTTPS with an RSA-2048 key, every newcomer with a handshake of its own.
void LongBurst(benchmark::State& state) {
  const HostedWorld world(KeyKind(state.range(0)));
  if (!world.IsServing()) return state.SkipWithError("the server did not start");
  Reader honest(world);
  std::vector<double> seconds;
  double burst_seconds = 0;
  int answered = 0;
  for (auto _ : state) {
    int go[2], release[2], said[2];
    if (pipe(go) != 0 || pipe(release) != 0 || pipe(said) != 0) return state.SkipWithError("no pipes");
    // Before any thread of this process starts, since only the forking one goes on in the child.
    const pid_t burst = fork();
    if (burst == 0) Burst(world, honest.Session(), go[0], release[0], said[1]);
    std::atomic<bool> counting = false, over = false;
    auto measured = std::async(std::launch::async, [&] {
      while (!over) {
        const bool counted = counting;
        const auto asked = Stopwatch::now();
        honest.ReadNews();
        if (counted) seconds.push_back(std::chrono::duration<double>(Stopwatch::now() - asked).count());
      }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // for the burst's connections to be made ready
    counting = true;
    const auto began = Stopwatch::now();
    ssize_t moved = write(go[1], "g", 1);
    moved = read(said[0], &answered, sizeof answered);
    burst_seconds = std::chrono::duration<double>(Stopwatch::now() - began).count();
    over = true;
    measured.wait();
    moved = write(release[1], "r", 1);
    waitpid(burst, nullptr, 0);
    for (const int file : {go[0], go[1], release[0], release[1], said[0], said[1]}) close(file);
    if (moved < 0) return state.SkipWithError("the burst did not answer");
    state.SetIterationTime(burst_seconds);
  }
  if (answered < kBurst || seconds.empty()) return state.SkipWithError("some of the burst were not answered");
  state.counters["p99_ms"] = Percentile(seconds, 99);
  state.counters["worst_ms"] = *std::max_element(seconds.begin(), seconds.end()) * 1000;
  state.counters["burst_s"] = burst_seconds;
}
BENCHMARK(LongBurst)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// kFlooders connections in a process of their own that, once `go` has a byte, each send `bytes` over and over as fast
// as the server takes them, and connect again whenever it hangs up, for kFloodTime. Writes how many connections they
// made to `said`.
[[noreturn]] void Flood(int port, const std::string& bytes, int go, int said) {
  char byte = 0;
  [[maybe_unused]] ssize_t moved = read(go, &byte, 1);
  const auto began = Stopwatch::now();
  const auto flooding = [&] { return Stopwatch::now() - began < kFloodTime; };
  std::atomic<int> connections = 0;
  std::vector<std::thread> flooders;
  for (int i = 0; i < kFlooders; ++i) {
    flooders.emplace_back([&] {
      while (flooding()) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // So that a server that takes nothing more does not keep a flooder past its time.
        const timeval patience{.tv_sec = 0, .tv_usec = 100000};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
          ++connections;
          while (flooding()) {
            if (send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
              break;
          }
        }
        close(socket);
      }
    });
  }
  for (std::thread& flooder : flooders) flooder.join();
  const int count = connections;
  moved = write(said, &count, sizeof count);
  _exit(0);
}

// An honest player's requests over HTTP, alone (0), beside kFlooders connections that send nothing but blank lines
// (1), and beside as many that send headers of 16 KiB and more (2), for kFloodTime.
void LongFlood(benchmark::State& state) {
  const HostedWorld world("");
  if (!world.IsServing()) return state.SkipWithError("the server did not start");
  const int port = std::stoi(world.Url().substr(world.Url().rfind(':') + 1));
  std::string bytes;
  if (state.range(0) == 1) {
    for (int i = 0; i < 32 * 1024; ++i) bytes += "\r\n";
  } else if (state.range(0) == 2) {
    bytes = "POST /api HTTP/1.1\r\nHost: a\r\nPad: " + std::string(32 * 1024, 'a');
  }
  Reader honest(world);
  std::vector<double> seconds;
  int failed = 0, connections = 0;
  for (auto _ : state) {
    int go[2], said[2];
    if (pipe(go) != 0 || pipe(said) != 0) return state.SkipWithError("no pipes");
    // Before any thread of this process starts, since only the forking one goes on in the child.
    const pid_t flood = bytes.empty() ? 0 : fork();
    if (flood == 0 && !bytes.empty()) Flood(port, bytes, go[0], said[1]);
    const auto began = Stopwatch::now();
    ssize_t moved = write(go[1], "g", 1);
    while (Stopwatch::now() - began < kFloodTime) {
      const auto asked = Stopwatch::now();
      failed += honest.ReadNews() ? 0 : 1;
      seconds.push_back(std::chrono::duration<double>(Stopwatch::now() - asked).count());
    }
    if (flood > 0) {
      moved = read(said[0], &connections, sizeof connections);
      waitpid(flood, nullptr, 0);
    }
    for (const int file : {go[0], go[1], said[0], said[1]}) close(file);
    if (moved < 0) return state.SkipWithError("the flood did not answer");
    state.SetIterationTime(std::chrono::duration<double>(Stopwatch::now() - began).count());
  }
  state.counters["p99_ms"] = Percentile(seconds, 99);
  state.counters["worst_ms"] = *std::max_element(seconds.begin(), seconds.end()) * 1000;
  state.counters["requests"] = double(seconds.size());
  state.counters["failed"] = failed;
  state.counters["flood_connections"] = connections;
}
BENCHMARK(LongFlood)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// One of kStalledPlayers games, each with the game's own connection, that sends a request, pauses up to a second and
// sends the next until `ending`, and notes of each request when it went out, when it ended and how many copies it took.
struct StalledPlayer {
  struct Sent {
    Stopwatch::time_point began, ended;
    int copies = 0;
    bool answered = false;
  };

  void Play(const HostedWorld& world, int number, const std::atomic<bool>& ending) {
    HttpConnection connection(world.Url(), world.Certificate());
    const std::string id = "stalled-" + std::to_string(number) + "-";
    const auto login = connection.Post(
        Json{{"operation", "login"}, {"requestId", id + "login"}, {"body", Json{{"Kind", "custom"}, {"Key", id}}}}
            .Dump());
    if (!login) return;
    const std::string session = Json::ParseOrThrow(*login)["data"]["Session"].AsString();
    std::minstd_rand pauses(static_cast<unsigned>(number));
    for (int count = 0; !ending; ++count) {
      const Json data{{"note", std::to_string(count)}};
      const std::string request = Json{
          {"operation", "updatePlayerData"},
          {"session", session},
          {"requestId", id + std::to_string(count)},
          {"body",
           Json{{"Data", data}}}}.Dump();
      const int copies_before = connection.CopiesSent();
      Sent& one = sent.emplace_back();
      one.began = Stopwatch::now();
      one.answered = connection.Post(request).has_value();
      one.ended = Stopwatch::now();
      one.copies = connection.CopiesSent() - copies_before;
      std::this_thread::sleep_for(std::chrono::milliseconds(pauses() % 1000));
    }
  }

  std::vector<Sent> sent;
};

// The server stops for kStallTime, as a machine that swaps or a disk that hangs stops it, while kStalledPlayers games
// ask over HTTPS: the copies that each request outstanding during the stall took.
void LongStall(benchmark::State& state) {
  const HostedWorld world(KeyKind(2));
  if (!world.IsServing()) return state.SkipWithError("the server did not start");
  for (auto _ : state) {
    std::atomic<bool> ending = false;
    std::vector<StalledPlayer> players(kStalledPlayers);
    std::vector<std::thread> threads;
    for (int number = 0; number < kStalledPlayers; ++number) {
      threads.emplace_back([&, number] { players[number].Play(world, number, ending); });
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const auto stalled = Stopwatch::now();
    world.Signal(SIGSTOP);
    std::this_thread::sleep_for(kStallTime);
    world.Signal(SIGCONT);
    const auto resumed = Stopwatch::now();
    // Long enough for every request caught by the stall to end, answered or not.
    std::this_thread::sleep_for(std::chrono::seconds(12));
    ending = true;
    for (std::thread& thread : threads) thread.join();

    int caught = 0, copies = 0, most = 0, unanswered = 0;
    for (const StalledPlayer& player : players) {
      for (const StalledPlayer::Sent& one : player.sent) {
        if (one.began >= resumed || one.ended <= stalled) continue;
        ++caught;
        copies += one.copies;
        most = std::max(most, one.copies);
        unanswered += one.answered ? 0 : 1;
      }
    }
    if (caught == 0) return state.SkipWithError("no request met the stall");
    state.SetIterationTime(std::chrono::duration<double>(resumed - stalled).count());
    state.counters["caught"] = caught;
    state.counters["copies_per_request"] = double(copies) / caught;
    state.counters["most_copies"] = most;
    state.counters["unanswered"] = unanswered;
  }
}
BENCHMARK(LongStall)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lk
