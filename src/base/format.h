#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/time_span.h"

namespace lk {

// One argument of Format. It only refers to a text, so it must not outlive the call.
struct FormatArg {
  enum class Kind { Text, Integer, Float, Double, Span };

  FormatArg(const char* value) : text(value) {}
  FormatArg(std::string_view value) : text(value) {}
  FormatArg(const std::string& value) : text(value) {}
  FormatArg(float value) : kind(Kind::Float), real(value) {}
  FormatArg(double value) : kind(Kind::Double), real(value) {}
  FormatArg(TimeSpan value) : kind(Kind::Span), real(value.TotalSeconds) {}
  template <class T>
  requires(std::is_integral_v<T> || std::is_enum_v<T>) FormatArg(T value) {
    if constexpr (std::is_same_v<T, bool>) {
      text = value ? "True" : "False";
    } else {
      kind = Kind::Integer;
      integer = static_cast<int64_t>(value);
    }
  }

  Kind kind = Kind::Text;
  std::string_view text;
  int64_t integer = 0;
  double real = 0;
};

// One value as text.
//   Numbers: "" (the shortest exact text), "D2", "F4", "N0", or a picture such as "#,##0", "00" or "#,###0.#".
//            Dropped digits round half away from zero.
//   Spans:   "" ([d.]hh:mm:ss), or a picture of d, h, m and s such as "hh\:mm".
std::string ToString(const FormatArg& value, std::string_view style = {});

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

// Fills the items "{0}" and "{1:style}" of a pattern; "{{" and "}}" are single braces. Arguments may go unused and are
// never scanned for items themselves. An item that is malformed or has no argument stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {FormatArg(args)...});
}

}  // namespace lk
