#pragma once

#include <optional>

namespace lk {

class BalanceTables;
struct AdventureGroupModel;
struct GuildModel;
struct InventoryModel;
struct TempleBalanceModel;
struct TempleListModel;

// What the formulas of heroes and teams read besides their own record. The game and the server may share a process,
// so each thread has a context of its own. No pointer is ever null: a new context points at empty records.
struct RulesContext {
  RulesContext();

  const BalanceTables* Tables;
  const TempleBalanceModel* TempleBalance;
  // Of the player whose teams are asked about.
  const InventoryModel* Inventory;
  const AdventureGroupModel* AdventureGroup;
  const std::optional<TempleListModel>* TempleData;
  const GuildModel* Guild;
};

// On the game's thread, BalanceInfoManager and the gateway point this at their records.
RulesContext& CurrentRules();

// Gives the thread a new context until the end of the scope.
class ScopedRules {
 public:
  explicit ScopedRules(const BalanceTables& tables, const TempleBalanceModel* templeBalance = nullptr);
  ScopedRules(const ScopedRules&) = delete;
  ScopedRules& operator=(const ScopedRules&) = delete;
  ~ScopedRules() { CurrentRules() = outer_; }

  RulesContext* operator->() const { return &CurrentRules(); }

 private:
  RulesContext outer_ = CurrentRules();
};

}  // namespace lk
