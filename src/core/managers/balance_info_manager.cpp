/*
 * Publishes itself as the thread's balance tables for as long as it lives, and fills itself with
 * the test sheets when the scene is "Ingame".
 */
#include "core/managers/balance_info_manager.h"

#include "base/files.h"
#include "base/format.h"
#include "core/balance/rules_context.h"
#include "engine/scene/bind.h"

namespace lk {

BIND(BalanceInfoManager);

BalanceInfoManager::BalanceInfoManager() { CurrentRules().Tables = this; }

BalanceInfoManager::~BalanceInfoManager() {
  // Resets the pointer only if it is still its own, since something else may have set other tables
  // meanwhile. A fresh context supplies the empty ones.
  if (CurrentRules().Tables == this) CurrentRules().Tables = RulesContext().Tables;
}

void BalanceInfoManager::OnCreate() {
  if (World::Current().SceneName() == "Ingame") LoadDummy();
}

void BalanceInfoManager::LoadDummy() {
  const auto sheet = [](const char* name) {
    return ReadResource(Format("Balance Sheets/Dummy/balance_{0}_dummy.json", name)).value_or("");
  };
  LoadDataFromServer(sheet("growth"), sheet("dungeon_normal"), sheet("dungeon_special"), sheet("character"),
                     sheet("skill"), sheet("dungeon_monster"));
}

}  // namespace lk
