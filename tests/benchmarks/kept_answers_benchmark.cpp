#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <thread>

#include "base/clock.h"
#include "base/files.h"
#include "core/balance/mode_levels.h"
#include "core/records/guild.h"
#include "hosted_world.h"
#include "platform/http_connection.h"
#include "server/accounts.h"
#include "server/backend.h"

namespace lk::server {
namespace {

using Stopwatch = std::chrono::steady_clock;

// A guild's chat full of long messages, whose answer is then some 11 KB.
constexpr int kChatLength = 50;
const std::string kLongMessage(kMaxGuildMessageLength, 'm');
constexpr std::chrono::seconds kFloodTime{20};
// The world's growth is counted from this far into a flood, by when the journal has taken its size and a bounded store
// has filled.
constexpr std::chrono::seconds kFloodWarmUp{5};

double SecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

std::string Request(const std::string& session, const std::string& operation, const Json& body, const std::string& id) {
  Json request{{"operation", operation}, {"session", session}, {"body", body}};
  if (!id.empty()) request["requestId"] = id;
  return request.Dump();
}

std::string Call(const std::string& session, const std::string& function, const Json& arguments,
                 const std::string& id) {
  return Request(session, "function", {{"FunctionName", function}, {"Arguments", arguments}}, id);
}

// Changes the guild, and answers with its chat.
std::string Say(const std::string& session, const std::string& id) {
  return Call(session, "guildMessageAdd", {{"message", kLongMessage}}, id);
}

// Changes nothing, and answers with the chat.
std::string Look(const std::string& session, const std::string& id) {
  return Call(session, "guildMessageRefresh", {}, id);
}

// Changes the player's profile, with an empty answer.
std::string SetLanguage(const std::string& session, const std::string& id) {
  return Request(session, "setLanguage", {{"Language", "ko"}}, id);
}

std::string LogInRequest(const std::string& key) {
  return Json{{"operation", "login"}, {"body", {{"Kind", "custom"}, {"Key", key}}}}.Dump();
}

bool Failed(const std::optional<std::string>& answer) {
  if (!answer) return true;
  const Json json = Json::ParseOrThrow(*answer);
  return json.Has("error") || json["data"]["Answer"]["error"] == Json(true);
}

struct Keeper {
  std::string key, session, id;
};

// A signed-in player of the guild's level, with gems enough to found one.
Keeper SignIn(Backend& backend, const std::string& key) {
  backend.Transact([&](World& world) {
    Player player = FindOrCreateAccount(world, "custom", key);
    SetUpNewPlayer(player);
    player.SetLevel(ModeLevel::kGuild);
    player.Grant(kGem, 1000);
  });
  const Json login = Json::ParseOrThrow(backend.Handle(LogInRequest(key)))["data"];
  return {key, login["Session"].AsString(), login["PlayerId"].AsString()};
}

// A guild of `size` players, its master first, its chat full. Empty if anything was refused.
std::vector<Keeper> MakeGuild(Backend& backend, int number, int size) {
  std::vector<Keeper> members;
  for (int member = 0; member < size; ++member) {
    const Keeper keeper = SignIn(backend, "keeper " + std::to_string(number) + " " + std::to_string(member));
    const std::string joined = member == 0
                                   ? Call(keeper.session, "guildCreate",
                                          {{"guildName", "Keep " + std::to_string(number)}, {"isPrivate", false}}, "")
                                   : Call(keeper.session, "guildJoin", {{"guildId", members[0].id}}, "");
    if (Failed(backend.Handle(joined))) return {};
    members.push_back(keeper);
  }
  for (int i = 0; i < kChatLength; ++i) {
    if (Failed(backend.Handle(Say(members[0].session, "")))) return {};
  }
  return members;
}

// A folder beside the program, since the temporary one may not be on a disk.
std::string MakeWorldFolder() {
  std::string folder = ContentFolder() + "-world-XXXXXX";
  return mkdtemp(folder.data()) ? folder : "";
}

// The requests that come after eleven quiet minutes, each from another player, when the players of 24 guilds of 15
// have each kept 23 answers of 11 KB, some 88 MB in all (as much as each may keep of them).
void LongQuietSpell(benchmark::State& state) {
  constexpr int kGuilds = 24, kSize = 15, kKeptEach = 23, kMeasured = 200;
  const std::string folder = MakeWorldFolder();
  if (folder.empty()) return state.SkipWithError("no folder");
  const double start = Clock::Now();
  Clock::Simulate(start);
  std::vector<Keeper> players;
  {
    Backend backend({.data_folder = folder, .durable = false, .populate = false});
    for (int guild = 0; guild < kGuilds; ++guild) {
      const auto members = MakeGuild(backend, guild, kSize);
      players.insert(players.end(), members.begin(), members.end());
    }
    int kept = 0;
    for (int round = 0; round < kKeptEach; ++round) {
      for (const Keeper& player : players) backend.Handle(Say(player.session, "kept-" + std::to_string(++kept)));
    }
  }
  if (players.size() != size_t(kGuilds * kSize)) {
    Clock::UseSystemTime();
    std::filesystem::remove_all(folder);
    return state.SkipWithError("a guild could not be made");
  }
  const auto world_bytes = std::filesystem::file_size(folder + "/world.db");
  Clock::Simulate(start + 11 * 60);
  std::vector<double> seconds;
  {
    Backend backend({.data_folder = folder, .populate = false});
    backend.Transact([](World&) {});
    for (auto _ : state) {
      for (int i = 0; i < kMeasured; ++i) {
        const Keeper& player = players[size_t(i) * players.size() / kMeasured];
        const auto asked = Stopwatch::now();
        const std::string answer = backend.Handle(Say(player.session, "after-" + std::to_string(i)));
        seconds.push_back(SecondsSince(asked));
        if (Failed(answer)) state.SkipWithError(answer.c_str());
      }
      state.SetIterationTime(std::accumulate(seconds.begin(), seconds.end(), 0.0));
    }
  }
  Clock::UseSystemTime();
  std::filesystem::remove_all(folder);
  if (seconds.empty()) return;
  state.counters["first_ms"] = seconds[0] * 1000;
  state.counters["slowest_ms"] = *std::max_element(seconds.begin(), seconds.end()) * 1000;
  state.counters["median_ms"] = Percentile(seconds, 50);
  state.counters["world_mb"] = double(world_bytes) / 1e6;
}
BENCHMARK(LongQuietSpell)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// What an id costs an honest request, up to and including the commit that waits for the disk: one that changes
// nothing and answers 11 KB (0), and one that changes the player (1), each sent in turns with an id and without.
void LongRequestIdCost(benchmark::State& state) {
  const std::string folder = MakeWorldFolder();
  if (folder.empty()) return state.SkipWithError("no folder");
  {
    Backend backend({.data_folder = folder, .populate = false});
    const auto guild = MakeGuild(backend, 0, 1);
    if (guild.empty()) return state.SkipWithError("the guild could not be made");
    const auto request = state.range(0) == 0 ? Look : SetLanguage;
    std::vector<double> seconds[2];
    int sent = 0;
    for (auto _ : state) {
      const bool with_id = ++sent % 2 == 0;
      const auto asked = Stopwatch::now();
      const std::string answer = backend.Handle(request(guild[0].session, with_id ? std::to_string(sent) : ""));
      state.SetIterationTime(seconds[with_id].emplace_back(SecondsSince(asked)));
      if (Failed(answer)) state.SkipWithError(answer.c_str());
    }
    state.counters["plain_p50_ms"] = Percentile(seconds[0], 50);
    state.counters["plain_p99_ms"] = Percentile(seconds[0], 99);
    state.counters["id_p50_ms"] = Percentile(seconds[1], 50);
    state.counters["id_p99_ms"] = Percentile(seconds[1], 99);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(LongRequestIdCost)->Arg(0)->Arg(1)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

// One player's flood of unique ids on a kept connection to a hosted world, for kFloodTime: of a request that changes
// nothing (0) and of one that changes the guild (1), each answered with 11 KB. Beside it an honest member of the
// guild looks at the chat in turns with an id and without.
void LongIdFlood(benchmark::State& state) {
  const auto prepare = [](const std::string& folder) {
    Backend backend({.data_folder = folder, .durable = false, .populate = false});
    MakeGuild(backend, 0, 2);
  };
  const HostedWorld world("", 0, prepare);
  if (!world.IsServing()) return state.SkipWithError("the server did not start");
  const auto request = state.range(0) == 0 ? Look : Say;
  HttpConnection flooder(world.Url()), honest(world.Url());
  const auto log_in = [](HttpConnection& connection, const std::string& key) {
    const auto answer = connection.Post(LogInRequest(key));
    return answer ? Json::ParseOrThrow(*answer)["data"]["Session"].AsString() : "";
  };
  const std::string flooder_session = log_in(flooder, "keeper 0 0"), honest_session = log_in(honest, "keeper 0 1");
  if (flooder_session.empty() || honest_session.empty()) return state.SkipWithError("a player could not sign in");

  std::vector<double> seconds[2];
  std::atomic<int> flooded = 0, failed = 0;
  double growth = 0;
  for (auto _ : state) {
    std::atomic<bool> over = false;
    std::thread flood([&] {
      while (!over) failed += Failed(flooder.Post(request(flooder_session, "flood-" + std::to_string(++flooded))));
    });
    const auto began = Stopwatch::now();
    std::optional<std::pair<uintmax_t, Stopwatch::time_point>> warm;
    for (int sent = 0; Stopwatch::now() - began < kFloodTime; ++sent) {
      if (!warm && Stopwatch::now() - began >= kFloodWarmUp) warm.emplace(world.WorldBytes(), Stopwatch::now());
      const bool with_id = sent % 2 == 1;
      const auto asked = Stopwatch::now();
      failed += Failed(honest.Post(Look(honest_session, with_id ? "honest-" + std::to_string(sent) : "")));
      seconds[with_id].push_back(SecondsSince(asked));
    }
    over = true;
    flood.join();
    growth = (double(world.WorldBytes()) - double(warm->first)) / 1e6 / SecondsSince(warm->second) * 60;
    state.SetIterationTime(SecondsSince(began));
  }
  state.counters["world_mb"] = double(world.WorldBytes()) / 1e6;
  state.counters["growth_mb_per_min"] = growth;
  state.counters["flood_per_s"] = flooded.load() / std::chrono::duration<double>(kFloodTime).count();
  state.counters["failed"] = failed.load();
  state.counters["honest_plain_p50_ms"] = Percentile(seconds[0], 50);
  state.counters["honest_plain_p99_ms"] = Percentile(seconds[0], 99);
  state.counters["honest_id_p50_ms"] = Percentile(seconds[1], 50);
  state.counters["honest_id_p99_ms"] = Percentile(seconds[1], 99);
}
BENCHMARK(LongIdFlood)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lk::server
