#pragma once

#include <string>
#include <string_view>

// Every function takes any bytes: an invalid sequence counts as one replacement mark.
namespace lk::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

bool IsValid(std::string_view text);
std::string Repair(std::string_view text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);

// In characters.
size_t Length(std::string_view text);
// In 16-bit units, which is how the limits on names are counted.
size_t Length16(std::string_view text);
// `count` characters from the character `first` on, or as many as there are.
std::string Substring(std::string_view text, size_t first, size_t count = std::string::npos);
std::string DropLast(std::string_view text, size_t count);

// Of any script.
bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);
// Marks that turn the direction of the text around them, and the separators of lines and paragraphs: a name or a
// message holding them would show others something other than what it is.
bool IsLayoutControl(char32_t character);
// The characters that the names of players and guilds may hold.
bool HasOnlyLettersDigitsAndSpaces(std::string_view text);

}  // namespace lk::Utf8
