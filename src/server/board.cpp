/*
 * Keeps boards of scores in order, highest value first and the lower id first among equals, with
 * positions counted from 0. Beside the scores it stores a tree of counts: each entry has a 64-bit
 * key, and each level counts the entries under a shorter prefix of it. Position and Seek walk that
 * tree, so that neither has to step through all the entries above a place. Set, Remove and Clear
 * change both tables, so they belong in one transaction.
 */
#include "server/board.h"

#include <algorithm>
#include <map>

#include "server/storage.h"

namespace lk::server {
namespace {

// Eight levels of eight bits cover the whole key. Level 0 holds full keys and level 7 only their
// top byte. Stored counts depend on these numbers and on RankKey, so after a change to either they
// must be rebuilt with Recount.
constexpr int kLevels = 8;
constexpr int kDigitBits = 8;
constexpr int kIdBytes = 4;

// A short id is filled up with zero bytes: "ab" gives 0x61620000.
uint32_t LeadingBytes(std::string_view id) {
  uint32_t bytes = 0;
  for (size_t i = 0; i < kIdBytes; ++i) bytes = bytes << 8 | (i < id.size() ? static_cast<uint8_t>(id[i]) : 0);
  return bytes;
}

// Orders entries as the board does, save that ids which share their first four bytes share a key: a higher value, or
// an equal one with a lower id, has a higher key.
int64_t RankKey(int value, std::string_view id) {
  // The value fills the upper half and the complement of the id's bytes the lower: value 5 with
  // "abcd" gives 0x000000059E9D9C9B. The lower half is never negative, so key >> 32 gives the
  // value back, below zero too.
  return int64_t{value} * (int64_t{1} << 32) + (UINT32_MAX - LeadingBytes(id));
}

// The shift keeps the sign, so prefixes of negative values still sort as their keys do.
int64_t PrefixAt(int64_t key, int level) { return key >> (kDigitBits * level); }

// The ids of a key begin with these bytes.
std::string LeadingText(int64_t key) {
  const uint32_t bytes = UINT32_MAX - static_cast<uint32_t>(key & UINT32_MAX);
  std::string text;
  // Filling zeros are dropped again below, because "ab" sorts before "ab" with zeros after it and
  // a search from the longer text would miss it.
  for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>(bytes >> shift & 0xff);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::vector<BoardEntry> Entries(const std::vector<Row>& rows, int position) {
  std::vector<BoardEntry> entries;
  entries.reserve(rows.size());
  for (const Row& row : rows) entries.push_back({row.Text(0), row.Text(1), position++, row.Int(2)});
  return entries;
}

}  // namespace

std::optional<int> Board::Value(std::string_view id) const {
  const auto rows = storage_->Query("SELECT value FROM scores WHERE board = ? AND entrant = ?", {name_, id});
  return rows.empty() ? std::nullopt : std::optional(rows[0].Int(0));
}

// Adds the change to the key's prefix at each of the eight levels. Prefixes that fall to zero are
// deleted, so the tree does not fill up with empty branches.
void Board::Count(int64_t key, int change) {
  for (int level = 0; level < kLevels; ++level) {
    const int64_t prefix = PrefixAt(key, level);
    storage_->Run(
        "INSERT INTO score_counts VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(board, level, prefix) DO UPDATE SET count = count + ?4",
        {name_, level, prefix, change});
    if (change < 0) {
      storage_->Run("DELETE FROM score_counts WHERE board = ? AND level = ? AND prefix = ? AND count <= 0",
                    {name_, level, prefix});
    }
  }
}

void Board::Set(std::string_view id, int value) {
  const auto old = Value(id);
  if (old == value) return;
  // An entry that moves is first taken from the prefixes of its old value, or it would be counted
  // twice.
  if (old) Count(RankKey(*old, id), -1);
  Count(RankKey(value, id), 1);
  storage_->Run("REPLACE INTO scores VALUES(?, ?, ?)", {name_, id, value});
}

void Board::Remove(std::string_view id) {
  const auto old = Value(id);
  if (!old) return;
  Count(RankKey(*old, id), -1);
  storage_->Run("DELETE FROM scores WHERE board = ? AND entrant = ?", {name_, id});
}

void Board::Clear() {
  storage_->Run("DELETE FROM scores WHERE board = ?", {name_});
  storage_->Run("DELETE FROM score_counts WHERE board = ?", {name_});
}

int Board::Size() const {
  // Every entry is counted once at each level, so the top one is enough, with at most 256 rows to
  // add up.
  return storage_
      ->Query("SELECT coalesce(sum(count), 0) FROM score_counts WHERE board = ? AND level = ?", {name_, kLevels - 1})[0]
      .Int(0);
}

int Board::Total() const {
  return storage_->Query("SELECT coalesce(sum(value), 0) FROM scores WHERE board = ?", {name_})[0].Int(0);
}

// An id that is not on the board gets the place it would take with a value of 0.
int Board::Position(std::string_view id) const {
  const int value = Value(id).value_or(0);
  const int64_t key = RankKey(value, id);
  // Above it: the greater siblings of each of its prefixes, and the lower ids that share its key.
  int64_t above = 0;
  for (int level = 0; level < kLevels; ++level) {
    const int64_t prefix = PrefixAt(key, level);
    // The last sibling has all its low eight bits set: prefix 0x0512 counts 0x0513 to 0x05FF. The
    // top level has no parent to bound it, so it runs to the end. A higher key is thus counted
    // once, at the level where it first differs.
    const int64_t last_sibling = level == kLevels - 1 ? INT64_MAX : prefix | ((int64_t{1} << kDigitBits) - 1);
    above += storage_
                 ->Query(
                     "SELECT coalesce(sum(count), 0) FROM score_counts "
                     "WHERE board = ? AND level = ? AND prefix > ? AND prefix <= ?",
                     {name_, level, prefix, last_sibling})[0]
                 .Long(0);
  }
  // Shorter ids without zero bytes have a key to themselves. For "abcdz" the range runs from
  // "abcd" up to but not including "abcdz".
  if (id.size() >= kIdBytes) {
    above += storage_
                 ->Query(
                     "SELECT count(*) FROM scores INDEXED BY scores_in_order "
                     "WHERE board = ? AND value = ? AND entrant >= ? AND entrant < ?",
                     {name_, value, id.substr(0, kIdBytes), id})[0]
                 .Long(0);
  }
  return static_cast<int>(above);
}

// Finds the key at a position and how many of that key's entries come before it. At each level it
// passes over whole children: for position 7 and counts of 5 and 4, the first is skipped and the
// search goes down into the second with 2 left.
std::optional<std::pair<int64_t, int>> Board::Seek(int position) const {
  int64_t left = position, first = INT64_MIN, last = INT64_MAX;
  for (int level = kLevels - 1; level >= 0; --level) {
    const auto rows = storage_->Query(
        "SELECT prefix, count FROM score_counts WHERE board = ? AND level = ? AND prefix BETWEEN ? AND ? "
        "ORDER BY prefix DESC",
        {name_, level, first, last});
    // The first child, highest first, whose entries reach past those still to skip.
    const auto chosen = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
      if (left < row.Long(1)) return true;
      left -= row.Long(1);
      return false;
    });
    // The position lies at or past the end of the board.
    if (chosen == rows.end()) return std::nullopt;
    if (level == 0) return std::pair(chosen->Long(0), static_cast<int>(left));
    // The children of prefix p are p * 256 to p * 256 + 255.
    first = chosen->Long(0) * (int64_t{1} << kDigitBits);
    last = first + (int64_t{1} << kDigitBits) - 1;
  }
  return std::nullopt;
}

