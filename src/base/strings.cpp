/*
 * Works on text one byte at a time, with the helpers built on one another: comparison without case
 * goes through ToLower, percent encoding through ToHex and ToUpper. The four number parsers share
 * ParseNumber, which, like ParseBool, trims first. A parse that fails gives nullopt and throws
 * nothing.
 */
#include "base/strings.h"

#include <charconv>
#include <cmath>

namespace lk {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string out(text);
  for (char& c : out) {
    // Bytes outside the 26 letters stay as they are, so the multi-byte characters of UTF-8 pass
    // through whole.
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return out;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
  // therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12px", and the error covers a number too large for T. from_chars reads
  // "inf" and "nan" for floating types, hence the test for finite.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  // Apart from the blank case this is a view into the caller's text, and must not outlive it.
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string out;
  for (const std::string& piece : pieces) {
    // Compares addresses instead of asking whether `out` is empty, so an empty first piece still
    // gets its separator: "" and "a" join to ",a".
    if (&piece != pieces.data()) out += separator;
    out += piece;
  }
  return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // What has been replaced is never searched again, so turning "a" into "aa" ends. An empty `from`
  // would be found at 0 forever, and so leaves the text unchanged.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    out.append(text.substr(0, at)).append(to);
  }
  return out.append(text);
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string out;
  for (const unsigned char byte : bytes) out.append({kDigits[byte >> 4], kDigits[byte & 15]});
  return out;
}

std::string PercentEncode(std::string_view text, std::string_view plain) {
  std::string encoded;
  for (const char c : text) {
    // A space becomes "%20", and a character of several bytes gets one escape for each byte.
    const bool kept =
        std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || Contains(plain, {&c, 1});
    encoded += kept ? std::string(1, c) : "%" + ToUpper(ToHex({&c, 1}));
  }
  return encoded;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

}  // namespace lk
