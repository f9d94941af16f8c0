#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// Letter case and blanks are those of ASCII.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToHex(std::string_view bytes);
// For a part of an address: every byte but letters, digits, "-_." and those of `plain` as "%" and two hex digits.
std::string PercentEncode(std::string_view text, std::string_view plain = {});

// The whole text, blanks around it aside, must be the value. Numbers are decimal and finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace lk
