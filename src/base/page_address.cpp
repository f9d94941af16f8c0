#include "base/page_address.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/strings.h"
#include "base/utf8.h"

namespace lk {
namespace {

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsPort(std::string_view text) { return IsDigits(text) && text.size() <= 5 && ParseInt(text).value() <= 65535; }

// A name (of any script), or an address of IPv4; one of IPv6 comes in brackets.
bool IsHost(std::string_view host) {
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    return std::all_of(host.begin() + 1, host.end() - 1,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
  }
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
  });
}

}  // namespace

bool IsPageAddress(std::string_view address) {
  // Counted in bytes first, so that a huge address costs no more than a long one.
  if (address.size() > 4 * kMostPageAddressCharacters || !Utf8::IsValid(address)) return false;
  const std::u32string characters = Utf8::Decode(address);
  if (characters.size() > kMostPageAddressCharacters ||
      std::any_of(characters.begin(), characters.end(),
                  [](char32_t c) { return c == ' ' || Utf8::IsControl(c) || Utf8::IsLayoutControl(c); })) {
    return false;
  }
  const std::string lower = ToLower(address.substr(0, 8));
  const size_t scheme = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
  if (scheme == 0) return false;
  const size_t end = address.find_first_of("/?#", scheme);
  const std::string_view authority = address.substr(scheme, end == std::string_view::npos ? end : end - scheme);
  // No host holds an "@": what stands before one is a user name, which a reader would take for the host.
  const size_t colon = authority.rfind(':');
  if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    return IsHost(authority.substr(0, colon)) && IsPort(authority.substr(colon + 1));
  }
  return IsHost(authority);
}

}  // namespace lk
