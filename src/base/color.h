/*
 * Holds a colour as four floats, with arithmetic that treats alpha like the other channels.
 */
#pragma once

#include <optional>
#include <string_view>

namespace lk {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or an HTML colour name.
  static std::optional<Color> FromHtml(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Scales the alpha that is there, where WithAlpha replaces it: 0.5 faded by 0.5 is 0.25.
  Color Faded(float factor) const { return {r, g, b, a * factor}; }
  // Nothing is clamped in these operators, so kWhite + kWhite has 2 in each channel.
  friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

}  // namespace lk
