/*
 * Flattens scripts into one list of commands. Append reads a file and passes its lines to
 * AppendLine, which stores a command or calls Append for an include, so included commands land
 * exactly where the include stood.
 */
#include "app/playtest/script.h"

#include <stdexcept>
#include <utility>

#include "base/files.h"
#include "base/strings.h"

namespace lk::playtest {
namespace {

constexpr int kDeepestInclude = 16;

// The line `say "a b"#1` gives `say` and `a b#1`, since a "#" starts a comment only between words.
// A pair of quotes with nothing inside still makes an empty word.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  bool quoted = false, in_word = false;
  for (const char c : Trim(line)) {
    if (c == '#' && !in_word) break;
    if ((c == ' ' || c == '\t') && !quoted) {
      in_word = false;
      continue;
    }
    if (!std::exchange(in_word, true)) words.emplace_back();
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  return words;
}

void Append(const std::string& file, const std::string& included_at, int depth, std::vector<Command>& commands);

void AppendLine(const std::string& line, const std::string& place, const std::string& folder, int depth,
                std::vector<Command>& commands) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return;
  // With any other number of words, "include" is stored as an ordinary command.
  if (words[0] == "include" && words.size() == 2) {
    Append((words[1].starts_with('/') ? "" : folder) + words[1], place + ": ", depth + 1, commands);
  } else {
    commands.push_back({place, words[0], {words.begin() + 1, words.end()}});
  }
}

void Append(const std::string& file, const std::string& included_at, int depth, std::vector<Command>& commands) {
  const auto text = ReadFile(file);
  if (!text) throw std::runtime_error(included_at + "cannot read " + file);
  // The first script has depth 0, so sixteen nested includes pass and the next throws. This ends a
  // circle of includes.
  if (depth > kDeepestInclude) throw std::runtime_error(included_at + "the scripts include each other");
  int number = 0;
  for (const std::string& line : Split(*text, '\n')) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: an empty folder.
    AppendLine(line, file + ":" + std::to_string(++number), file.substr(0, file.rfind('/') + 1), depth, commands);
  }
}

}  // namespace

std::string Command::Rest(size_t first) const {
  // The min keeps the range valid when `first` is past the end.
  return Join({arguments.begin() + std::min(first, arguments.size()), arguments.end()}, " ");
}

double Command::Number(size_t index, double fallback) const {
  if (index >= arguments.size()) return fallback;
  if (const auto number = ParseDouble(arguments[index])) return *number;
  throw std::runtime_error(arguments[index] + " is not a number");
}

std::vector<Command> ReadLine(const std::string& line, const std::string& place) {
  std::vector<Command> commands;
  AppendLine(line, place, "", 0, commands);
  return commands;
}

std::vector<Command> ReadScript(const std::string& file) {
  std::vector<Command> commands;
  Append(file, "", 0, commands);
  return commands;
}

}  // namespace lk::playtest
