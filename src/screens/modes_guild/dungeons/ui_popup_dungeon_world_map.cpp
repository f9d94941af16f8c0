/*
 * Draws the floors of one dungeon in one mode and lets the player move between dungeons and modes.
 * Each such move ends in Show, which stores the dungeon and mode and then refreshes the mode
 * marks, the place and the floors. The floor pass derives the player's progress from stars and
 * locks, and from it sets the trail, the master's pin and the leader's walk. The walk's handle is
 * kept, so that the next refresh can stop it.
 */
#include "screens/modes_guild/dungeons/ui_popup_dungeon_world_map.h"

#include "backend/server_network_manager.h"
#include "core/balance/mode_levels.h"
#include "core/managers/texts.h"
#include "engine/animation/figure.h"
#include "engine/ui/ui.h"
#include "lobby/outgame_controller.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/lobby_view/ui_view_outgame_main.h"
#include "screens/modes_guild/day_rules/day_rules.h"
#include "screens/modes_guild/dungeons/floor_facts.h"
#include "screens/modes_guild/dungeons/floor_trail.h"
#include "screens/modes_guild/dungeons/list_item_dungeon_floor.h"

namespace lk {
namespace {

// The leader walks this part of the way from one floor to the next, and waits there.
constexpr float kWalkFrom = 0.1f, kWalkTo = 0.5f, kWalkSeconds = 0.7f;

}  // namespace

BIND(UIPopupDungeonWorldMap, backgroundImage, tintsForMode, specialScenery, dungeonName, resetInfoText, starCountText,
     starBar, preStageButton, nextStageButton, hardLockPanel, specialLibraryLockPanel, specialBanditsLockPanel,
     modeMarks, trail, normalStops, hardStops, specialStops, stageListParentTransform, leaderPin, masterPin,
     listItemStagePrefab, leader, master, keepPin, keepPlaces, OnPreStageButtonClicked, OnNextStageButtonClicked,
     OnNormalButtonClicked, OnHardButtonClicked, OnSpecialButtonClicked);

void UIPopupDungeonWorldMap::OpenWithValues(int dungeon, bool hard, bool special) {
  Base::Open();
  Show(dungeon, hard, special);
}

void UIPopupDungeonWorldMap::Close() {
  if (TryClose()) Lobby().uiViewOutgameMain->ShowMainMenu();
}

void UIPopupDungeonWorldMap::Show(int dungeon, bool hard, bool special) {
  dungeonIndex = dungeon;
  // Special wins over hard, so the two flags are never set together.
  isHard = hard && !special;
  isSpecial = special;
  Refresh();
}

void UIPopupDungeonWorldMap::OnNormalButtonClicked() { Show(RecentDungeon(false), false, false); }

void UIPopupDungeonWorldMap::OnHardButtonClicked() {
  // The map stays in its present mode until the callback runs.
  Lobby().InitForDungeonHard(Guard([this] { Show(RecentDungeon(true), true, false); }), {});
}

void UIPopupDungeonWorldMap::OnSpecialButtonClicked(int index) {
  Lobby().InitForDungeonSpecial(Guard([this, index] { Show(index, false, true); }), {});
}

void UIPopupDungeonWorldMap::Refresh() {
  if (!IsActiveInHierarchy()) return;
  RefreshModes();
  RefreshPlace();
  RefreshFloors();
}

void UIPopupDungeonWorldMap::RefreshModes() {
  const int level = Gateway().User.Level;
  hardLockPanel->SetActive(level < ModeLevel::kHardDungeon);
  specialLibraryLockPanel->SetActive(level < ModeLevel::kSpecialDungeon);
  specialBanditsLockPanel->SetActive(level < ModeLevel::kSpecialDungeon);

  // Normal is 0, hard is 1, and special dungeons follow: special dungeon 1 is mode 2. The tints
  // have no entry for normal, hence the index one lower below.
  const size_t mode = isSpecial ? 1 + dungeonIndex : isHard;
  for (size_t i = 0; i < modeMarks.size(); ++i) modeMarks[i]->SetActive(i == mode);
  backgroundImage->color = mode == 0 ? kWhite : tintsForMode.at(mode - 1);
  resetInfoText->SetActive(mode != 0);
  resetInfoText->SetText(mode == 0 ? "" : UiText("time_daily_reset", DailyResetClockText()));
}

void UIPopupDungeonWorldMap::RefreshPlace() {
  const std::string id = FloorAt(1).DungeonId();
  // Special dungeons count as reached here without a check; a normal or hard one is judged by the
  // first normal floor.
  const bool isReached = isSpecial || Gateway().User.CheckDungeonAvailNormal(dungeonIndex, 1);
  dungeonName->SetText(isSpecial ? EntityText(id) : Format("{0}. {1}", dungeonIndex, EntityText(id)));
  backgroundImage->SetSprite(isSpecial ? specialScenery.at(dungeonIndex - 1) : Sprite::Load(SceneryOf(FloorAt(1))));
  preStageButton->SetActive(!isSpecial && dungeonIndex > 1);
  // Lets the player look one dungeon past the last reached: from a reached 3 the button leads to
  // 4, and an unreached 4 offers no further step.
  nextStageButton->SetActive(!isSpecial && dungeonIndex < kDungeonCount && isReached);
  keepPin->SetActive(!isSpecial);
  // The places are listed from dungeon 1 at index 0. A special dungeon has its own numbering, so
  // its index must not be used here.
  if (!isSpecial) keepPin->SetAt({keepPlaces.at(dungeonIndex - 1)});
  if (isReached) Lobby().ShowDialogue(id);
}

void UIPopupDungeonWorldMap::RefreshFloors() {
  const UserModel& user = Gateway().User;
  const int count = FloorAt(1).FloorCount();
  const std::vector<Vec2>& stops = isSpecial ? specialStops : isHard ? hardStops : normalStops;
  stageListParentTransform->Clear();
  int starSum = 0, cleared = 0, next = 0;
  for (int floor = 1; floor <= count; ++floor) {
    const int stars = FloorAt(floor).Stars(user);
    const bool isLocked = !FloorAt(floor).IsUnlocked(user);
    auto& cell = stageListParentTransform->Add(listItemStagePrefab);
    cell.UpdateEntity(isSpecial, isHard, dungeonIndex, floor, stars, isLocked);
    // Index 0 is the entrance, so a floor's number is its index. With the master's place at the
    // end, a dungeon of 10 floors needs 12 stops.
    cell.SetAt({stops.at(floor)});
    // Marks a locked floor only where it directly follows an open one, or is the very first.
    if (isLocked && (floor == 1 || FloorAt(floor - 1).IsUnlocked(user))) cell.MarkAsFirstLocked();
    starSum += stars;
    // Counts the unbroken run of cleared floors from the first. Stars of 3, 2, 0, 1 give 2 here,
    // and the fourth floor adds only to the star sum.
    if (stars > 0 && cleared == floor - 1) cleared = floor;
    if (stars == 0 && !isLocked && next == 0) {
      next = floor;
      cell.MarkAsNext();
    }
  }
  starBar->SetRatio(starSum, count * kMaxFloorStars);
  starCountText->SetText(Format("{0}/{1}", starSum, count * kMaxFloorStars));
  // A fully cleared dungeon extends the trail to the master's place; otherwise it reaches the next
  // open floor or the last of the cleared run, whichever is further.
  trail->SetStops(stops, cleared == count ? count + 1 : std::max(cleared, next));

  // Once the master is beaten, the leader takes their place.
  const std::string masterId = LastWaveMonster(EnemiesOf(FloorAt(count)), 0);
  masterPin->SetActive(cleared < count && !masterId.empty());
  masterPin->SetAt({stops.back()});
  ShowOff(*master, masterId);
  const HeroList team = user.DungeonSlotInfo.ToCharacterInstanceModelList();
  leaderPin->SetActive(!team.empty() && (cleared > 0 || next > 0));
  if (!team.empty()) ShowOff(*leader, team.front()->CharacterId);
  // A refresh can come during a walk, and two running tweens would both move the pin.
  walk_.Stop();
  walk_ = Start(WalkTo(cleared == count ? count + 1 : cleared + 1));
}

Routine UIPopupDungeonWorldMap::WalkTo(int floor) {
  const float last = static_cast<float>(floor - 1);
  // With floors 1 and 2 cleared the target is floor 3, so the leader walks from 2.1 to 2.5 and
  // waits halfway. Past the last floor the walk goes the whole way: with 10 floors cleared, from
  // 10.1 to 11, the master's place.
  const float from = last + kWalkFrom, to = last + (floor > FloorAt(1).FloorCount() ? 1 : kWalkTo);
  // Compares both ends of the walk, so the figure is turned once, before it moves.
  leader->flipX = trail->PointAt(to).x < trail->PointAt(from).x;
  co_await Tween(kWalkSeconds, Ease::Out,
                 [=, this](float t) { leaderPin->SetAt({trail->PointAt(from + (to - from) * t)}); });
}

}  // namespace lk
