#include "server/collection.h"

#include "server/storage.h"

namespace lk::server {

std::optional<std::string> Collection::Read(std::string_view key) const {
  const auto rows = storage_->Query("SELECT value FROM documents WHERE collection = ? AND key = ?", {name_, key});
  return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
}

void Collection::Write(std::string_view key, std::string_view text) {
  storage_->Run("REPLACE INTO documents VALUES(?, ?, ?)", {name_, key, text});
}

void Collection::Erase(std::string_view key) {
  storage_->Run("DELETE FROM documents WHERE collection = ? AND key = ?", {name_, key});
}

void Collection::Clear() { storage_->Run("DELETE FROM documents WHERE collection = ?", {name_}); }

std::map<std::string, std::string> Collection::Texts() const {
  std::map<std::string, std::string> texts;
  for (const Row& row : storage_->Query("SELECT key, value FROM documents WHERE collection = ?", {name_})) {
    texts.emplace(row.Text(0), row.Text(1));
  }
  return texts;
}

}  // namespace lk::server
