/*
 * Leads the player through a dungeon: world map, floor info, start report, battle or sweep, end
 * report, result, and back to the screens they came from. ReOpenData() carries the place across
 * the battle: the map, the floor info and the start each write their part, and
 * OnDungeonResultComplete reads it to rebuild the screens. Normal, hard and special floors share
 * this path but differ in their requests, and hard and special ones need their daily limits
 * fetched before the map can open.
 */
#include "backend/social_platform_manager.h"
#include "battle/setup/inter_scene_manager.h"
#include "lobby/flow.h"
#include "lobby/tutorial_manager.h"
#include "screens/heroes_shop_account/account/ui_popup_level_up_reward.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_info.h"
#include "screens/heroes_shop_account/heroes/ui_popup_item_upgrade_info.h"
#include "screens/modes_guild/dungeons/floor_facts.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_info.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_result.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_reward_result.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_skip_result.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_world_map.h"
#include "screens/modes_guild/dungeons/ui_popup_ingredient_guide.h"

namespace lk {
namespace {

using Achievement = SocialPlatformManager::AchievemenType;

// From this step of the tutorial on, a result leads back to the screens that the player came from.
constexpr int kStepAfterGuidedFloors = 5;

// Notes the account before an end report, to tell afterwards how it grew.
class LevelWatch {
 public:
  // The fields are read when the object is built and compared with the live account later, so it
  // must be built before the reply changes the account. Level 9 noted and 10 found means a
  // level-up; a feather maximum going from 60 to 62 gives 2.
  bool DidLevelUp() const { return Gateway().User.Level > level_; }
  int MaxFeatherIncrease() const { return Gateway().Inventory.MaxFeather - maxFeather_; }

