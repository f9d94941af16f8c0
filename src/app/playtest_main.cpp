/*
 * Reads the command line, sets up the device, the clock and a Session, and then runs commands
 * against it. A script file goes through Play as a whole, and its result becomes the exit code.
 * With - as the script, Converse plays the input line by line in the same Session, so what one
 * line changes is there for the next.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/command_line.h"
#include "app/playtest/commands.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/device/device.h"

namespace lk::playtest {
namespace {

namespace fs = std::filesystem;

class TemporaryFolder {
 public:
  TemporaryFolder() : path(fs::temp_directory_path() / "lanternkeeps-XXXXXX") {
    // mkdtemp writes the name it chose over the X characters, so path holds the real folder
    // afterwards.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // The form with an error code, since an exception that left a destructor would end the
    // program.
    fs::remove_all(path, ignored);
  }

  std::string path;
};

int64_t ReadNumber(const std::string& option, const std::string& text) {
  if (const auto number = ParseInt64(text)) return *number;
  throw std::runtime_error(option + " takes a whole number");
}

// A command that fails ends the run. Other faults fail it too, but it goes on, so that one run shows them all.
bool Play(const std::vector<Command>& script, Session& session, const std::string& failure_shot) {
  bool failed = false;
  const auto report = [&](const Command& command, const std::string& fault) {
    std::fprintf(stderr, "%s: %s %s: %s\n", command.place.c_str(), command.name.c_str(), command.Rest(0).c_str(),
                 fault.c_str());
  };
  // Returns whether the action came through without an exception, which is what lets the run go
  // on. Faults that the session noted are reported and remembered in failed, but do not change the
  // result. With watch off the session is not asked for faults, as in the checks before it plays.
  const auto attempt = [&](const Command& command, const Action& action, bool watch) {
    std::optional<std::string> failure;
    try {
      action();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    std::vector<std::string> faults = watch ? session.TakeNewFaults() : std::vector<std::string>();
    if (failure) faults.push_back(*failure);
    for (const std::string& fault : faults) report(command, fault);
    // An exception gets a screenshot, but mere faults get one just the first time: if commands 2
    // and 5 log faults and 7 throws, shots are taken at 2 and 7, both to the same path.
    if ((failure || (!faults.empty() && !failed)) && (session.IsStarted() || session.FailedToStart())) {
      session.Shoot(failure_shot);
      std::fprintf(stderr, "  screenshot: %s\n", failure_shot.c_str());
    }
    failed |= !faults.empty();
    return !failure;
  };

  // The whole script is checked first and its mistakes are reported together, so a wrong last line
  // is found before the first command has run.
  for (const Command& command : script)
    attempt(
        command, [&] { Validate(command); }, false);
  if (failed) return false;
  for (const Command& command : script) {
    if (!attempt(
            command, [&] { Execute(command, session); }, true))
      return false;
  }
  // Faults that come up after the last command are still caught here, and are reported under its
  // name.
  if (!script.empty())
    attempt(
        script.back(), [&] { session.WaitOutCover(); }, true);
  return !failed;
}

// For a program that plays: each line of the input is answered with "ok" or "failed", and a failure ends nothing.
void Converse(Session& session, const std::string& failure_shot) {
  int number = 0;
  for (std::string line; std::getline(std::cin, line);) {
    const bool passed = Play(ReadLine(line, "input:" + std::to_string(++number)), session, failure_shot);
    std::puts(passed ? "ok" : "failed");
    // Output to a pipe is buffered, so without this the other program would wait for an answer
    // that has not left.
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace lk::playtest

int main(int argc, char** argv) {
  using namespace lk;
  using namespace lk::playtest;

  GameOptions options{.scripted = true};
  std::string shots, timings;
  std::string script, now = "1798286400", seed = "1", size = "1280x720", language = "en", store = "android";
  bool live = false, tamper = false, verbose = false;
  const CommandLine command_line{
      "playtest",
      "Plays a script against the real game, without a window and on simulated time. See docs/playtests.md.",
      {{"script", "FILE", "One command a line; - takes them from the input, and answers each", &script},
       {"--data-dir", "DIR", "Default: a temporary folder", &options.data_folder},
       {"--server", "URL", "Default: the embedded backend", &options.server_url},
       {"--now", "UNIX_SECONDS", "The wall clock at the start", &now},
       {"--shots", "DIR", "Saves a screenshot of each look there", &shots},
       {"--timings", "FILE", "Draws every frame, and notes there what it cost", &timings},
       {"--seed", "N", "Of all chance", &seed},
       {"--size", "WxH", "Default: 1280x720", &size},
       {"--language", "CODE", "The device's language: en, ko, ja, zh_chs or zh_cht", &language},
       {"--store-build", "KIND", "android, android-second or ios", &store}},
      {{"--live", "The wall clock, transport and storage of the windowed game", &live},
       {"--tamper", "Also try spoilt copies of the requests on the backend", &tamper},
       {"--verbose", "Print the whole log", &verbose}}};

  return command_line.Run(argc, argv, [&] {
    if (verbose) SetLogLevel(LogLevel::Info);
    Device& device = Device::Current();
    device.screen_size = ParseScreenSize(size);
    device.language = Device::LanguageOfLocale(language);
    if (device.language == SystemLanguage::Other)
      throw std::runtime_error("--language takes en, ko, ja, zh_chs or zh_cht");
    if (!device.SetStoreBuild(store)) throw std::runtime_error("--store-build takes android, android-second or ios");
    options.scripted = !live;
    if (!live) Clock::Simulate(double(ReadNumber("--now", now)));
    options.seed = ReadNumber("--seed", seed);

    // Declared before the session, so that it is destroyed after it and the folder outlives its
    // user.
    const TemporaryFolder temporary;
    if (options.data_folder.empty()) options.data_folder = temporary.path;
    // The script's name without its extension names the shot: fight.txt gives fight.png, and -
    // gives -.png.
    const fs::path failure_shot =
        fs::path(ContentFolder()).parent_path() / "playtest-failures" / fs::path(script).stem().concat(".png");
    Session session(options);
    session.shots_folder = shots;
    if (!timings.empty()) session.meter.emplace(timings);
    if (tamper) session.tamperer.emplace();
    if (script != "-") return Play(ReadScript(script), session, failure_shot) ? 0 : 1;
    Converse(session, failure_shot);
    return 0;
  });
}
