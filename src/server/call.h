#pragma once

#include <limits>

#include "server/refusal.h"
#include "server/registry.h"
#include "server/world.h"

namespace lk::server {

// The arguments of a request. A reader refuses the request when its key is missing, of another type or out of range.
class Arguments {
 public:
  explicit Arguments(const Json& json) : json_(json) {}

  bool Has(std::string_view key) const { return !json_[key].IsNull(); }
  bool Bool(std::string_view key) const;
  int Int(std::string_view key, int min = 0, int max = std::numeric_limits<int>::max()) const;
  int64_t Long(std::string_view key, int64_t min = 0, int64_t max = std::numeric_limits<int64_t>::max()) const;
  // Valid UTF-8 without control characters, which may be empty. The length is in characters.
  std::string Text(std::string_view key, size_t max_length = 64) const;
  // The same, but it may hold line breaks.
  std::string Lines(std::string_view key, size_t max_length) const;
  // The same as Text, but more than blanks.
  std::string Words(std::string_view key, size_t max_length) const;
  // The same, but not in the form of a player id.
  std::string Name(std::string_view key, size_t max_length) const;
  std::string OneOf(std::string_view key, const std::vector<std::string>& choices) const;

  // A record or a list, or its JSON text. Its fields are still to be checked.
  template <class T>
  T Record(std::string_view key) const {
    if (!Has(key)) RefuseArgument(key, "record");
    try {
      return FromJsonValue<T>(json_[key]);
    } catch (const JsonError&) {
      RefuseArgument(key, "record");
    }
  }

 private:
  [[noreturn]] static void RefuseArgument(std::string_view key, std::string_view wanted);
  std::string CheckedText(std::string_view key, size_t max_length, bool allow_line_breaks) const;

  const Json& json_;
};

// One request of a signed-in player.
class Call : public Arguments {
 public:
  Call(World& world, Player player, const Json& arguments)
      : Arguments(arguments), world(world), rules(world.rules), random(world.random), player(std::move(player)) {}

  int64_t Now() const { return world.Now(); }
  int Day() const { return world.Day(); }
  // The player whose id is this argument. It may be the caller.
  Player PlayerAt(std::string_view key) const { return world.GetPlayer(Text(key)); }

  World& world;
  const Rules& rules;
  Random& random;
  Player player;
};

}  // namespace lk::server
