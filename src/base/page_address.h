#pragma once

#include <string_view>

namespace lk {

inline constexpr size_t kMostPageAddressCharacters = 2000;

// Whether an address of a web page is one that a player may be sent to: http or https, with a host (and a port) but no
// user name in front of it, without blanks, control characters or marks that turn the direction of the text, and of
// at most kMostPageAddressCharacters. Such an address opens the page it shows, and only that.
bool IsPageAddress(std::string_view address);

}  // namespace lk
