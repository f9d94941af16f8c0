#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lk::server {

class Storage;

// The game sends a request again when its answer did not come, so the answer to each request that carries an id is
// kept with what the request changed, in the same transaction, and a repeat is given it instead of being carried out.
struct RequestMark {
  std::string id;      // the game's own, unique for its installation
  std::string digest;  // of the whole request, so that one id never stands for two requests
  std::string owner;   // who may repeat it: a session, or the identity of a login
};

// Far beyond the game's eight seconds for all tries of one request.
inline constexpr int64_t kKeptAnswerSeconds = 10 * 60;

// The id was another owner's, or another request's. Nothing is answered from it.
struct ForeignRequestId {};

// Nothing for a request id that has not been answered, or not kept. The mark needs its owner.
std::optional<std::string> RecallAnswer(Storage& storage, const RequestMark& mark);
// Also forgets the answers older than kKeptAnswerSeconds.
void KeepAnswer(Storage& storage, const RequestMark& mark, std::string_view answer, int64_t now);

}  // namespace lk::server
