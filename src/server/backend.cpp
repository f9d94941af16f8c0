#include "server/backend.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "base/clock.h"
#include "base/log.h"
#include "server/accounts.h"
#include "server/call.h"
#include "server/kept_answers.h"
#include "server/prepared_account.h"
#include "server/rivals.h"
#include "server/secrets.h"
#include "server/storage.h"
#include "server/veterans.h"

namespace lk::server {
namespace {

constexpr int kDaysToGuildBattle = 7;
constexpr int kDaysToGuildBattleSelection = 14;

Json Failure(std::string_view message, bool refused) { return {{"error", message}, {"refused", refused}}; }

constexpr std::string_view kPrivacyPageKey = "privacyPage";
constexpr size_t kMaxRequestIdLength = 64;
// Answered afresh with the state of now however often they come, and not looked for among the kept answers: what one
// may write (a recharge come due) does no harm done again.
const std::set<std::string, std::less<>> kReads = {
    "getTitleData",   "getReadOnlyData",           "getNews", "getCatalog", "getInventory",
    "getLeaderboard", "getLeaderboardAroundPlayer"};
constexpr std::string_view kDiskFull = "the world's disk is full";

// What the log calls a request: the function's name, or else the operation's.
const Json& Name(const Json& request) {
  const Json& operation = request["operation"];
  return operation == Json("function") ? request["body"]["FunctionName"] : operation;
}

Json ObjectOrEmpty(Json json) { return json.IsNull() ? Json::Object() : std::move(json); }

// A refusal, whichever way it is answered, has been rolled back by the time it gets here.
Json AnswerRefusal(const Refusal& refusal, bool is_function) {
  if (!is_function) {
    Json failure = Failure(refusal.what(), true);
    const Json keys = ObjectOrEmpty(refusal.keys);
    for (const auto& [key, value] : keys.Members()) failure[key] = value;
    return failure;
  }
  Json answer = ObjectOrEmpty(refusal.keys);
  answer["error"] = true;
  return {{"data", {{"Answer", answer}, {"Logs", Json::Array({refusal.what()})}}}};
}

// The request could not be judged at all, so the game must not take it as refused.
struct Unserved {
  const char* why;
};

// The request's id is not one that may be kept.
struct BadRequestId {};

// Nothing for a request without an id, which is carried out each time it comes.
std::optional<RequestMark> MarkOf(const Json& request, const std::string& text) {
  const Json* id = request.Find("requestId");
  if (!id) return std::nullopt;
  if (!id->IsString()) throw BadRequestId{};
  const std::string& value = id->AsString();
  const auto printable = [](char c) { return c > ' ' && c < 0x7f; };
  if (value.empty() || value.size() > kMaxRequestIdLength || !std::all_of(value.begin(), value.end(), printable)) {
    throw BadRequestId{};
  }
  return RequestMark{.id = value, .digest = HashSecret(text)};
}

Registry::Function Lookup(const Registry::Table<Registry::Function>& table, const Json& name) {
  const auto entry = table.find(name.AsString());
  if (entry == table.end()) throw Unserved{"no such operation or function"};
  return entry->second;
}

void Populate(World& world) try {
  SeedRivals(world);
  for (const auto& [name, hook] : Registry::Instance().new_world) hook(world);
} catch (const Refusal& refusal) {
  // Not the fault of the request that happened to come first.
  throw std::logic_error(std::string("the world cannot be made: ") + refusal.what());
}

Json Dispatch(World& world, const Json& request, std::optional<RequestMark> mark) {
  const Json& operation = request["operation"];
  const Json& body = request["body"];
  if (operation == Json("login")) return LogIn(world, Arguments(body), std::move(mark));
  // Asked before the player agrees to anything, so it needs no session.
  if (operation == Json("getPrivacyPage")) {
    const auto& titles = world.rules.TitleData();
    const auto page = titles.find(std::string(kPrivacyPageKey));
    return {{"Page", page == titles.end() ? "" : page->second}};
  }

  const std::string& token = request["session"].AsString();
  const auto player = FindSession(world, token);
  if (!player) throw Unserved{"not signed in"};
  if (operation.IsString() && kReads.contains(operation.AsString())) mark.reset();
  if (mark) {
    mark->owner = "session:" + HashSecret(token);
    if (const auto kept = RecallAnswer(world.storage, *mark, world.Now())) return Json::ParseOrThrow(*kept);
  }
  // Counted after the session's own upkeep, which a repeat would do as well.
  const int64_t changes = world.storage.Changes();
  const Registry& registry = Registry::Instance();
  Json data;
  if (operation != Json("function")) {
    Call call(world, *player, body);
    data = ObjectOrEmpty(Lookup(registry.operations, operation)(call));
  } else {
    Call call(world, *player, body["Arguments"]);
    data["Answer"] = ObjectOrEmpty(Lookup(registry.functions, body["FunctionName"])(call));
  }
  // A repeat of a request that changed nothing is answered afresh, with no harm done.
  if (mark && world.storage.Changes() != changes)
    KeepAnswer(world.storage, *mark, player->Id(), data.Dump(), world.Now());
  return data;
}

}  // namespace

struct Backend::State {
  explicit State(const BackendOptions& options)
      : storage(options.data_folder, options.durable), world(storage, rules, options.seed), populate(options.populate) {
    world.accepts_stand_in_receipts = options.accept_stand_in_receipts;
    if (!options.privacy_page.empty()) rules.SetTitle(std::string(kPrivacyPageKey), options.privacy_page);
  }

