#pragma once

#include "battlefield.h"

// Each report prints what it measured, and adds the goals that were missed to the verdict.
namespace lk::campaign {

struct Verdict {
  void Expect(bool holds, std::string goal) {
    if (!holds) missed.push_back(std::move(goal));
  }

  std::vector<std::string> missed;
};

// A free player's first days. The later goals are judged as far as the days reach.
void ReportCampaign(Battlefield& battlefield, uint64_t seed, int days, bool shows_floors, Verdict& verdict);
// Each hero's share of wins among random teams of equal growth, with so many battles at each stage of growth.
void ReportHeroes(Battlefield& battlefield, uint64_t seed, int battles, Verdict& verdict);
// How far the prepared accounts' teams get, against what those accounts are said to have done.
void ReportPreparedAccounts(Battlefield& battlefield, Verdict& verdict);

}  // namespace lk::campaign