 private:
  int level_ = Gateway().User.Level, maxFeather_ = Gateway().Inventory.MaxFeather;
};

}  // namespace

BIND(OutgameController, uiPopupDungeonWorldMap, uiPopupDungeonInfo, uiPopupDungeonResult, uiPopupDungeonRewardResult,
     uiPopupDungeonSkipResult, uiPopupLevelUpReward);

void OutgameController::ShowDungeonWorldMapPopup(int dungeonIndex, bool isHard, bool isSpecial, Callback<> onComplete) {
  // Written before the limits are asked for, so the place is remembered even when the map then
  // fails to open.
  ReOpenData().DungeonIndex = dungeonIndex;
  ReOpenData().IsHard = isHard;
  ReOpenData().IsSpecial = isSpecial;
  const auto open = [=, this] {
    uiPopupDungeonWorldMap->OpenWithValues(dungeonIndex, isHard, isSpecial);
    uiViewOutgameMain->HideMainMenu(false);
    onComplete();
  };
  // onComplete runs on failure too, so a caller that must know whether the map opened has to ask
  // the popup itself.
  const auto fail = [=, this] {
    Alert("message_dungeon_init_fail");
    onComplete();
  };
  // RefreshDungeon tests isHard first, so the hard flag is dropped for a special map; otherwise a
  // map with both flags would fetch the hard limits.
  RefreshDungeon(isHard && !isSpecial, isSpecial, open, fail);
}

void OutgameController::InitForDungeonHard(Callback<> onSuccess, Callback<> onFailure) {
  Gateway().GetDungeonHardDailyLimit(Covered(onSuccess), Failed("", onFailure));
}

void OutgameController::InitForDungeonSpecial(Callback<> onSuccess, Callback<> onFailure) {
  Gateway().GetDungeonSpecialDailyLimit(Covered(onSuccess), Failed("", onFailure));
}

// Fetches the limits that the kind of floor needs. A normal floor has none to fetch, so onSuccess
// runs at once, before this call returns, while the other two wait for a reply.
void OutgameController::RefreshDungeon(bool isHard, bool isSpecial, Callback<> onSuccess, Callback<> onFailure) {
  if (isHard) return InitForDungeonHard(onSuccess, onFailure);
  if (isSpecial) return InitForDungeonSpecial(onSuccess, onFailure);
  onSuccess();
}

void OutgameController::ShowDungeonInfo(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) {
  ReOpenModel& reopen = ReOpenData();
  reopen.DungeonIndex = dungeonIndex;
  reopen.FloorIndex = floorIndex;
  reopen.IsHard = isHard;
  reopen.IsSpecial = isSpecial;
  // Decided from the stars held before the battle, because a win may change them. A floor at 0
  // stars counts as challenging, and after the battle only the map reopens; one with 2 stars gets
  // its floor info back as well.
  reopen.IsChallenging = isSpecial || DungeonFloor{dungeonIndex, floorIndex, isHard}.Stars(Gateway().User) == 0;
  uiPopupDungeonInfo->OpenWithValues(dungeonIndex, floorIndex, isHard, isSpecial);
}

void OutgameController::SetRewardBooster(bool isUse) {
  // Switching off is accepted with no ticket at all, while switching on needs at least one.
  if (!isUse || Gateway().Inventory.BoosterTicket.Count > 0) Gateway().SetIsUseRewardBoosterTicket(isUse);
}

// Shared by battles and sweeps: a battle reports a play count of 1, a sweep the number of skip
// tickets. onAccepted runs only when the server agrees, so whatever depends on the start belongs
// there.
void OutgameController::ReportFloorStart(const DungeonFloor& floor, bool isSkip, int playCount, Callback<> onAccepted) {
  const auto refused = Guard([this, floor](const std::string& reason) {
    HideLoading();
    OnDungeonStartFailure(reason, floor.IsHard, floor.IsSpecial);
  });
  if (floor.IsSpecial) {
    Gateway().ReportDungeonSpecialStart(floor.Dungeon, floor.Floor, isSkip, playCount, Covered(onAccepted), refused);
  } else {
    Gateway().ReportDungeonStart(floor.Dungeon, floor.Floor, floor.IsHard, isSkip, playCount, Covered(onAccepted),
                                 refused);
  }
}

void OutgameController::DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) {
  const DungeonFloor floor{dungeonIndex, floorIndex, isHard, isSpecial};
  ReportFloorStart(floor, false, 1, [=, this] {
    // Noted before leaving for the battle, since OnDungeonResultComplete uses it to choose between
    // the ingredient guide's screens and the map.
    ReOpenData().FromIngredient = uiPopupIngredientGuide->IsOpen();
    RememberDungeon(floor);
    HeroList team = Gateway().User.DungeonSlotInfo.ToCharacterInstanceModelList();
    if (isSpecial) {
      InterSceneManager::Instance()->BuildDungeonSpecialBattle(std::move(team), dungeonIndex, floorIndex);
    } else {
      InterSceneManager::Instance()->BuildDungeonMainBattle(std::move(team), dungeonIndex, floorIndex, isHard);
    }
    Start(LeaveForBattle());
  });
}

void OutgameController::OnDungeonStartFailure(const std::string& reason, bool isHard, bool isSpecial) {
  const std::string key = "message_dungeon_start_fail_" + reason;
  // Only a used-up daily limit leads to more than an alert: the limits are fetched again and the
  // map is redrawn, so that it shows the counts the server holds.
  if (reason != "exceeded_daily_limit") return Alert(key);
  UIManager::Instance()->ShowAlertLocalized(
      key, [=, this] { RefreshDungeon(isHard, isSpecial, [this] { uiPopupDungeonWorldMap->Refresh(); }, {}); });
}

