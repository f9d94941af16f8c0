#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lk::server {

// 256 bits from the system's entropy, as hexadecimal text.
std::string MakeToken();
// What is stored in place of a login key or a session token.
std::string HashSecret(std::string_view secret);
// `text` encrypted, as hexadecimal text, with a key drawn from `secret`, so that only a holder of the secret can read
// what is stored.
std::string Seal(std::string_view secret, std::string_view text);
// Nothing when `sealed` was not sealed with that secret, or was changed since.
std::optional<std::string> Unseal(std::string_view secret, std::string_view sealed);

}  // namespace lk::server
