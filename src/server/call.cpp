/*
 * Checks the arguments of a request one key at a time and gives them back as plain C++ values. The
 * text readers build on each other: Name adds a check to Words, Words and OneOf to Text, and Text
 * and Lines share CheckedText, so a rule changed there reaches them all.
 */
#include "server/call.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/utf8.h"

namespace lk::server {

// Does not return, so the readers go on to use the value after their check without an else.
void Arguments::RefuseArgument(std::string_view key, std::string_view wanted) {
  Refuse(Format("argument {0} is not a valid {1}", key, wanted));
}

bool Arguments::Bool(std::string_view key) const {
  if (!json_[key].IsBool()) RefuseArgument(key, "boolean");
  return json_[key].AsBool();
}

// The cast loses nothing: both bounds are ints, and Long has refused what lies outside them.
int Arguments::Int(std::string_view key, int min, int max) const { return static_cast<int>(Long(key, min, max)); }

int64_t Arguments::Long(std::string_view key, int64_t min, int64_t max) const {
  const Json& value = json_[key];
  // Both bounds are inclusive.
  if (!value.IsInteger() || value.AsInt64() < min || value.AsInt64() > max) RefuseArgument(key, "number");
  return value.AsInt64();
}

std::string Arguments::CheckedText(std::string_view key, size_t max_length, bool allow_line_breaks) const {
  if (!json_[key].IsString()) RefuseArgument(key, "text");
  std::string text = json_[key].AsString();
  const std::u32string characters = Utf8::Decode(text);
  const auto forbidden = [&](char32_t c) {
    // Layout controls are refused even where line breaks are allowed; only '\n' is exempt.
    return Utf8::IsLayoutControl(c) || (Utf8::IsControl(c) && !(allow_line_breaks && c == '\n'));
  };
  // Counts decoded characters, not bytes: 20 characters of three bytes each pass a limit of 20.
  if (!Utf8::IsValid(text) || characters.size() > max_length ||
      std::any_of(characters.begin(), characters.end(), forbidden)) {
    RefuseArgument(key, "text");
  }
  return text;
}

std::string Arguments::Text(std::string_view key, size_t max_length) const {
  return CheckedText(key, max_length, false);
}

std::string Arguments::Lines(std::string_view key, size_t max_length) const {
  return CheckedText(key, max_length, true);
}

std::string Arguments::Words(std::string_view key, size_t max_length) const {
  std::string text = Text(key, max_length);
  const std::u32string characters = Utf8::Decode(text);
  // all_of is true of an empty range, so an empty text is refused as well.
  if (std::all_of(characters.begin(), characters.end(), Utf8::IsWhiteSpace)) RefuseArgument(key, "text");
  return text;
}

std::string Arguments::Name(std::string_view key, size_t max_length) const {
  std::string text = Words(key, max_length);
  if (HasPlayerIdForm(text)) RefuseArgument(key, "text");
  return text;
}

std::string Arguments::OneOf(std::string_view key, const std::vector<std::string>& choices) const {
  // Text's default limit applies, so a choice of more than 64 characters could never be picked.
  std::string text = Text(key);
  if (!Holds(choices, text)) RefuseArgument(key, "text");
  return text;
}

}  // namespace lk::server
