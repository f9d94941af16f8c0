/*
 * Takes the player through the tower: the popup offers a floor, a start is reported before the
 * battle is built, and an end is reported before the popup opens again. Each floor's enemies come
 * from its row in the balance table.
 */
#include "battle/setup/inter_scene_manager.h"
#include "core/balance/dungeon_floor.h"
#include "core/balance/tower_enemies.h"
#include "lobby/flow.h"
#include "screens/modes_guild/dungeons/ui_popup_tower.h"

namespace lk {

BIND(OutgameController, uiPopupTower);

void OutgameController::ShowTowerPopup() {
  const int maxFloor = Gateway().TowerBalanceInfo.MaxFloor;
  // With 100 floors, having cleared 41 offers 42, while having cleared 100 offers 100 again.
  const int floor = std::min(Gateway().LastClearTowerFloor + 1, maxFloor);
  HeroList enemies = GetTowerEnemyList(floor);
  // A floor without a row gives an empty list and ends here, before any popup opens.
  if (enemies.empty()) return Alert("message_etc");
  uiPopupTower->OpenWithValues(floor, maxFloor, std::move(enemies));
  uiViewOutgameMain->HideMainMenu(false);
}

HeroList OutgameController::GetTowerEnemyList(int floor) {
  const TowerMobInfoModel* row = RowOfFloor(Gateway().TowerBalanceInfo.MonsterTable, floor);
  return row ? TowerEnemies(*row) : HeroList();
}

void OutgameController::TowerStart(int floor) {
  const TowerMobInfoModel* row = RowOfFloor(Gateway().TowerBalanceInfo.MonsterTable, floor);
  if (!row) return Alert("message_etc");
  // The buff is copied into the callback, so nothing there depends on the row pointer once the
  // answer arrives.
  const auto begin = [this, floor, buff = row->Buff] {
    InterSceneManager::Instance()->BuildTowerBattle(Gateway().User.TowerSlotInfo.ToCharacterInstanceModelList(),
                                                    GetTowerEnemyList(floor), buff, floor);
    Start(LeaveForBattle());
  };
  Gateway().ReportTowerStart(floor, Covered(begin), Failed());
}

void OutgameController::TowerEnd(bool didWin) {
  const auto reopen = [this](int /*gem*/, int /*gold*/) {
    FadeIn();
    RefreshMainView();
    ShowTowerPopup();
  };
  Gateway().ReportTowerEnd(didWin, Covered(reopen), BattleEndFailed());
}

}  // namespace lk
