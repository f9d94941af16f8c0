#pragma once

#include <string>
#include <vector>

namespace lk::playtest {

// One line of a script.
struct Command {
  std::string place;  // "file:line"
  std::string name;
  std::vector<std::string> arguments;

  // The arguments from `first` on, as one text.
  std::string Rest(size_t first) const;
  // Throws when it is not a number.
  double Number(size_t index, double fallback = 0) const;
};

// The command on a line, if any, or those of the script that it includes from the present folder.
std::vector<Command> ReadLine(const std::string& line, const std::string& place);
// With the scripts that it includes, whose paths are relative to it. Double quotes keep blanks and "#" in a word.
std::vector<Command> ReadScript(const std::string& file);

}  // namespace lk::playtest
