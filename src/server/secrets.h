#pragma once

#include <string>
#include <string_view>

namespace lk::server {

// 256 bits from the system's entropy, as hexadecimal text.
std::string MakeToken();
// What is stored in place of a login key or a session token.
std::string HashSecret(std::string_view secret);

}  // namespace lk::server
