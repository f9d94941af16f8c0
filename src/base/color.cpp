/*
 * Turns HTML colour text into channels from 0 to 1; a name is looked up as a hex code, which then
 * takes the same path as hex given directly.
 */
#include "base/color.h"

#include <charconv>
#include <utility>

#include "base/strings.h"

namespace lk {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},      {"brown", "#a52a2a"}, {"cyan", "#0ff"},
    {"fuchsia", "#f0f"},   {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#f00"},       {"silver", "#c0c0c0"}, {"teal", "#008080"},  {"transparent", "#0000"},
    {"white", "#fff"},     {"yellow", "#ff0"}};

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (!text.starts_with('#')) {
    for (const auto& [name, code] : kNamedColors) {
      if (EqualsIgnoreCase(name, text)) return FromHtml(code);
    }
    return std::nullopt;
  }
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
  // Digits per channel: "#f80" has one and gives 15/15, 8/15 and 0, while "#ff8800" has two and
  // gives the same colour, as 136/255 equals 8/15.
  const size_t width = text.size() > 4 ? 2 : 1;
  // Alpha stays 1 when the text has no fourth channel.
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * width < text.size(); ++i) {
    const char* digits = text.data() + i * width;
    unsigned value = 0;
    // Parsing stops at the first character that is not a hex digit, so a pointer short of the end
    // means bad input.
    if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
    channels[i] = static_cast<float>(value) / (width == 2 ? 255.f : 15.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace lk
