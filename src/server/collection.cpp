/*
 * Keeps the values of all collections as rows of one table, told apart by collection name and key.
 * The templates in the header turn values into text and back, and reach the table through Read,
 * Write, Texts and SetAside.
 */
#include "server/collection.h"

#include "base/log.h"
#include "server/storage.h"

namespace lk::server {

std::optional<std::string> Collection::Read(std::string_view key) const {
  const auto rows = storage_->Query("SELECT value FROM documents WHERE collection = ? AND key = ?", {name_, key});
  return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
}

void Collection::Write(std::string_view key, std::string_view text) {
  // No columns are named, so the values must stay in the table's own order.
  storage_->Run("REPLACE INTO documents VALUES(?, ?, ?)", {name_, key, text});
}

// Const although it writes, because the const readers Find and All come here through Decode.
void Collection::SetAside(std::string_view key, std::string_view text, std::string_view why) const {
  LogWarning("Backend: set aside the record " + name_ + " " + std::string(key) +
             ", which cannot be read: " + std::string(why));
  // The copy is made before the row is deleted, so a failure between the two does not lose the
  // text.
  storage_->Run("REPLACE INTO documents VALUES(?, ?, ?)", {"damaged/" + name_, key, text});
  storage_->Run("DELETE FROM documents WHERE collection = ? AND key = ?", {name_, key});
}

std::optional<std::string> Collection::KeyFrom(std::string_view start) const {
  auto rows = storage_->Query("SELECT key FROM documents WHERE collection = ? AND key >= ? ORDER BY key LIMIT 1",
                              {name_, start});
  // Wraps round: with the keys "b" and "d", a start of "c" gives "d", and a start of "e" gives
  // "b".
  if (rows.empty())
    rows = storage_->Query("SELECT key FROM documents WHERE collection = ? ORDER BY key LIMIT 1", {name_});
  return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
}

void Collection::Erase(std::string_view key) {
  storage_->Run("DELETE FROM documents WHERE collection = ? AND key = ?", {name_, key});
}

void Collection::Clear() { storage_->Run("DELETE FROM documents WHERE collection = ?", {name_}); }

std::map<std::string, std::string> Collection::Texts() const {
  // The query sets no order; the map sorts the keys, which All relies on. Being a copy, it also
  // lets All set rows aside while it walks.
  std::map<std::string, std::string> texts;
  for (const Row& row : storage_->Query("SELECT key, value FROM documents WHERE collection = ?", {name_})) {
    texts.emplace(row.Text(0), row.Text(1));
  }
  return texts;
}

}  // namespace lk::server
