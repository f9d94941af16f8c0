#include "server/kept_answers.h"

#include "server/storage.h"

namespace lk::server {

std::optional<std::string> RecallAnswer(Storage& storage, const RequestMark& mark, int64_t now) {
  const auto rows = storage.Query("SELECT owner, digest, answer FROM answers WHERE id = ? AND kept >= ?",
                                  {mark.id, now - kKeptAnswerSeconds});
  if (rows.empty()) return std::nullopt;
  if (rows[0].Text(0) != mark.owner || rows[0].Text(1) != mark.digest) throw ForeignRequestId{};
  return rows[0].Text(2);
}

void KeepAnswer(Storage& storage, const RequestMark& mark, std::string_view account, std::string_view answer,
                int64_t now) {
  // The oldest, as the clock runs; a step back of the clock keeps some a little longer.
  storage.Run("DELETE FROM answers WHERE seq IN (SELECT seq FROM answers ORDER BY seq LIMIT ?) AND kept < ?",
              {kForgottenAtOnce, now - kKeptAnswerSeconds});
  // An id of an answer past its time, or one that an owner sends again after it was forgotten, is taken anew.
  storage.Run("REPLACE INTO answers(id, owner, digest, account, kept, size, answer) VALUES(?, ?, ?, ?, ?, ?, ?)",
              {mark.id, mark.owner, mark.digest, account, now, int64_t(answer.size()), answer});

  // The latest first: one more than the bound allows at most, since the bound held before this one.
  int count = 0;
  int64_t bytes = 0;
  const auto latest = storage.Query("SELECT seq, size FROM answers WHERE account = ? ORDER BY seq DESC LIMIT ?",
                                    {account, kMostKeptAnswers + 1});
  for (const Row& row : latest) {
    bytes += row.Long(1);
    if (++count > 1 && (count > kMostKeptAnswers || bytes > kMostKeptBytes)) {
      storage.Run("DELETE FROM answers WHERE account = ? AND seq <= ?", {account, row.Long(0)});
      break;
    }
  }
}

}  // namespace lk::server
