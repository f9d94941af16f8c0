#include "server/kept_answers.h"

#include "server/storage.h"

namespace lk::server {

std::optional<std::string> RecallAnswer(Storage& storage, const RequestMark& mark) {
  const auto rows = storage.Query("SELECT owner, digest, answer FROM answers WHERE id = ?", {mark.id});
  if (rows.empty()) return std::nullopt;
  if (rows[0].Text(0) != mark.owner || rows[0].Text(1) != mark.digest) throw ForeignRequestId{};
  return rows[0].Text(2);
}

void KeepAnswer(Storage& storage, const RequestMark& mark, std::string_view answer, int64_t now) {
  storage.Run("DELETE FROM answers WHERE kept < ?", {now - kKeptAnswerSeconds});
  storage.Run("INSERT OR REPLACE INTO answers(id, owner, digest, answer, kept) VALUES(?, ?, ?, ?, ?)",
              {mark.id, mark.owner, mark.digest, answer, now});
}

}  // namespace lk::server
