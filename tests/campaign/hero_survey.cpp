#include <cmath>
#include <cstdio>
#include <span>

#include "base/format.h"
#include "reports.h"

namespace lk::campaign {
namespace {

struct Growth {
  int level, rank, star;
};

// Everyone has the same stars, so that the kits and the base stats are what is compared.
constexpr Growth kStages[] = {{12, 1, 3}, {40, 5, 4}, {70, 10, 5}};
constexpr double kLowestShare = 0.35, kHighestShare = 0.65;

struct Tally {
  int wins = 0, battles = 0;

  void Add(bool won) { wins += won, ++battles; }
  double Share() const { return battles > 0 ? static_cast<double>(wins) / battles : 0.5; }
  // A small survey is given the benefit of its doubt: two standard errors, less what a large one still has.
  bool IsFair() const {
    const double doubt = std::max(0.0, 1 / std::sqrt(battles) - 0.05);
    return Share() >= kLowestShare - doubt && Share() <= kHighestShare + doubt;
  }
};

HeroList Grown(std::span<const std::string> ids, const Growth& growth) {
  HeroList team;
  for (const std::string& id : ids) {
    team.push_back(MakeHero(id, {.Star = growth.star, .Rank = growth.rank, .Level = growth.level},
                            SlotInfoModel::AllAt(growth.rank), SkillGrowthInfoModel::AllAt(growth.level)));
  }
  return team;
}

std::map<std::string, Tally> Survey(Battlefield& battlefield, Random& random, const Growth& growth, int battles) {
  std::map<std::string, Tally> tallies;
  Tally attackers;
  double seconds = 0;
  // Dealing from one deck gives every hero the same number of battles.
  for (Team deck; attackers.battles < battles; deck.resize(deck.size() - 2 * kTeamSize)) {
    if (deck.size() < 2 * kTeamSize) deck = random.Shuffled(battlefield.Rules().HeroIds());
    const auto hand = std::span(deck).last(2 * kTeamSize);
    const Outcome outcome = battlefield.Duel(Grown(hand.first(kTeamSize), growth), Grown(hand.last(kTeamSize), growth));
    for (int place = 0; place < 2 * kTeamSize; ++place) tallies[hand[place]].Add(outcome.didWin == (place < kTeamSize));
    attackers.Add(outcome.didWin);
    seconds += outcome.seconds;
  }
  std::printf("  level %d, rank %d, %d stars: a battle takes %.0f s and the attacker wins %.0f%%\n", growth.level,
              growth.rank, growth.star, seconds / battles, 100 * attackers.Share());
  return tallies;
}

}  // namespace

void ReportHeroes(Battlefield& battlefield, uint64_t seed, int battles, Verdict& verdict) {
  std::printf("Win shares of the heroes, from %d battles at each stage\n", battles);
  Random random(seed);
  std::vector<std::map<std::string, Tally>> stages;
  for (const Growth& growth : kStages) stages.push_back(Survey(battlefield, random, growth, battles));

  for (const std::string& id : battlefield.Rules().HeroIds()) {
    const std::string& name = battlefield.Rules().Item(id).DisplayName;
    std::printf("  %-8s %d*", name.c_str(), Balance().GetCharacterGrowth(id)->SS);
    Tally total;
    for (size_t stage = 0; stage < stages.size(); ++stage) {
      const Tally& tally = stages[stage][id];
      std::printf(" %4.0f%%", 100 * tally.Share());
      total = {total.wins + tally.wins, total.battles + tally.battles};
      // One stage of a small survey is too few battles to judge by.
      verdict.Expect(tally.battles < 100 || tally.IsFair(),
                     Format("{0} is fair at level {1}", name, kStages[stage].level));
    }
    std::printf("   in all %.0f%%\n", 100 * total.Share());
    verdict.Expect(total.IsFair(), name + " is neither useless nor unbeatable");
  }
}

}  // namespace lk::campaign
