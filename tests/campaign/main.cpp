/*
 * Runs the balance reports on one shared battlefield and turns the goals they miss into the exit
 * code. The command line fills an Options with text, Run makes numbers of it, and the campaigns,
 * the hero survey and the prepared accounts then add to a single Verdict. Errors logged along the
 * way land in the same verdict, so a run with good figures but a logged error still returns 1.
 */
#include <cstdio>

#include "app/command_line.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/strings.h"
#include "reports.h"

namespace lk::campaign {
namespace {

constexpr double kFirstLaunch = 1'798'531'200;  // a Tuesday, 08:00 UTC

// Text that is no number becomes -1 and is refused together with the negatives. 0 passes, so
// "--battles 0" leaves out the survey and "--players 0" the campaigns.
int Number(const std::string& text, const char* option) {
  const int number = ParseInt(text).value_or(-1);
  if (number < 0) throw std::runtime_error(std::string(option) + " takes a number");
  return number;
}

// The defaults stand a second time in the help texts of main and have to change together with
// them.
struct Options {
  std::string days = "60", players = "5", seed = "1", battles = "900";
  bool floors = false, no_prepared = false;
};

int Run(const Options& options) {
  const int days = Number(options.days, "--days"), players = Number(options.players, "--players");
  const int seed = Number(options.seed, "--seed"), battles = Number(options.battles, "--battles");
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Verdict verdict;
  SetLogListener(
      [&](LogLevel level, std::string_view line) { verdict.Expect(level != LogLevel::Error, std::string(line)); });

  Battlefield battlefield;
  for (int player = 0; player < players; ++player) {
    // Every campaign starts at the same moment and differs by its seed alone: seed 1 with 5
    // players runs seeds 1 to 5.
    Clock::Simulate(kFirstLaunch);
    ReportCampaign(battlefield, seed + player, days, options.floors, verdict);
  }
  Clock::Simulate(kFirstLaunch);
  if (battles > 0) ReportHeroes(battlefield, seed, battles, verdict);
  if (!options.no_prepared) ReportPreparedAccounts(battlefield, verdict);

  // The listener refers to the local verdict, so it must go before the verdict does.
  SetLogListener(nullptr);
  for (const std::string& goal : verdict.missed) std::printf("MISSED: %s\n", goal.c_str());
  return verdict.missed.empty() ? 0 : 1;
}

}  // namespace
}  // namespace lk::campaign

int main(int argc, char** argv) {
  lk::campaign::Options options;
  const lk::CommandLine command_line{
      "campaign",
      "Plays the game on the real backend and the real battle, and tells whether the tables meet their goals.",
      {{"--players", "N", "Free players to follow, each with a seed of their own (5)", &options.players},
       {"--days", "N", "Days that each of them plays at most (60)", &options.days},
       {"--seed", "N", "The first seed (1)", &options.seed},
       {"--battles", "N", "Battles of the hero survey at each stage of growth (900)", &options.battles}},
      {{"--floors", "List every floor as it falls", &options.floors},
       {"--no-prepared", "Leave out the prepared accounts", &options.no_prepared}}};
  return command_line.Run(argc, argv, [&] { return lk::campaign::Run(options); });
}
