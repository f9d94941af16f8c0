/*
 * Keeps one rules context per thread, created at the thread's first call of CurrentRules and
 * filled with shared, immutable empty records, so that formulas can read through it before
 * anything is loaded.
 */
#include "core/balance/rules_context.h"

#include "core/balance/balance_tables.h"
#include "core/balance/mode_tables.h"
#include "core/records/adventure_group.h"
#include "core/records/guild.h"
#include "core/records/player.h"

namespace lk {
namespace {

template <class T>
void PointAtEmpty(const T*& pointer) {
  static const T empty{};
  pointer = &empty;
}

}  // namespace

RulesContext::RulesContext() {
  PointAtEmpty(Tables);
  PointAtEmpty(TempleBalance);
  PointAtEmpty(Inventory);
  PointAtEmpty(AdventureGroup);
  PointAtEmpty(TempleData);
  PointAtEmpty(Guild);
}

RulesContext& CurrentRules() {
  thread_local RulesContext context;
  return context;
}

ScopedRules::ScopedRules(const BalanceTables& tables, const TempleBalanceModel* templeBalance) {
  // The member outer_ has copied the old context before this body runs. The reset keeps the outer
  // player's records out of the scope.
  RulesContext& rules = CurrentRules() = {};
  rules.Tables = &tables;
  if (templeBalance) rules.TempleBalance = templeBalance;
}

}  // namespace lk
