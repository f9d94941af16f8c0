/*
 * Finds and creates players, opens boards and reckons the calendar for requests. An account exists
 * when it has a row in the accounts table, which FindPlayer asks and GetPlayer and CreatePlayer
 * rely on. The week methods share WeekOffset, so that a day's week and a week's start agree.
 */
#include "server/world.h"

#include <algorithm>

#include "base/utf8.h"

#include "server/refusal.h"
#include "server/storage.h"

namespace lk::server {
namespace {

constexpr int kWeekdayOfDayZero = 4;  // 1 January 1970 was a Thursday.
constexpr size_t kIdLength = 16;
constexpr std::string_view kIdDigits = "0123456789ABCDEF";
// The tail of digits that a display name is given.
constexpr size_t kNameTailLength = 4;

std::string DrawId(Random& random) {
  std::string id;
  for (size_t i = 0; i < kIdLength; ++i) id += kIdDigits[random.Range(0, static_cast<int>(kIdDigits.size()))];
  return id;
}

// Of either case, since a reader would take either for an id.
bool IsIdDigit(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

bool HasPlayerIdForm(std::string_view text) {
  // Blanks anywhere, since spaced out the digits still read as an id.
  std::u32string characters = Utf8::Decode(text);
  std::erase_if(characters, Utf8::IsWhiteSpace);
  if (characters.size() != kIdLength && characters.size() != kIdLength + kNameTailLength) return false;
  // The length check above keeps both ranges within the text. With 16 characters the second range
  // is empty and passes; with 20 the last four must be decimal digits.
  return std::all_of(characters.begin(), characters.begin() + kIdLength, IsIdDigit) &&
         std::all_of(characters.begin() + kIdLength, characters.end(), [](char32_t c) { return c >= '0' && c <= '9'; });
}

// With a reset on Monday, 1, this is 7 + 4 - 1 = 10. Day 3, a Sunday, falls in week 13 / 7 = 1,
// and day 4 in week 14 / 7 = 2. The added week keeps the sum positive for reset days 0 to 6, since
// division rounds towards zero.
int World::WeekOffset() const { return kDaysPerWeek + kWeekdayOfDayZero - rules.Setting().ChampionArenaResetDay; }

int World::WeekOfDay(int day) const { return (day + WeekOffset()) / kDaysPerWeek; }

// The inverse of WeekOfDay: week 2 in that example starts on day 14 - 10 = 4. Widened before the
// seconds come in, since 32 bits would overflow from day 24856.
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

// An id that is already taken is replaced by a drawn one, so the id to go on with is the returned
// player's.
Player World::CreatePlayer(bool is_rival, std::string id) {
  while (id.empty() || FindPlayer(id)) id = DrawId(random);
  storage.Run("INSERT INTO accounts(id, rival, created, last_seen) VALUES(?1, ?2, ?3, ?3)", {id, is_rival, now_});
  return {*this, std::move(id)};
}

// Keeps the order of the stored list and does not look the ids up in the accounts table.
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
