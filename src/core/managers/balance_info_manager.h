#pragma once

#include "core/balance/balance_tables.h"
#include "engine/scene/world.h"

namespace lk {

// Holds the game's balance tables; `Balance()` is the short way to read them.
class BalanceInfoManager : public Behaviour, public BalanceTables {
  OBJECT(BalanceInfoManager, Behaviour);

  BalanceInfoManager();
  ~BalanceInfoManager() override;
  static BalanceInfoManager* Instance() { return Single<BalanceInfoManager>(); }

  // Loads the test sheets, for a battle that is started without a login.
  void LoadDummy();

 protected:
  void OnCreate() override;
};

}  // namespace lk
