/*
 * Repairs bytes before anything else, because the utf8cpp conversions throw on invalid sequences.
 * Decode turns the repaired text into one 32-bit value per character, and Length, Substring and
 * the test for names count or walk those, so a cut never falls inside a sequence. Encode is the
 * way back.
 */
#include "base/utf8.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <iterator>

namespace lk::Utf8 {

bool IsValid(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string Repair(std::string_view text) { return IsValid(text) ? std::string(text) : utf8::replace_invalid(text); }

std::u32string Decode(std::string_view text) { return utf8::utf8to32(Repair(text)); }

std::string Encode(std::u32string_view characters) {
  std::string out;
  for (const char32_t c : characters) {
    // Surrogates and values past the last code point have no UTF-8 form, and utf8::append would
    // throw on them.
    const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    utf8::append(valid ? c : kReplacement, out);
  }
  return out;
}

std::string Encode(char32_t character) { return Encode(std::u32string_view(&character, 1)); }

size_t Length(std::string_view text) { return Decode(text).size(); }

// A character above 0xFFFF counts as two here but as one in Length.
size_t Length16(std::string_view text) { return utf8::utf8to16(Repair(text)).size(); }

std::string Substring(std::string_view text, size_t first, size_t count) {
  const std::u32string characters = Decode(text);
  // substr throws when the start lies past the end, so `first` is held to the length and such a
  // call gives "".
  return Encode(characters.substr(std::min(first, characters.size()), count));
}

std::string DropLast(std::string_view text, size_t count) {
  const size_t length = Length(text);
  // The lengths are unsigned: dropping 5 from "abc" must take 3 - 3 = 0 and not wrap round.
  return Substring(text, 0, length - std::min(length, count));
}

bool IsLetterOrDigit(char32_t character) {
  // A locale of our own, so that the answer does not depend on the player's.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  // Without that locale the answer falls back to the one the process has set.
  return unicode ? iswalnum_l(character, unicode) : std::iswalnum(character);
}

bool IsWhiteSpace(char32_t c) {
  constexpr std::u32string_view kSingles = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || kSingles.find(c) != kSingles.npos;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsLayoutControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool HasOnlyLettersDigitsAndSpaces(std::string_view text) {
  const std::u32string characters = Decode(text);
  // Empty text passes, so a caller that needs a name must check the length itself.
  return std::all_of(characters.begin(), characters.end(),
                     [](char32_t c) { return IsLetterOrDigit(c) || IsWhiteSpace(c); });
}

}  // namespace lk::Utf8
