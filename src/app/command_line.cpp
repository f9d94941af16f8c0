/*
 * Builds a CLI11 parser from the tables of values and flags, stores what it reads through their
 * pointers, and then runs the program inside the same try block.
 */
#include "app/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/device/device.h"

namespace lk {

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) const {
  CLI::App parser(description, name);
  parser.set_version_flag("--version", name + " " + Device::AppVersion());
  for (const Value& option : values) {
    const auto store = [&option](const CLI::results_t& given) {
      *option.value = given.front();
      return true;
    };
    // "--size" may be left out, and its string then keeps its earlier value; a name such as
    // "script" must be given.
    parser.add_option(option.name, store, option.help)->type_name(option.kind)->required(option.name[0] != '-');
  }
  for (const Flag& flag : flags) parser.add_flag(flag.name, *flag.value, flag.help);

  try {
    parser.parse(argc, argv);
    return program();
  } catch (const CLI::Success& request) {
    // CLI11 throws Success for --help and --version. Without this handler ahead of the general one
    // they would end as errors with code 2.
    return parser.exit(request);
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return 2;
  }
}

}  // namespace lk
