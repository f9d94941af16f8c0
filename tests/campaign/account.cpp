/*
 * Plays one account on a backend of its own. In play, changes go through Send as JSON requests,
 * while reads go straight to the world. Send throws on a fault but returns a refusal, which Try
 * turns into an empty result and Do into an exception.
 */
#include "account.h"

namespace lk::campaign {
namespace {

// Preparing the guest and logging in must use the same key, or the login would not reach the
// prepared player.
constexpr const char* kDevice = "campaign";

}  // namespace

Account::Account(uint64_t seed, std::optional<server::Stage> stage) : backend_({.seed = seed}) {
  backend_.GetRules().SetSetting("VirtualServerCount", 1);
  // The address is kept beyond the transaction. LogIn builds the player on it, so this has to come
  // first.
  backend_.Transact([&](server::World& world) { world_ = &world; });
  if (stage) backend_.PrepareGuest(kDevice, *stage);
  LogIn();
  // A prepared player skips the first steps of a new one.
  if (stage) return;
  Do("defaultPlayerSetting");
  Send("setDisplayName", {{"DisplayName", "Pilgrim"}});
}

Json Account::Send(const std::string& operation, const Json& body) {
  const Json request{{"operation", operation}, {"session", session_}, {"body", body}};
  Json reply = Json::ParseOrThrow(backend_.Handle(request.Dump()));
  if (reply.Has("error") && reply["refused"] != Json(true)) {
    throw std::runtime_error(request.Dump() + " failed: " + reply.Dump());
  }
  return reply;
}

void Account::LogIn() {
  const Json login = Send("login", {{"Kind", "device"}, {"Key", kDevice}})["data"];
  session_ = login["Session"].AsString();
  // A later login replaces both the session and the player.
  player_.emplace(*world_, login["PlayerId"].AsString());
}

std::optional<Json> Account::Try(const std::string& function, const Json& arguments) {
  const Json reply = Send("function", {{"FunctionName", function}, {"Arguments", arguments}});
  const Json& answer = reply["data"]["Answer"];
  // Faults have already thrown in Send, so an error here is a refusal.
  if (reply.Has("error") || answer["error"] == Json(true)) return {};
  return answer;
}

Json Account::Do(const std::string& function, const Json& arguments) {
  if (auto answer = Try(function, arguments)) return *answer;
  throw std::runtime_error(function + " was refused: " + arguments.Dump());
}

bool Account::TryToBuy(const std::string& item_id, std::string_view currency) {
  // The request must name a price, which is read from the backend's own rules.
  const int price = Rules().Item(item_id).VirtualCurrencyPrices.at(std::string(currency));
  return !Send("purchaseItem", {{"ItemId", item_id}, {"VirtualCurrency", currency}, {"Price", price}}).Has("error");
}

// Fills in only the three clear lists.
UserModel Account::Clears() const {
  UserModel user;
  user.DungeonNormalClearInfo = player_->data.Get<DungeonClearInfoListModel>("dungeon_clear_normal");
  user.DungeonHardClearInfo = player_->data.Get<DungeonClearInfoListModel>("dungeon_clear_hard");
  user.DungeonSpecialClearInfo = player_->data.Get<DungeonClearInfoListModel>("dungeon_clear_special");
  return user;
}

HeroList HeroesOf(const server::Player& player, const Team& team) {
  HeroList heroes;
  for (const std::string& id : team) heroes.push_back(std::make_shared<CharacterInstanceModel>(player.Hero(id)));
  return InTeamOrder(std::move(heroes));
}

}  // namespace lk::campaign
