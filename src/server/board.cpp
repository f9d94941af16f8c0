#include "server/board.h"

#include "server/storage.h"

namespace lk::server {

std::optional<int> Board::Value(std::string_view id) const {
  const auto rows = storage_->Query("SELECT value FROM scores WHERE board = ? AND entrant = ?", {name_, id});
  return rows.empty() ? std::nullopt : std::optional(rows[0].Int(0));
}

void Board::Set(std::string_view id, int value) {
  storage_->Run("REPLACE INTO scores VALUES(?, ?, ?)", {name_, id, value});
}

void Board::Remove(std::string_view id) {
  storage_->Run("DELETE FROM scores WHERE board = ? AND entrant = ?", {name_, id});
}

void Board::Clear() { storage_->Run("DELETE FROM scores WHERE board = ?", {name_}); }

int Board::Size() const { return storage_->Query("SELECT count(*) FROM scores WHERE board = ?", {name_})[0].Int(0); }

int Board::Total() const {
  return storage_->Query("SELECT coalesce(sum(value), 0) FROM scores WHERE board = ?", {name_})[0].Int(0);
}

int Board::Position(std::string_view id) const {
  return storage_
      ->Query(
          "SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND value > ?2) + "
          "(SELECT count(*) FROM scores INDEXED BY scores_in_order WHERE board = ?1 AND value = ?2 AND entrant < ?3)",
          {name_, Value(id).value_or(0), id})[0]
      .Int(0);
}

std::vector<BoardEntry> Board::Top(int count, int start) const {
  // Names are joined after the window is cut, so that skipped rows cost one index step each.
  const auto rows = storage_->Query(
      "SELECT entrant, coalesce(name, ''), value FROM "
      "(SELECT entrant, value FROM scores WHERE board = ? ORDER BY value DESC, entrant LIMIT ? OFFSET ?) "
      "LEFT JOIN accounts ON id = entrant ORDER BY value DESC, entrant",
      {name_, count, start});
  std::vector<BoardEntry> entries;
  entries.reserve(rows.size());
  for (const Row& row : rows) entries.push_back({row.Text(0), row.Text(1), start++, row.Int(2)});
  return entries;
}

std::vector<BoardEntry> Board::Around(std::string_view id, int count) const {
  const int position = Position(id);
  const int above = std::min(position, count / 2);
  const int below = (count - 1) / 2;
  if (Value(id)) return Top(above + 1 + below, position - above);

  auto entries = Top(above + below, position - above);
  const auto names = storage_->Query("SELECT name FROM accounts WHERE id = ?", {id});
  auto own =
      entries.insert(entries.begin() + above, {std::string(id), names.empty() ? "" : names[0].Text(0), position});
  while (++own != entries.end()) ++own->Position;
  return entries;
}

}  // namespace lk::server
