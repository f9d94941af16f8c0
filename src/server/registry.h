#pragma once

#include <map>
#include <string>

#include "base/json.h"

namespace lk::server {

class Call;
class Player;
class World;

// How far a prepared playtest account has come.
enum class Stage { Mid, Late };

// The tables that the macros below fill before main runs. Hooks run in the order of their names.
struct Registry {
  using Function = Json (*)(Call&);
  using WorldHook = void (*)(World&);
  using PlayerHook = void (*)(World&, Player&);
  using PrepareHook = void (*)(World&, Player&, Stage);
  template <class Entry>
  using Table = std::map<std::string, Entry, std::less<>>;

  static Registry& Instance();

  template <class Entry>
  static bool Add(Table<Entry>& table, const char* name, Entry entry) {
    if (!table.emplace(name, entry).second) AbortOnDuplicate(name);
    return true;
  }

  Table<Function> functions;
  Table<Function> operations;
  Table<WorldHook> new_world;
  Table<PlayerHook> new_player;
  Table<PlayerHook> login;
  Table<PrepareHook> prepare_account;

 private:
  [[noreturn]] static void AbortOnDuplicate(const char* name);
};

}  // namespace lk::server

#define LK_REGISTER(table, Result, name, ...)                                                        \
  static Result table##_##name(__VA_ARGS__);                                                         \
  [[maybe_unused]] static const bool table##_##name##_added =                                        \
      ::lk::server::Registry::Add(::lk::server::Registry::Instance().table, #name, &table##_##name); \
  static Result table##_##name(__VA_ARGS__)

// A server function, which the game calls by this name. Its body has `call` and returns the answer's keys.
#define SERVER_FUNCTION(name) LK_REGISTER(functions, ::lk::Json, name, [[maybe_unused]] Call& call)
// An operation of the backend client. It is written like a function, but a refusal reaches the game as an error.
#define SERVER_OPERATION(name) LK_REGISTER(operations, ::lk::Json, name, [[maybe_unused]] Call& call)

// Once, when a world is made, after its rivals. The body has `world`.
#define ON_NEW_WORLD(name) LK_REGISTER(new_world, void, name, World& world)
// Once for each real player, after the starting heroes and goods. These bodies have `world` and `player`.
#define ON_NEW_PLAYER(name) LK_REGISTER(new_player, void, name, [[maybe_unused]] World& world, Player& player)
// At every login of a player who has been set up, before the answer is put together.
#define ON_LOGIN(name) LK_REGISTER(login, void, name, [[maybe_unused]] World& world, Player& player)
// When a playtest account has its level, heroes and goods. The body also has `stage`.
#define ON_PREPARE_ACCOUNT(name) \
  LK_REGISTER(prepare_account, void, name, [[maybe_unused]] World& world, Player& player, [[maybe_unused]] Stage stage)
