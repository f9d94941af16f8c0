/*
 * Ties sign-in identities to accounts and keeps the sessions that later requests are checked
 * against. LogIn finds or makes the account of an identity, starts a session and answers with the
 * token and the player's data; FindSession turns that token back into a player. Identities and
 * session tokens are stored only as hashes, so neither can be read back from its table. A new
 * account starts without its goods: SetUpNewPlayer gives them once, and the login hooks are passed
 * over until then.
 */
#include "server/accounts.h"

#include "server/kept_answers.h"
#include "server/secrets.h"
#include "server/storage.h"
#include "server/teams.h"

namespace lk::server {
namespace {

constexpr size_t kMaxKeyLength = 256;
// Only the presence of this entry counts, not its value: it marks an account that has had its
// starting goods.
constexpr std::string_view kSetUpKey = "is_default_settings_applied";

struct NewPlayerRules {
  std::vector<std::string> Heroes;
  AmountMap Items;
  RECORD(NewPlayerRules, Heroes, Items);
};

// The kind is hashed along with the key, as in "device:abc", so the same key under two kinds makes
// two separate identities.
std::string IdentityHash(std::string_view kind, std::string_view key) {
  return HashSecret(std::string(kind).append(":").append(key));
}

std::optional<Player> FindIdentity(World& world, const std::string& hash) {
  const auto rows = world.storage.Query("SELECT account FROM identities WHERE hash = ?", {hash});
  return rows.empty() ? std::nullopt : std::optional(Player(world, rows[0].Text(0)));
}

void AddIdentity(const Player& player, const std::string& hash) {
  player.GetWorld().storage.Run("INSERT INTO identities VALUES(?, ?)", {hash, player.Id()});
}

// Deleting by account before the insert leaves an account with one session at a time. The plain
// token exists only in the return value, as the table gets its hash.
std::string StartSession(World& world, const Player& player) {
  std::string token = MakeToken();
  world.storage.Run("DELETE FROM sessions WHERE account = ?", {player.Id()});
  world.storage.Run("INSERT INTO sessions(hash, account, used) VALUES(?, ?, ?)",
                    {HashSecret(token), player.Id(), world.Now()});
  world.storage.Run("UPDATE accounts SET last_seen = ? WHERE id = ?", {world.Now(), player.Id()});
  return token;
}

// A server id of "3" gives the tag "Server3"; an empty id gives no tag.
Json Tags(const Player& player) {
  Json tags = Json::Array();
  if (const std::string server_id = player.ServerId(); !server_id.empty()) tags.Add("Server" + server_id);
  if (player.notes.Get("push_off", false)) tags.Add("PushOff");
  return tags;
}

}  // namespace

Player FindOrCreateAccount(World& world, std::string_view kind, std::string_view key) {
  const std::string hash = IdentityHash(kind, key);
  if (const auto player = FindIdentity(world, hash)) return *player;
  Player player = world.CreatePlayer(false);
  AddIdentity(player, hash);
  return player;
}

Json LogIn(World& world, const Arguments& arguments, std::optional<RequestMark> mark) {
  const std::string kind = arguments.OneOf("Kind", {"device", "custom"});
  const std::string key = arguments.Words("Key", kMaxKeyLength);
  // The session that a login began is kept sealed with its key, which only the game holds, since the world stores
  // no token in the clear. A repeat is answered with that session and the player's data as they stand.
  const std::string sealing_secret = mark ? mark->id + "\n" + IdentityHash(kind, key) + "\n" + key : "";
  std::optional<std::string> token;
  std::optional<Player> player;
  // A kept answer helps only if it unseals and its session still stands. Otherwise player stays
  // empty and the login goes on as a new one.
  if (mark) {
    mark->owner = "login:" + IdentityHash(kind, key);
    if (const auto kept = RecallAnswer(world.storage, *mark, world.Now())) {
      token = Unseal(sealing_secret, *kept);
      if (token) player = FindSession(world, *token);
    }
  }
  if (!player) {
    player = FindOrCreateAccount(world, kind, key);
    // An account that is not set up yet skips the hooks, which could otherwise run on a player
    // without heroes or teams.
    if (player->data.Has(kSetUpKey)) {
      for (const auto& [name, hook] : Registry::Instance().login) hook(world, *player);
    }
    token = StartSession(world, *player);
    if (mark) KeepAnswer(world.storage, *mark, player->Id(), Seal(sealing_secret, *token), world.Now());
  }
  return {{"Session", *token},
          {"PlayerId", player->Id()},
          {"DisplayName", player->Name()},
          {"Tags", Tags(*player)},
          {"TitleData", ToJsonValue(world.rules.TitleData())},
          {"ReadOnlyData", ToJsonValue(player->data.Texts())},
          {"PlayerData", ToJsonValue(player->writable.Texts())}};
}

std::optional<Player> FindSession(World& world, std::string_view token) {
  const std::string hash = HashSecret(token);
  const auto rows = world.storage.Query("SELECT account, used FROM sessions WHERE hash = ?", {hash});
  if (rows.empty()) return std::nullopt;
  const int64_t used = rows[0].Long(1);
  // Idle for exactly 5,184,000 seconds, or 60 days, already counts as ended. The noted time may
  // lag the last use by just under a minute, so a session can end that much early.
  if (world.Now() - used >= kSessionIdleSeconds) {
    world.storage.Run("DELETE FROM sessions WHERE hash = ?", {hash});
    return std::nullopt;
  }
  // Noted once a minute at most, so that most requests need not write it.
  if (world.Now() - used >= kSecondsPerMinute) {
    world.storage.Run("UPDATE sessions SET used = ? WHERE hash = ?", {world.Now(), hash});
  }
  return Player(world, rows[0].Text(0));
}

// Run this inside a transaction: the flag is written first, and a throw further down would
// otherwise leave an account marked as set up but lacking goods.
bool SetUpNewPlayer(Player& player) {
  if (player.data.Has(kSetUpKey)) return false;
  World& world = player.GetWorld();
  const auto& start = world.rules.Server<NewPlayerRules>("new_player");
  player.data.Set(kSetUpKey, true);
  player.SetLevel(1);
  for (const std::string& hero_id : start.Heroes) player.GrantHero(hero_id);
  player.Grant(Gift{.Items = start.Items});
  StoreTeam(player, "character_slot_dungeon", start.Heroes);
  StoreTeam(player, "character_slot_arena", start.Heroes);
  // The hooks come last, so they find the starting heroes, items and both teams in place.
  for (const auto& [name, hook] : Registry::Instance().new_player) hook(world, player);
  return true;
}

SERVER_OPERATION(link) {
  const std::string kind = call.OneOf("Kind", {"custom", "gameCenter"});
  const std::string hash = IdentityHash(kind, call.Words("Key", kMaxKeyLength));
  // Linking an identity again to the account that has it changes nothing; one that belongs to
  // another account is refused, never moved.
  if (const auto owner = FindIdentity(call.world, hash)) {
    Require(owner->Id() == call.player.Id(), "the identity is linked to another account");
  } else {
    AddIdentity(call.player, hash);
  }
  return {};
}

}  // namespace lk::server
