#include "server/world.h"

#include "server/refusal.h"
#include "server/storage.h"

namespace lk::server {
namespace {

constexpr int kWeekdayOfDayZero = 4;  // 1 January 1970 was a Thursday.
constexpr int kIdLength = 16;

std::string DrawId(Random& random) {
  std::string id;
  for (int i = 0; i < kIdLength; ++i) id += "0123456789ABCDEF"[random.Range(0, 16)];
  return id;
}

}  // namespace

int World::WeekOffset() const { return kDaysPerWeek + kWeekdayOfDayZero - rules.Setting().ChampionArenaResetDay; }

int World::WeekOfDay(int day) const { return (day + WeekOffset()) / kDaysPerWeek; }

int64_t World::WeekStart(int week) const { return int64_t{week * kDaysPerWeek - WeekOffset()} * kSecondsPerDay; }

int World::FirstDay() const { return Shared("world").Get<int>("first_day"); }

std::optional<Player> World::FindPlayer(std::string_view id) {
  if (storage.Query("SELECT 1 FROM accounts WHERE id = ?", {id}).empty()) return std::nullopt;
  return Player(*this, std::string(id));
}

Player World::GetPlayer(std::string_view id) {
  const auto player = FindPlayer(id);
  Require(player.has_value(), "no such player");
  return *player;
}

Player World::CreatePlayer(bool is_rival, std::string id) {
  while (id.empty() || FindPlayer(id)) id = DrawId(random);
  storage.Run("INSERT INTO accounts(id, rival, created, last_seen) VALUES(?1, ?2, ?3, ?3)", {id, is_rival, now_});
  return {*this, std::move(id)};
}

std::vector<Player> World::Rivals(std::string_view server_id) {
  std::vector<Player> rivals;
  for (auto& id : Shared("rivals").Get<std::vector<std::string>>(server_id)) rivals.emplace_back(*this, std::move(id));
  return rivals;
}

Board World::GetBoard(std::string_view name, std::string_view server_id) const {
  std::string full_name(name);
  if (!server_id.empty()) full_name.append("_").append(server_id);
  return {storage, std::move(full_name)};
}

}  // namespace lk::server