std::vector<BoardEntry> Board::Top(int count, int start) const {
  if (start <= 0) {
    // Names are joined after the window is cut, so that each costs one lookup.
    return Entries(storage_->Query("SELECT entrant, coalesce(name, ''), value FROM "
                                   "(SELECT entrant, value FROM scores WHERE board = ? "
                                   "ORDER BY value DESC, entrant LIMIT ?) "
                                   "LEFT JOIN accounts ON id = entrant ORDER BY value DESC, entrant",
                                   {name_, count}),
                   0);
  }
  const auto found = Seek(start);
  if (!found) return {};
  const auto [key, skipped] = *found;
  // From the first entry of that key, skipping those before the start; then the lower values.
  return Entries(storage_->Query("SELECT entrant, coalesce(name, ''), value FROM ("
                                 "SELECT * FROM (SELECT entrant, value FROM scores WHERE board = ?1 AND value = ?2 "
                                 "AND entrant >= ?3 ORDER BY entrant LIMIT ?4 OFFSET ?5) "
                                 "UNION ALL "
                                 "SELECT * FROM (SELECT entrant, value FROM scores WHERE board = ?1 AND value < ?2 "
                                 "ORDER BY value DESC, entrant LIMIT ?4)) "
                                 "LEFT JOIN accounts ON id = entrant ORDER BY value DESC, entrant LIMIT ?4",
                                 {name_, key >> 32, LeadingText(key), count, skipped}),
                 start);
}

// With a count of 5 the window has two entries on either side; with 4, two above and one below.
// Near the top it is cut short, not filled up from below.
std::vector<BoardEntry> Board::Around(std::string_view id, int count) const {
  const int position = Position(id);
  const int above = std::min(position, count / 2);
  const int below = (count - 1) / 2;
  if (Value(id)) return Top(above + 1 + below, position - above);

  auto entries = Top(above + below, position - above);
  const auto names = storage_->Query("SELECT name FROM accounts WHERE id = ?", {id});
  // Top numbered its entries without this one, so those after it move down by one. For position 3
  // and a count of 5 it returns 1 to 4; the own entry goes in as 3, and the last two become 4 and
  // 5.
  auto own =
      entries.insert(entries.begin() + above, {std::string(id), names.empty() ? "" : names[0].Text(0), position});
  while (++own != entries.end()) ++own->Position;
  return entries;
}

// Rebuilds the counts of all boards from the scores alone, adding them up in memory before the old
// rows are replaced.
void Board::Recount(Storage& storage) {
  std::map<std::tuple<std::string, int, int64_t>, int64_t> counts;
  for (const Row& row : storage.Query("SELECT board, entrant, value FROM scores")) {
    const int64_t key = RankKey(row.Int(2), row.Text(1));
    for (int level = 0; level < kLevels; ++level) ++counts[{row.Text(0), level, PrefixAt(key, level)}];
  }
  storage.Run("DELETE FROM score_counts");
  for (const auto& [place, count] : counts) {
    storage.Run("INSERT INTO score_counts VALUES(?, ?, ?, ?)",
                {std::get<0>(place), std::get<1>(place), std::get<2>(place), count});
  }
}

}  // namespace lk::server
