#pragma once

#include <string_view>

namespace lk {

// The champion arena's opponent when its board is empty. Every world has this account, with three defence teams.
inline constexpr std::string_view kPlaceholderPlayerId = "0000000000000001";

}  // namespace lk
