/*
 * Turns values into text by a style and fills them into patterns. FormatList finds the items,
 * FillItem picks the argument, and ToString returns texts as they are, sends spans to StyleSpan
 * and numbers through ShortestText to StyleNumber. Numbers are rounded and grouped as strings of
 * digits. A number whose style can't be read comes out in its plain form.
 */
#include "base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/strings.h"

namespace lk {
namespace {

using Kind = FormatArg::Kind;

struct NumberStyle {
  size_t minWhole = 1, minDecimals = 0, maxDecimals = 0;
  bool grouped = false;
  std::string_view prefix, suffix;
};

std::string ShortestText(const FormatArg& value) {
  if (value.kind == Kind::Integer) return std::to_string(value.integer);
  // Catches minus zero too, which to_chars would write as "-0".
  if (value.real == 0) return "0";
  char buffer[400];  // Room for any double without an exponent.
  // A float is narrowed back from double so that 0.1f reads "0.1"; as a double it would show the
  // digits of its binary error.
  const auto result =
      value.kind == Kind::Float
          ? std::to_chars(buffer, std::end(buffer), static_cast<float>(value.real), std::chars_format::fixed)
          : std::to_chars(buffer, std::end(buffer), value.real, std::chars_format::fixed);
  return {buffer, result.ptr};
}

std::optional<NumberStyle> ReadNumberStyle(std::string_view style) {
  if (style.empty()) return std::nullopt;
  const auto count = style.size() == 1 ? std::optional(-1) : ParseInt(style.substr(1));
  if (count && *count < 100) {
    // A letter alone has a count of -1: "F" and "N" then mean two decimals, and "D" at least one
    // digit.
    const size_t decimals = *count < 0 ? 2 : *count;
    switch (style[0] | 0x20) {
      case 'd': return NumberStyle{.minWhole = static_cast<size_t>(std::max(*count, 1))};
      case 'f': return NumberStyle{.minDecimals = decimals, .maxDecimals = decimals};
      case 'n': return NumberStyle{.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
    }
  }
  // From here the style is read as a picture. "#,##0.0# pt" splits into the whole part "#,##0",
  // the decimals "0#" and the suffix " pt": grouped, at least one whole digit, one to two
  // decimals.
  const size_t first = style.find_first_of("#0."), last = style.find_last_of("#0");
  if (last == style.npos) return std::nullopt;
  const std::string_view picture = style.substr(first, last + 1 - first);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
  // Without a zero among the decimals rfind gives npos, and npos + 1 wraps to 0, the minimum
  // wanted.
  return NumberStyle{.minWhole = static_cast<size_t>(std::count(whole.begin(), whole.end(), '0')),
                     .minDecimals = decimals.rfind('0') + 1,
                     .maxDecimals = decimals.size(),
                     .grouped = Contains(whole, ","),
                     .prefix = style.substr(0, first),
                     .suffix = style.substr(last + 1)};
}

// Adds one to a number held as digits, growing it when the carry runs out at the front: "999"
// becomes "1000".
void Increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (++digits[i] <= '9') return;
    digits[i] = '0';
  }
  digits.insert(0, 1, '1');
}

// Works on the decimal digits, so 2.675 rounds as it reads and not as its binary value would.
std::string StyleNumber(std::string_view plain, const NumberStyle& style) {
  const bool negative = plain.starts_with('-');
  plain.remove_prefix(negative);
  const size_t point = std::min(plain.find('.'), plain.size());
  std::string decimals(plain.substr(std::min(point + 1, plain.size())));
  const bool roundUp = decimals.size() > style.maxDecimals && decimals[style.maxDecimals] >= '5';
  decimals.resize(style.maxDecimals, '0');
  // Whole part and decimals are joined so that a carry can cross the point: 9.96 with one decimal
  // becomes 99, then 100, and is split again into 10 and 0.
  std::string digits = std::string(plain.substr(0, point)) + decimals;
  if (roundUp) Increment(digits);

  std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
  decimals = digits.substr(whole.size());
  decimals.resize(std::max(decimals.find_last_not_of('0') + 1, style.minDecimals));
  // This may strip the whole part to nothing; minWhole puts back the zeros that the style wants,
  // so 0 under "#" is an empty text.
  whole.erase(0, whole.find_first_not_of('0'));
  if (whole.size() < style.minWhole) whole.insert(0, style.minWhole - whole.size(), '0');
  for (size_t end = whole.size(); style.grouped && end > 3; end -= 3) whole.insert(end - 3, 1, ',');

  // Tested after rounding, so -0.4 without decimals is "0" and not "-0".
  std::string out = negative && digits.find_first_not_of('0') != digits.npos ? "-" : "";
  out.append(style.prefix).append(whole);
  if (!decimals.empty()) out.append(".").append(decimals);
  return out.append(style.suffix);
}

std::string StyleSpan(double seconds, std::string_view style) {
  const TimeSpan span{std::abs(seconds)};
  if (style.empty() || style == "c") {
    // The sign is written here because a picture shows the absolute value. -93784 seconds give
    // "-1.02:03:04", while -0.5 has no whole second to show and gets no sign.
    return (seconds <= -1 ? "-" : "") + StyleSpan(seconds, span.Days() ? "d.hh:mm:ss" : "hh:mm:ss");
  }
  const int parts[] = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < style.size(); ++i) {
    const char c = style[i];
    const size_t part = std::string_view("dhms").find(c);
    if (c == '\'') {
      quoted = !quoted;
    } else if (c == '\\' && i + 1 < style.size()) {
      out += style[++i];
    } else if (!quoted && part != style.npos) {
      // A run of the same letter is one field, and its length is the least width: 5 hours are "5"
      // for h and "05" for hh.
      const size_t width = std::min(style.find_first_not_of(c, i), style.size()) - i;
      out += StyleNumber(std::to_string(parts[part]), {.minWhole = width});
      i += width - 1;
    } else if (quoted || c != '%') {
      // An unquoted % is dropped, so "%h" is the hours alone.
      out += c;
    }
  }
  return out;
}

// `item` is what stands between the braces.
std::optional<std::string> FillItem(std::string_view item, std::initializer_list<FormatArg> args) {
  const size_t colon = item.find(':');
  const auto index = ParseInt(item.substr(0, colon));
  // A negative index turns into a huge size_t and is refused by the same test.
  if (!index || static_cast<size_t>(*index) >= args.size()) return std::nullopt;
  return ToString(args.begin()[*index], colon == item.npos ? "" : item.substr(colon + 1));
}

}  // namespace

std::string ToString(const FormatArg& value, std::string_view style) {
  if (value.kind == Kind::Text) return std::string(value.text);
  if (value.kind == Kind::Span) return StyleSpan(value.real, style);
  const auto numberStyle = ReadNumberStyle(style);
  const std::string plain = ShortestText(value);
  // Infinity and NaN have no digits to style, so they stay plain.
  return numberStyle && std::isfinite(value.real) ? StyleNumber(plain, *numberStyle) : plain;
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      ++i;
    } else if (const size_t close = c == '{' ? pattern.find('}', i) : pattern.npos; close != pattern.npos) {
      if (const auto filled = FillItem(pattern.substr(i + 1, close - i - 1), args)) {
        out += *filled;
        i = close;
        continue;
      }
    }
    // An item that can't be filled gives just its brace here, and scanning goes on right behind
    // it: "{x {0}" keeps "{x " and still fills the {0}.
    out += c;
  }
  return out;
}

}  // namespace lk
