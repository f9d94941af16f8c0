/*
 * Carries server function calls from their arguments to their callbacks, and holds the gateway's
 * set-up and some values derived from its cache. Request builds on RequestThen, which logs the
 * answer, turns a missing or refused one into a failure and passes the rest to a handler. Handle,
 * Attempt and Fail lead exceptions and backend errors to the failure callback. The constructor
 * lends parts of the cache to the balance rules by pointer, and the destructor withdraws them.
 */
#include "backend/server_network_manager.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "core/balance/rules_context.h"
#include "core/ui/button_restrictor.h"
#include "engine/device/device.h"
#include "engine/scene/bind.h"
#include "platform/service_settings.h"
#include "platform/services.h"

namespace lk {
namespace {

// The tests are independent: a function that is unannounced and has no title still gets the
// server's own log lines written.
void LogResult(const ServerFunction& function, const FunctionResult& result) {
  if (function.isAnnounced) Log("ServerNetworkManager." + function.operation + function.detail);
  for (const std::string& line : result.Logs) Log("   >>>>>> " + line);
  if (function.title.empty()) return;
  Log(Format("   >>>>>> {0}: {1}", function.title, result.Answer.IsObject() ? result.Answer.Dump() : ""));
}

template <class Ids>
std::string SubStarsOf(const Ids& ids, const InventoryModel& inventory) {
  Json subStars = Json::Array();
  for (const std::string& id : ids) {
    const HeroPtr hero = inventory.GetPurchasedCharacterInfo(id);
    // The 0 keeps the entries in line with the team's places; leaving a place out would shift
    // every later sub-star to the wrong hero.
    subStars.Add(hero ? hero->CharacterSubStar() : 0);
  }
  return subStars.Dump();
}

double SecondsUntil(int64_t unixSeconds) { return static_cast<double>(unixSeconds) - Clock::Now(); }

// The functions whose lost answer is told as a failure: the reads, whose failure says that something could not be
// loaded, which stays true, and a store receipt's validation, which the store holds and hands over again until it is
// judged. Every other function changes something, so a lost answer is settled (FunctionRequest::Settles). The login's
// default setting counts as a read, as the login chain tells its failure.
const std::set<std::string_view> kToldAsFailed = {"arenaRefresh",
                                                  "championArenaRefresh",
                                                  "dailyAllowedCountAndUsedCounts",
                                                  "dailyQuestProgress",
                                                  "defaultPlayerSetting",
                                                  "featherRecharging",
                                                  "gachaTokenShopList",
                                                  "getArenaDefenceTeam",
                                                  "getChampionArenaDefenceTeam",
                                                  "getGuildApplicantList",
                                                  "getGuildArenaRank",
                                                  "getGuildArenaTeam",
                                                  "getGuildRecommendation",
                                                  "getGuildWithId",
                                                  "getMineTeam",
                                                  "guildArenaRefresh",
                                                  "guildBattleRefresh",
                                                  "guildMessageRefresh",
                                                  "guildRaidRefresh",
                                                  "mineRefresh",
                                                  "refreshAdventureGroupData",
                                                  "requestDailyRewardInfo",
                                                  "tokenShopList",
                                                  "tradeRefresh",
                                                  "validateOnestorePurchase"};

}  // namespace

BIND(ServerNetworkManager, testingFunctionRevision);

// The rules keep pointers into this object, not copies, so they see each change of the cache
// without being told. A reload must therefore assign to these members, as PublishInventory does,
// and never move them elsewhere.
ServerNetworkManager::ServerNetworkManager() {
  RulesContext& rules = CurrentRules();
  rules.TempleBalance = &TempleBalanceInfo;
  rules.Inventory = &Inventory;
  rules.AdventureGroup = &AdventureGroup;
  rules.TempleData = &TempleData;
  rules.Guild = &Guild;
}

ServerNetworkManager::~ServerNetworkManager() {
  RulesContext& rules = CurrentRules();
  // If another gateway has been constructed meanwhile, the rules point to its cache, and clearing
  // them here would cut off the living one.
  if (rules.Inventory != &Inventory) return;
  // The tables are not lent by the gateway, so they are carried over the reset.
  const BalanceTables* tables = rules.Tables;
  rules = {};
  rules.Tables = tables;
}

void ServerNetworkManager::OnCreate() {
  // Looks the gateway up at each call and captures nothing, so it stays valid after this gateway
  // is destroyed. Without a gateway or a signed-in player it reports no level.
  ButtonRestrictor::player_level = [] {
    const ServerNetworkManager* gateway = Instance();
    return gateway && gateway->HasPlayer() ? std::optional(gateway->User.Level) : std::nullopt;
  };
  if (Services::Exist()) Client().TitleId = ServiceSettings::Current().backendTitleId;
}

ServerNetworkManager* GatewayFor(std::string_view caller) {
  ServerNetworkManager* gateway = ServerNetworkManager::Instance();
  if (!gateway) LogWarning(Format("{0}: There is no ServerNetworkManager", caller));
  return gateway;
}

BackendClient& ServerNetworkManager::Client() { return Services::Current().backend; }

// Catches what derives from std::exception and then calls onFailure without a reason. What the
// step had already written to the cache stays written, so a handler that must change all or
// nothing should read everything first.
void ServerNetworkManager::Attempt(const Action& step, const FailureCallback& onFailure) {
  try {
    step();
  } catch (const std::exception& error) {
    LogError(Format("ServerNetworkManager: An answer could not be applied: {0}", error.what()));
    onFailure();
  }
}

// The backend's message goes to the log only; the callback gets no reason.
BackendClient::OnError ServerNetworkManager::Fail(FailureCallback onFailure) {
  return Guard([onFailure](const BackendError& error) {
    LogWarning(error.ErrorMessage);
    onFailure();
  });
}

// The lambda keeps the pointer, not the text, so `operation` must live until the answer comes, as
// a string literal does.
BackendClient::OnDone ServerNetworkManager::LogThen(const char* operation, Callback<> onSuccess) {
  return [=] {
    Log(Format("ServerNetworkManager.{0}", operation));
    onSuccess();
  };
}

// `handle` sees only an answer that is an object and whose "error" is absent or false, and it has
// to call the success callback itself.
void ServerNetworkManager::RequestThen(ServerFunction function, Json arguments, FailureCallback onFailure,
                                       AnswerHandler handle) {
  FunctionRequest request{function.name, std::move(arguments)};
  // One without a failure callback tells the player nothing when it fails, so it has nothing to settle.
  request.Settles = onFailure && !kToldAsFailed.contains(function.name);
  // A phone always runs the live revision, whatever its scene set-up says.
  if (testingFunctionRevision != -1 && Device::Current().in_editor) request.Revision = testingFunctionRevision;
  const auto onResult = [=](const FunctionResult& result) {
    LogResult(function, result);
    if (!result.Answer.IsObject()) {
      LogWarning(!function.missingLine.empty() ? function.missingLine
                                               : Format("ServerNetworkManager.{0}{1}: No json result exists",
                                                        function.operation, function.isAnnounced ? "" : " "));
      return onFailure();
    }
    const Answer answer(result.Answer);
    if (!answer.Get("error", false)) return handle(answer);
    // The reason is looked for in three places: "reasonOfError" first, then the field that
    // refusalKey names, then the fixed refusal. An answer with nothing but a true "error" thus
    // fails with "unknown", unless the function sets another refusal.
    const std::string fallback =
        function.refusalKey.empty() ? function.refusal : answer.Get(function.refusalKey, function.refusal);
    (function.onRefused ? *function.onRefused : onFailure)(answer.Get("reasonOfError", fallback));
  };
  // Since onResult is wrapped as a whole, an exception from `handle` also ends in onFailure, even
  // for a function with its own onRefused.
  Client().ExecuteFunction(request, Handle(onFailure, onResult), Fail(onFailure));
}

void ServerNetworkManager::Request(ServerFunction function, Json arguments, Callback<> onSuccess,
                                   FailureCallback onFailure, AnswerHandler apply) {
  // `apply` comes first, so that onSuccess finds the cache up to date; if it throws, onSuccess is
  // skipped. It may be empty when the answer changes nothing in the cache.
  RequestThen(std::move(function), std::move(arguments), onFailure, [=](const Answer& answer) {
    if (apply) apply(answer);
    onSuccess();
  });
}

// Not held at 0: a package due at 1,000 gives -60 at 1,060. Before a reload has found the
// package's item the stored time is 0, which gives a large negative number and so counts as
// available.
double ServerNetworkManager::LeftAvailableWeeklyPackageTimeSeconds() const {
  return SecondsUntil(nextAvailableWeeklyPackageTimeSeconds);
}

double ServerNetworkManager::LeftAvailableWeeklyBoosterPackageTimeSeconds() const {
  return SecondsUntil(nextAvailableWeeklyBoosterPackageTimeSeconds);
}

double ServerNetworkManager::LeftAvailableMonthlyPackageTimeSeconds() const {
  return SecondsUntil(nextAvailableMonthlyPackageTimeSeconds);
}

// The sum is made in 64 bits, as a time stamp near the top of int could overflow when the period
// is added. A box taken at 1,000 with a period of 600 has 100 seconds left at 1,500, and 0 from
// 1,600 on.
int ServerNetworkManager::SupplyBoxLeftSecond() const {
  const int64_t due = int64_t{lastSupplyBoxTimeStamp} + Setting.SupplyBoxPeriod;
  return static_cast<int>(std::max<int64_t>(due - Clock::NowSeconds(), 0));
}

std::string ServerNetworkManager::SubStarListText(const CharacterSlotModel& team) const {
  return SubStarsOf(team.Ids(), Inventory);
}

std::string ServerNetworkManager::SubStarListText(const ThreeTeamCharacterSlotModel& teams) const {
  return SubStarsOf(teams.Ids(), Inventory);
}

// Names PlayerCache, so that the members of the other classes stay out of the text, among them
// AuthKey, which must not be logged, and PushToken.
std::string ServerNetworkManager::StateAsJson() const { return ToJsonText<PlayerCache>(*this); }

}  // namespace lk
