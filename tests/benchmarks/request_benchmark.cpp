/*
 * Times single requests through a backend whose world lies in a folder on the disk. AddAccounts
 * first fills that world with prepared late players and a crowd that only stands on the boards.
 * DurableRequest then sends one request per iteration: a login, the twelve of Visit in their
 * order, then the login of the next player. The session must outlive the iterations, since the
 * requests after a login are sent with it.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "base/files.h"
#include "server/accounts.h"
#include "server/backend.h"

namespace lk::server {
namespace {

// Players who take turns in visiting. 3000 requests make 231 visits, the last one cut short, so
// each player comes five or six times.
constexpr int kActivePlayers = 40;

std::string DeviceOf(int number) { return "device " + std::to_string(number); }

// All on one virtual server, whose boards are therefore as long as they can be.
void AddAccounts(Backend& backend, int count) {
  // These are prepared whatever `count` is. A count of 100 then adds sixty plain accounts, numbers
  // 40 to 99.
  for (int i = 0; i < kActivePlayers; ++i) backend.PrepareGuest(DeviceOf(i), Stage::Late);
  backend.Transact([count](World& world) {
    const std::string server_id = FindOrCreateAccount(world, "device", DeviceOf(0)).ServerId();
    for (int i = kActivePlayers; i < count; ++i) {
      Player player = FindOrCreateAccount(world, "device", DeviceOf(i));
      SetUpNewPlayer(player);
      player.SetServerId(server_id);
      player.SetName("Keeper" + std::to_string(i));
      player.ServerBoard("power_player_total").Set(player.Id(), world.random.Range(500, 500000));
      player.ServerBoard("arena_default").Set(player.Id(), world.random.Range(800, 2500));
      world.GetBoard("arena_champion").Set(player.Id(), world.random.Range(800, 2500));
    }
  });
}

// What a late player's game asks for in a visit, after the login.
std::vector<std::pair<const char*, Json>> Visit() {
  const auto function = [](const char* name, Json arguments = {}) {
    return std::pair("function", Json{{"FunctionName", name}, {"Arguments", arguments}});
  };
  const Json board{{"StatisticName", "arena_champion"}, {"MaxResultsCount", 100}, {"StartPosition", 0}};
  return {{"getInventory", {}},
          function("featherRecharging"),
          function("updatePlayerPower", {{"power", 1}}),
          function("mineRefresh"),
          function("requestAttachedItemAll"),
          function("gacha", {{"gachaId", "bundle_gacha_normal_10"}}),
          function("arenaRefresh"),
          function("championArenaRefresh"),
          function("getGuildDataAndReward"),
          function("guildRaidRefresh"),
          {"getLeaderboard", board},
          {"getLeaderboardAroundPlayer", board}};
}

// One request, up to and including the commit that waits for the disk. The budget is 10 ms at the 99th percentile.
void DurableRequest(benchmark::State& state) {
  using Stopwatch = std::chrono::steady_clock;
  // Beside the program, since the temporary folder may not be on a disk.
  std::string folder = ContentFolder() + "-world-XXXXXX";
  // mkdtemp writes the real name over the X's in place, so `folder` cannot be const.
  if (!mkdtemp(folder.data())) return state.SkipWithError("cannot make a temporary folder");
  {
    Backend backend({.data_folder = folder});
    AddAccounts(backend, int(state.range(0)));
    const auto visit = Visit();
    std::vector<double> seconds;
    Json session;
    for (auto _ : state) {
      // The number of times recorded so far serves as the counter, so each iteration must record
      // just one. With 13 steps a visit, 0 is the login of player 0, 12 its last request, and 27
      // the first request of player 2 after its login.
      const size_t step = seconds.size() % (visit.size() + 1), player = seconds.size() / (visit.size() + 1);
      const Json login{{"Kind", "device"}, {"Key", DeviceOf(int(player % kActivePlayers))}};
      const auto [operation, body] = step == 0 ? std::pair("login", login) : visit[step - 1];
      const std::string request = Json{{"operation", operation}, {"session", session}, {"body", body}}.Dump();

      const auto start = Stopwatch::now();
      const std::string text = backend.Handle(request);
      // Only Handle is timed. Building the request and parsing the answer stay outside.
      state.SetIterationTime(seconds.emplace_back(std::chrono::duration<double>(Stopwatch::now() - start).count()));

      const Json answer = Json::ParseOrThrow(text);
      if (step == 0) session = answer["data"]["Session"];
      if (answer.Has("error") || answer["data"]["Answer"]["error"] == Json(true)) {
        state.SkipWithError((request + " was answered with " + text).c_str());
        // SkipWithError does not leave the loop by itself.
        break;
      }
    }
    std::sort(seconds.begin(), seconds.end());
    // Of 100 times this takes index 99, which is also the worst; of 3000 it takes index 2970, with
    // 29 above it.
    state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1000;
    state.counters["worst_ms"] = seconds.back() * 1000;
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(DurableRequest)->Arg(100)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DurableRequest)
    ->Name("LongDurableRequest")
    ->Arg(10000)
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lk::server