// Sweeps a floor with no battle, in two reports: the start with isSkip set, then the skipped end
// from inside its acceptance. usedSkipTicket goes to both, so they speak of the same number of
// plays.
void OutgameController::DungeonSkip(int selectedDungeonId, int selectedFloorIndex, bool isHard, bool isSpecial,
                                    int usedSkipTicket, Callback<> onSuccess) {
  const DungeonFloor floor{selectedDungeonId, selectedFloorIndex, isHard, isSpecial};
  // LevelWatch is built here, with the lambda, before either report is sent; built inside the body
  // it would see the paid account and find no growth.
  const auto paid = [=, this, watch = LevelWatch()](int exp, int gold, int gem, int big, int normal, int small,
                                                    const DungeonSkipRewardListModel& plays) {
    SocialPlatformManager::Instance()->CompleteAchievement(Achievement::SKIP_DUNGEON, 100);
    ShowDungeonSkipResult({usedSkipTicket, exp, gold, gem, big, normal, small, plays});
    RememberDungeon(floor);
    // For a hard or special floor, onSuccess waits for the new limits and is not called if they
    // fail to come.
    RefreshDungeon(isHard, isSpecial, onSuccess, {});
    if (uiPopupCharacterInfo->IsOpen()) uiPopupCharacterInfo->Refresh();
    // A sweep begun from a gear's ingredient guide has just paid what that gear's sheet below is counting.
    if (uiPopupItemUpgradeInfo->IsOpen()) uiPopupItemUpgradeInfo->Refresh();
    // Last, so that the level-up popup opens after the sweep result and the refreshed sheets.
    if (watch.DidLevelUp()) ShowLevelUpRewardPopup(watch.MaxFeatherIncrease());
  };
  ReportFloorStart(floor, true, usedSkipTicket, [=, this] {
    if (isSpecial) {
      Gateway().ReportDungeonSpecialEndSkipped(floor.Dungeon, floor.Floor, usedSkipTicket, Covered(paid), Failed());
    } else {
      Gateway().ReportDungeonEndSkipped(floor.Dungeon, floor.Floor, usedSkipTicket, isHard,
                                        Gateway().IsUseRewardBoosterTicket(), Covered(paid), Failed());
    }
  });
}

void OutgameController::RefreshScreensBehindFloor() {
  RefreshMainView();
  uiPopupDungeonWorldMap->Refresh();
}

void OutgameController::DungeonEnd(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial, bool isClear,
                                   int star) {
  uiViewOutgameMain->HideMainMenu(true);
  // Both kinds of end report finish here. Each fills in only the rewards that its reply carries,
  // and this adds what they share. The account is noted now, before the report goes out.
  const auto show = [=, this, watch = LevelWatch()](DungeonOutcome outcome) {
    outcome.floor = {dungeonIndex, floorIndex, isHard, isSpecial};
    outcome.isCleard = isClear;
    outcome.star = star;
    outcome.isUserLevelUp = watch.DidLevelUp();
    outcome.maxFeatherIncrease = watch.MaxFeatherIncrease();
    FadeIn();
    ShowDungeonResult(outcome);
    RefreshMainView();
    // The achievement is the first clear, so a lost battle does not earn it.
    if (isClear && !isSpecial)
      SocialPlatformManager::Instance()->CompleteAchievement(Achievement::FIRST_DUNGEON_CLEAR, 100);
    // For other floors the level-up is only passed along in the outcome here, and no popup is
    // opened for it.
    if (isSpecial && outcome.isUserLevelUp) ShowLevelUpRewardPopup(outcome.maxFeatherIncrease);
  };

  if (isSpecial) {
    // A special floor's reply has potions and no experience, so rewardExp and the ingredient
    // fields keep their defaults.
    const auto paid = [show](int gold, int gem, int big, int normal, int small) {
      show({.rewardGold = gold,
            .rewardGem = gem,
            .rewardBigPotion = big,
            .rewardNormalPotion = normal,
            .rewardSmallPotion = small});
    };
    return Gateway().ReportDungeonSpecialEnd(dungeonIndex, floorIndex, isClear, star, Covered(paid), BattleEndFailed());
  }
  const auto paid = [show](int exp, int gold, int gem, const IngredientListModel& ingredients,
                           const MemoryPieceListModel& pieces) {
    show({.rewardExp = exp,
          .rewardGold = gold,
          .rewardGem = gem,
          .rewardIngredients = ingredients,
          .rewardMemoryPieces = pieces});
  };
  Gateway().ReportDungeonEnd(dungeonIndex, floorIndex, isHard, isClear, Gateway().IsUseRewardBoosterTicket(), star,
                             Covered(paid), BattleEndFailed());
}

