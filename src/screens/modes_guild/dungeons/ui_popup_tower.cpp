/*
 * Shows the tower's storeys with the enemies, power and reward of one floor, and leads on to the
 * deploy screen. OpenWithValues takes the floor, the height of the tower and the enemies, and
 * Refresh draws all of it again from these and the backend's tables. Which storeys are locked or
 * cleared depends on the last cleared floor, not on the floor shown.
 */
#include "screens/modes_guild/dungeons/ui_popup_tower.h"

#include "core/balance/dungeon_floor.h"
#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/deploy/deploy_options.h"
#include "screens/modes_guild/dungeons/dungeon_cells.h"

namespace lk {

int TowerEnemyPower(const StatBlock& stats, int buff) {
  constexpr double kHealthWeight = 0.3;
  const auto of = [&](StatType stat) { return stats[static_cast<int>(stat)]; };
  // Widened to 64 bits before multiplying, so a large stat cannot overflow. The division cuts
  // fractions: 105 raised by 10 percent is 115.
  const auto raised = [&](StatType stat) { return static_cast<int>(int64_t{of(stat)} * (100 + buff) / 100); };
  using enum StatType;
  // HPRE joins health unraised, and the weighted sum is cut to a whole number. With HP 1000, HPRE
  // 55 and a buff of 20, the sum 1255 counts as 376.
  return static_cast<int>(static_cast<float>(of(HPRE) + raised(HP)) * kHealthWeight) + raised(PATK) + raised(PDEF) +
         raised(MATK) + raised(MDEF) + of(SPRE) + of(CRI) + of(FLEE) + of(HIT);
}

BIND(ListItemTowerFloor, floorNameText, lockPanel, clearPanel, nextPanel);

void ListItemTowerFloor::UpdateEntity(int floorIndex, bool isLocked, bool isClear) {
  floorNameText->SetText(Format("{0}F", floorIndex));
  // The three conditions exclude one another, so exactly one panel is shown.
  lockPanel->SetActive(isLocked);
  clearPanel->SetActive(!isLocked && isClear);
  nextPanel->SetActive(!isLocked && !isClear);
}

BIND(UIPopupTower, towerFloorListParentTransform, listItemTowerFloorPrefab, floorName, enemyTotalPower,
     enemyPreviewList, monsterInfoList, rewardInfoList, playButton, OnStartButtonClicked);

void UIPopupTower::OpenWithValues(int floor, int maxFloor, HeroList enemies) {
  Base::Open();
  floorIndex = floor;
  maxFloorIndex = maxFloor;
  enemyList = std::move(enemies);
  Refresh();
}

void UIPopupTower::Refresh() {
  const TowerInfoModel& tower = Gateway().TowerBalanceInfo;
  const int next = Gateway().LastClearTowerFloor + 1;
  // Once the top floor is cleared, next lies above the tower and there is nothing left to play.
  playButton->interactable = next <= maxFloorIndex;
  towerFloorListParentTransform->Clear();
  // Built from the top down, an order FocusItems relies on. With floor 4 cleared last, 6 and up
  // are locked, 5 is next and 1 to 4 are clear.
  for (int floor = maxFloorIndex; floor >= 1; --floor) {
    towerFloorListParentTransform->Add(listItemTowerFloorPrefab).UpdateEntity(floor, floor > next, floor < next);
  }
  FocusItems();

  floorName->SetText(Format("{0}F", floorIndex));
  const TowerMobInfoModel* monsters = RowOfFloor(tower.MonsterTable, floorIndex);
  // A floor without a row in the table counts as unbuffed; below, a missing reward row likewise
  // shows zeros.
  enemyTotalPower->SetNumber(GetCurrentEnenmyTotalPower(monsters ? monsters->Buff : 0));
  for (size_t i = 0; i < enemyList.size(); ++i) {
    const CharacterInstanceModel& enemy = *enemyList[i];
    // Each enemy needs its own entry in both preset lists, as at() throws when there are more
    // enemies than entries.
    monsterInfoList.at(i)->UpdateEntity(enemy.CharacterId, enemy.CharacterLevel(), enemy.CharacterRank(),
                                        enemy.CharacterStar(), false);
    ShowOff(*enemyPreviewList.at(i), enemy.CharacterId);
  }
  const TowerRewardInfoModel* reward = RowOfFloor(tower.RewardTable, floorIndex);
  rewardInfoList.at(0)->UpdateEntity("gem", reward ? reward->Gem : 0, false, true);
  rewardInfoList.at(1)->UpdateEntity("gold", reward ? reward->Gold : 0, false, false);
}

void UIPopupTower::FocusItems() {
  // The storeys have just been added and need their positions before one can be scrolled to.
  ForceLayout();
  const auto storeys = towerFloorListParentTransform->Children<ListItemTowerFloor>();
  // The top storey is child 0: in a tower of 50, floor 48 is child 2. The shown floor must lie
  // between 1 and the top, or at() throws.
  towerFloorListParentTransform->Above<Scroll>()->Reveal(*storeys.at(maxFloorIndex - floorIndex));
}

int UIPopupTower::GetCurrentEnenmyTotalPower(int buff) const {
  int power = 0;
  for (const HeroPtr& enemy : enemyList) {
    StatBlock stats{};
    for (int stat = 0; stat < kStatCount; ++stat) stats[stat] = enemy->CurrentStat(static_cast<StatType>(stat));
    power += TowerEnemyPower(stats, buff);
  }
  return power;
}

void UIPopupTower::OnStartButtonClicked() {
  Lobby().ShowCharacterDeploy(1, floorIndex, true, false, false, false, false, false, false,
                              {.MinLevel = kTowerMinHeroLevel}, {});
}

void UIPopupTower::Close() {
  // If the popup refuses to close, the main menu must stay as it is.
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
}

}  // namespace lk
