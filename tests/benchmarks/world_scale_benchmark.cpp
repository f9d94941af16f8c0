/*
 * Measures what the size of the world costs, first with many clients at once and then when a day
 * turns. FillWorld makes the players and the crowd around them, and Run gives each client a thread
 * that logs in and repeats the requests of Visit. DeviceOf ties the two together: client 7 logs in
 * as prepared player 7, so a load may not have more clients than FillWorld was given active
 * players. Failures travel as exceptions from Ask, which Run collects from its threads and throws
 * again to CrowdedWorld.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "base/clock.h"
#include "base/files.h"
#include "server/accounts.h"
#include "server/backend.h"
#include "server/guilds/guild.h"

namespace lk::server {
namespace {

using Stopwatch = std::chrono::steady_clock;

std::string DeviceOf(int number) { return "scale " + std::to_string(number); }

// Late players who play, and a crowd of others on their virtual server: on its boards, and leading guilds.
void FillWorld(Backend& backend, int active, int accounts, int guilds) {
  // The lowest numbers are the prepared players, and number 0 among them lends its virtual server
  // to the whole crowd.
  for (int i = 0; i < active; ++i) backend.PrepareGuest(DeviceOf(i), Stage::Late);
  backend.Transact([&](World& world) {
    const std::string server_id = FindOrCreateAccount(world, "device", DeviceOf(0)).ServerId();
    Guilds all(world, server_id);
    for (int i = active; i < accounts; ++i) {
      Player player = FindOrCreateAccount(world, "device", DeviceOf(i));
      SetUpNewPlayer(player);
      player.SetServerId(server_id);
      player.SetLevel(world.random.Range(1, 60));
      player.SetName("Keeper" + std::to_string(i));
      player.ServerBoard("power_player_total").Set(player.Id(), world.random.Range(500, 500000));
      player.ServerBoard("arena_default").Set(player.Id(), world.random.Range(800, 2500));
      world.GetBoard("arena_champion").Set(player.Id(), world.random.Range(800, 2500));
      // The first of the crowd found the guilds: with 50 active players and 12 guilds, numbers 50
      // to 61. A crowd smaller than `guilds` makes only as many guilds as it has players.
      if (i - active < guilds) {
        Guild guild = all.Found(player, "Hall " + std::to_string(i));
        // About half of the guilds have no score, and the rest between 1 and 100000.
        guild.Score = world.random.Chance(0.5f) ? world.random.Range(1, 100000) : 0;
        all.Save(guild);
      }
    }
  });
}

Json Function(const char* name, Json arguments = Json::Object()) {
  return {{"FunctionName", name}, {"Arguments", std::move(arguments)}};
}

// What a player with a guild asks for, again and again, where the world's size could show.
std::vector<std::pair<const char*, Json>> Visit(const std::string& guild_id) {
  const auto board = [](const char* name, int start) {
    return Json{{"StatisticName", name}, {"MaxResultsCount", 100}, {"StartPosition", start}};
  };
  // The start of 1 << 30, over a billion, lies far beyond the end of a board with 100000 accounts.
  return {{"getInventory", Json::Object()},
          {"function", Function("arenaRefresh")},
          {"function", Function("championArenaRefresh")},
          {"function", Function("getGuildDataAndReward")},
          {"function", Function("getGuildRecommendation")},
          {"function", Function("getGuildWithId", {{"guildId", guild_id}})},
          {"function", Function("getGuildArenaRank")},
          {"function", Function("guildArenaRefresh")},
          {"function", Function("updatePlayerPower", {{"power", 1}})},
          {"getLeaderboard", board("arena_champion", 0)},
          {"getLeaderboard", board("arena_champion", 1 << 30)},
          {"getLeaderboardAroundPlayer", board("arena_champion", 0)},
          {"getLeaderboardAroundPlayer", board("power_player_total_01", 0)}};
}

// A refusal throws just as a fault does, so an answer that comes back can be used without a
// further check. Success is read off the text: it must begin with the data and nowhere hold an
// error set to true.
std::string Ask(Backend& backend, const char* operation, const Json& session, const Json& body) {
  std::string answer = backend.Handle(Json{{"operation", operation}, {"session", session}, {"body", body}}.Dump());
  // Reading every answer whole would cost the clients more than the backend.
  if (!answer.starts_with(R"({"data":)") || answer.find(R"("error":true)") != std::string::npos) {
    // An answer can be long, so the message quotes no more than its first 300 characters.
    throw std::runtime_error(std::string(operation) + ": " + answer.substr(0, 300));
  }
  return answer;
}

// `visits` counts rounds through the whole of Visit, and `per_second` holds for each client alone:
// fifty clients at 20 ask 1000 times a second together.
struct Load {
  const char* name;
  int clients, visits, per_second;  // 0: each client asks again as soon as it is answered
};

// `seconds` holds the times of all clients in ascending order, without their logins. `wall` runs
// from before the first thread starts until the last has ended, logins and pauses included.
struct Measured {
  std::vector<double> seconds;
  double wall = 0;
};

// Clients at once, each a player of its own, through the whole backend with its commits.
Measured Run(Backend& backend, const Load& load) {
  // Sized before the threads start, so that each can append to its own list without a lock.
  std::vector<std::vector<double>> seconds(load.clients);
  std::string failure;
  std::mutex failure_mutex;
  const auto began = Stopwatch::now();
  std::vector<std::thread> threads;
  for (int client = 0; client < load.clients; ++client) {
    // `client` is copied because the loop goes on changing it. The rest is shared by reference and
    // outlives the threads, which are joined below.
    threads.emplace_back([&, client] {
      // An exception that left the thread would end the program, so its text is kept for Run to
      // throw.
      try {
        const Json login{{"Kind", "device"}, {"Key", DeviceOf(client)}};
        const Json data = Json::ParseOrThrow(Ask(backend, "login", Json(), login))["data"];
        const auto visit = Visit(data["ReadOnlyData"]["guild_id"].AsString());
        // At 20 a second the pace is 50 ms, and client 25 of 50 begins 25 ms after its login.
        // Without a rate the pace is 0, so `due` stays in the past and the sleep ends at once.
        const auto pace = std::chrono::duration<double>(load.per_second > 0 ? 1.0 / load.per_second : 0);
        // Spread over the first interval, as players do not keep step.
        auto due = Stopwatch::now() + std::chrono::duration_cast<Stopwatch::duration>(pace * client / load.clients);
        for (int round = 0; round < load.visits; ++round) {
          for (const auto& [operation, body] : visit) {
            std::this_thread::sleep_until(due);
            // Counted from the schedule and not from the answer. If an answer takes 120 ms at a
            // pace of 50, the next two requests follow without a pause and the third waits again.
            due += std::chrono::duration_cast<Stopwatch::duration>(pace);
            const auto asked = Stopwatch::now();
            Ask(backend, operation, data["Session"], body);
            seconds[client].push_back(std::chrono::duration<double>(Stopwatch::now() - asked).count());
          }
        }
      } catch (const std::exception& error) {
        const std::lock_guard lock(failure_mutex);
        // The client that failed stops here while the others finish their rounds. If several fail,
        // the last one's text remains.
        failure = error.what();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Thrown only after every join, since destroying a thread that can still be joined ends the
  // program.
  if (!failure.empty()) throw std::runtime_error(failure);
  Measured measured{.wall = std::chrono::duration<double>(Stopwatch::now() - began).count()};
  for (const auto& some : seconds) measured.seconds.insert(measured.seconds.end(), some.begin(), some.end());
  std::sort(measured.seconds.begin(), measured.seconds.end());
  return measured;
}

// A world of so many accounts and guilds under three loads: ten clients and fifty as fast as they can, and fifty that
// each ask twenty times a second. Arguments: the accounts, the guilds, and the visits of each client.
void CrowdedWorld(benchmark::State& state) {
  const int visits = int(state.range(2));
  // Ten clients make five times the visits, so that each load sends the same number of requests:
  // with 24 visits, 10 x 120 x 13 and 50 x 24 x 13 are both 15600.
  const Load loads[] = {{"10", 10, visits * 5, 0}, {"50", 50, visits, 0}, {"50_paced", 50, visits, 20}};
  std::string folder = ContentFolder() + "-scale-XXXXXX";
  if (!mkdtemp(folder.data())) return state.SkipWithError("cannot make a temporary folder");
  try {
    // Lives inside the try block, so it is gone before the folder is removed, even after a
    // failure.
    Backend backend({.data_folder = folder});
    FillWorld(backend, 50, int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
      double wall = 0;
      for (const Load& load : loads) {
        const Measured measured = Run(backend, load);
        const std::string name = load.name;
        state.counters[name + "_p99_ms"] = measured.seconds[measured.seconds.size() * 99 / 100] * 1000;
        // A paced load gets no such counter, as its rate is limited by the schedule.
        if (load.per_second == 0) state.counters[name + "_per_s"] = double(measured.seconds.size()) / measured.wall;
        wall += measured.wall;
      }
      state.SetIterationTime(wall);
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(CrowdedWorld)->Args({700, 12, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdedWorld)
    ->Name("LongCrowdedWorld")
    ->Args({700, 12, 24})
    ->Args({100000, 5000, 24})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first guild request of a day plays that day for every guild of the server. Argument: the guilds.
void GuildDayTurn(benchmark::State& state) {
  std::string folder = ContentFolder() + "-scale-XXXXXX";
  if (!mkdtemp(folder.data())) return state.SkipWithError("cannot make a temporary folder");
  // With a simulated clock, the loop can let a day pass without waiting for it.
  Clock::Simulate(double(Clock::NowSeconds()));
  {
    Backend backend({.data_folder = folder});
    // One player who asks, and a crowd in which everyone founds a guild: for 12 guilds there are
    // 13 accounts.
    FillWorld(backend, 1, int(state.range(0)) + 1, int(state.range(0)));
    const Json login{{"Kind", "device"}, {"Key", DeviceOf(0)}};
    const Json session = Json::ParseOrThrow(Ask(backend, "login", Json(), login))["data"]["Session"];
    for (auto _ : state) {
      // Moves on before each timed request, so every iteration meets a day not yet played. The
      // login stays outside the timing.
      Clock::Advance(kSecondsPerDay);
      const auto began = Stopwatch::now();
      Ask(backend, "function", session, Function("getGuildDataAndReward"));
      state.SetIterationTime(std::chrono::duration<double>(Stopwatch::now() - began).count());
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(GuildDayTurn)
    ->Name("LongGuildDayTurn")
    ->Arg(12)
    ->Arg(5000)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lk::server