void OutgameController::ShowDungeonResult(const DungeonOutcome& outcome) {
  std::vector<std::string> characterIds;
  // Empty slots are left out, so a team with two of its slots unfilled passes on two ids fewer and
  // positions are not kept.
  for (const std::string& id : Gateway().User.DungeonSlotInfo.Ids()) {
    if (!id.empty()) characterIds.push_back(id);
  }
  uiPopupDungeonResult->OpenWithValues(outcome, std::move(characterIds));
  uiViewOutgameMain->HideMainMenu(true);
}

void OutgameController::ShowDungeonRewardResult(const DungeonOutcome& outcome) {
  uiPopupDungeonRewardResult->OpenWithValues(outcome);
}

void OutgameController::ShowDungeonSkipResult(const SweepOutcome& outcome) {
  uiPopupDungeonSkipResult->OpenWithValues(outcome);
}

void OutgameController::ShowLevelUpRewardPopup(int chargedFeathersCount) {
  uiPopupLevelUpReward->OpenWithValues(chargedFeathersCount);
}

void OutgameController::AskTutorialReward() {
  // Used on success and on failure alike, so a reward that cannot be given does not hold the
  // player at this step.
  const auto moveOn = [] { Gateway().UpdateTutorialProgress(kStepAfterGuidedFloors); };
  const auto announce = [this, moveOn] {
    RefreshMainView();
    ShowTutorial(kStepAfterGuidedFloors - 1);
    moveOn();
  };
  Gateway().OneTimeReward("tutorial_gem", Covered(announce), Failed("", moveOn));
}

void OutgameController::OnDungeonResultComplete(Callback<> then) {
  uiViewOutgameMain->ShowMainMenu();
  // Below step 5 the tutorial decides what comes next and the saved place is not used. At step 5
  // and later the screens are rebuilt below.
  if (Gateway().TutorialProgress < kStepAfterGuidedFloors) {
    TutorialManager::Instance()->CheckTutorialForEndBattle();
    return then();
  }

  // A copy, because the calls below write to ReOpenData() again: ShowDungeonInfo would work out
  // IsChallenging anew from the stars after the battle, and the map's callback may run much later.
  const ReOpenModel reopen = ReOpenData();
  const auto finish = [=, this] {
    OnLogicAfterBattleComplete();
    then();
  };
  if (reopen.FromIngredient) {
    // Opened from the bottom up, in the order the player went through them: heroes, hero, gear,
    // ingredient guide, floor. Another order would leave the wrong screen on top.
    ShowCharacterListPopup();
    ShowCharacterInfoPopup(reopen.CheckingCharacterId, true);
    ShowItemUpgradeInfoPopup(reopen.CheckingCharacterId, reopen.CheckingItemId, reopen.CheckingItemSlotType,
                             reopen.CheckingItemNextLevel);
    ShowIngredientGuidePopup(reopen.CheckingIngredientId);
    ShowDungeonInfo(reopen.DungeonIndex, reopen.FloorIndex, reopen.IsHard, false);
    uiViewOutgameMain->HideMainMenu(false);
    return finish();
  }

  // A hard or special map waits for its limits, and would cover whatever had opened before it.
  ShowDungeonWorldMapPopup(reopen.DungeonIndex, reopen.IsHard, reopen.IsSpecial, [=, this] {
    // Runs after the map has opened or failed, so the floor info lands above the map and not
    // beneath it.
    if (!reopen.IsChallenging) ShowDungeonInfo(reopen.DungeonIndex, reopen.FloorIndex, reopen.IsHard, reopen.IsSpecial);
    // Without its limits the map stays shut, and nothing would lead on from a lobby whose menu is hidden.
    if (!uiPopupDungeonWorldMap->IsOpen()) Start(ShowMainMenuWhenBare());
    finish();
  });
  // Also while the limits are on their way, and when they do not come.
  uiViewOutgameMain->HideMainMenu(false);
}

Routine OutgameController::ShowMainMenuWhenBare() {
  // Waits at least one frame before the first look, then goes on until no popup is left, so the
  // menu does not appear under an open one.
  do {
    co_await NextFrame();
  } while (TopPopup());
  uiViewOutgameMain->ShowMainMenu();
}

}  // namespace lk
