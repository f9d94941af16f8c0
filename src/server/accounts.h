#pragma once

#include "server/call.h"
#include "server/kept_answers.h"

namespace lk::server {

// A session ends when it has not been used for this long. The game signs in afresh at each start and after a while in
// the background, but not when a request finds its session ended, so this is far longer than any one sitting.
inline constexpr int64_t kSessionIdleSeconds = 60 * 24 * 60 * 60;

// Signs in with an identity, ends the account's earlier session, and answers with a new one and the player's data.
// With a mark, whose owner it sets to the identity, a repeat of the same login is answered with the session it began.
Json LogIn(World& world, const Arguments& arguments, std::optional<RequestMark> mark = std::nullopt);
// Nothing for an unknown or ended session. Each use keeps it alive.
std::optional<Player> FindSession(World& world, std::string_view token);
Player FindOrCreateAccount(World& world, std::string_view kind, std::string_view key);

// Gives an account its starting heroes, teams and goods. False, and nothing changes, when it has had them.
bool SetUpNewPlayer(Player& player);

}  // namespace lk::server
