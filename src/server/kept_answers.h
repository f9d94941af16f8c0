#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lk::server {

class Storage;

// The game sends a request again when its answer did not come, so the answer to each request that carries an id and
// changed the world is kept with what it changed, in the same transaction, and a repeat is given it instead of being
// carried out. One that changed nothing is answered afresh, as it would have been the first time.
struct RequestMark {
  std::string id;      // the game's own, unique for its installation
  std::string digest;  // of the whole request, so that one id never stands for two requests
  std::string owner;   // who may repeat it: a session, or the identity of a login
};

// Far beyond the game's eight seconds for all tries of one request. An older answer is never given.
inline constexpr int64_t kKeptAnswerSeconds = 10 * 60;
// What one account keeps at most, whatever it sends and over however many sessions: its latest answers, up to this
// many or this many bytes, whichever comes first (and always the latest, however large). An honest game has a few
// requests in flight at most.
inline constexpr int kMostKeptAnswers = 64;
inline constexpr int64_t kMostKeptBytes = 256 * 1024;
// The answers past their time that one request forgets at most, so that none pays for a quiet spell before it. Each
// answer kept forgets more than one, so those past their time never pile up.
inline constexpr int kForgottenAtOnce = 4;

// The id was another owner's, or another request's. Nothing is answered from it.
struct ForeignRequestId {};

// Nothing for a request id without an answer of the last kKeptAnswerSeconds. The mark needs its owner.
std::optional<std::string> RecallAnswer(Storage& storage, const RequestMark& mark, int64_t now);
// Keeps the answer under the account's bound, forgetting its oldest beyond it, and forgets some answers past their
// time.
void KeepAnswer(Storage& storage, const RequestMark& mark, std::string_view account, std::string_view answer,
                int64_t now);

}  // namespace lk::server
