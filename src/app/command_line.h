#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lk {

// The options of one program. It keeps the option parser, which is slow to compile, in one source file.
struct CommandLine {
  struct Value {
    std::string name;  // Without dashes in front, it is a required positional argument.
    std::string kind, help;
    std::string* value;
  };
  struct Flag {
    std::string name, help;
    bool* value;
  };

  // Fills in the options and gives the exit code of `program`. A bad option, or an exception that leaves the program,
  // is one line on the error stream.
  int Run(int argc, char** argv, const std::function<int()>& program) const;

  std::string name, description;
  std::vector<Value> values;
  std::vector<Flag> flags;
};

}  // namespace lk