  // Left to the first request, so that seeding runs on the backend's thread while the window opens.
  void OpenWorld() {
    Collection facts = world.Shared("world");
    Transaction transaction(storage);
    const bool is_new = !facts.Has("first_day");
    if (is_new) facts.Set("first_day", world.Day());

    // Every world passes through all three phases of the guild contest.
    rules.SetSetting("guildBattleStartDayTimestamp", world.FirstDay() + kDaysToGuildBattle);
    rules.SetSetting("guildBattleSelectionStartDayTimestamp", world.FirstDay() + kDaysToGuildBattleSelection);

    if (is_new && populate) Populate(world);
    transaction.Commit();
    is_open = true;
  }

  std::mutex mutex;
  Rules rules;
  Storage storage;
  World world;
  bool populate;
  bool is_open = false;
};

Backend::Backend(const BackendOptions& options) : state_(std::make_unique<State>(options)) {}

Backend::~Backend() = default;

Rules& Backend::GetRules() { return state_->rules; }

void Backend::Transact(const std::function<void(World&)>& work) { Transact(work, true); }

void Backend::Transact(const std::function<void(World&)>& work, bool keep) {
  const std::lock_guard lock(state_->mutex);
  const ScopedRules formulas = state_->rules.ForFormulas();
  state_->world.SetNow(Clock::Now());
  if (!state_->is_open) state_->OpenWorld();
  Transaction transaction(state_->storage);
  work(state_->world);
  if (keep) transaction.Commit();
}

std::string Backend::Handle(const std::string& request) { return Answer(request, true); }

std::string Backend::Rehearse(const std::string& request) {
  const Random chance = state_->world.random;
  std::string answer = Answer(request, false);
  state_->world.random = chance;
  return answer;
}

std::string Backend::Answer(const std::string& request_text, bool keep) {
  if (request_text.size() > kMaxRequestBytes) return Failure("the request is too large", true).Dump();
  const std::optional<Json> request = Json::Parse(request_text);
  if (!request || !request->IsObject()) return Failure("the request is not a JSON object", true).Dump();

  const Json& operation = (*request)["operation"];
  const bool is_function = operation == Json("function");
  Json answer;
  try {
    Transact([&](World& world) { answer["data"] = Dispatch(world, *request, MarkOf(*request, request_text)); }, keep);
  } catch (const BadRequestId&) {
    answer = Failure("the request id is not valid", true);
  } catch (const ForeignRequestId&) {
    // Never someone else's answer, nor another request's.
    answer = Failure("the request id was used for another request", true);
  } catch (const Refusal& refusal) {
    answer = AnswerRefusal(refusal, is_function);
  } catch (const Unserved& unserved) {
    answer = Failure(unserved.why, false);
  } catch (const DiskFull& error) {
    // Not judged, so the game keeps what it could not hand over (a purchase among them) and asks again later.
    LogWarning("Backend: " + Name(*request).Dump() + " was not stored, the world's disk is full: " + error.what());
    answer = Failure(kDiskFull, false);
  } catch (const std::exception& error) {
    LogError("Backend: " + Name(*request).Dump() + " failed: " + error.what());
    answer = Failure("internal error", false);
  }
  return answer.Dump();
}

void Backend::GiveGuestHero(const std::string& device_id, const std::string& hero_id, int level) {
  Transact([&](World& world) {
    FindOrCreateAccount(world, "device", device_id).SaveHero(TypicalHero(world.rules, hero_id, level));
  });
}

void Backend::SetGuestGoods(const std::string& device_id, const std::string& goods, int amount) {
  Transact([&](World& world) {
    Player player = FindOrCreateAccount(world, "device", device_id);
    player.Spend(goods, player.Amount(goods));
    player.Grant(goods, amount);
  });
}

void Backend::PrepareGuest(const std::string& device_id, Stage stage) {
  Transact([&](World& world) {
    Player player = FindOrCreateAccount(world, "device", device_id);
    if (SetUpNewPlayer(player)) PrepareAccount(player, stage);
  });
}

}  // namespace lk::server
