// The battle's start and the player's controls.

#include "battle/combat/ingame_controller.h"

#include "backend/server_network_manager.h"
#include "base/files.h"
#include "base/format.h"
#include "battle/combat/character_action.h"
#include "battle/effects/bgm_controller.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "battle/hud/ui_view_loading_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "battle/setup/battle_preferences.h"
#include "battle/setup/inter_scene_manager.h"
#include "battle/setup/spawn_controller.h"
#include "core/managers/performance_manager.h"
#include "core/ui/dialogue_view.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup.h"
#include "core/ui/ui_popup_toast.h"
#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "engine/scene/bind.h"
#include "engine/ui/input.h"
#include "platform/services.h"

namespace lk {
namespace {

constexpr float kTimeScales[] = {1, 1.5f, 2};

// Nothing for the kinds that no daily quest counts.
const char* QuestOf(const BattleModel& battle) {
  if (battle.IsMineBattle || battle.IsTowerBattle || battle.IsChampionArena) return nullptr;
  if (battle.IsGuildRaid) return "quest_007";
  if (battle.IsGuildArena) return "quest_006";
  if (battle.IsArena) return "quest_005";
  if (battle.IsSpecial && battle.DungeonIndex == 1) return "quest_003";
  if (battle.IsSpecial && battle.DungeonIndex == 2) return "quest_004";
  return battle.IsHard ? "quest_002" : "quest_001";
}

}  // namespace

BIND(IngameController, allyPosition, enemyPosition, forwardPosition, forwardPositionForGuildArena, uiViewFloatingHUD,
     uiViewFixedHUD, uiViewPopupHUD, uiViewLoadingHUD, uIPopupDialogue, uIPopupToast, audioSource);

IngameController::IngameController() = default;
IngameController::~IngameController() = default;

UIViewFloatingHUD& IngameController::FloatingHUD() const { return *uiViewFloatingHUD; }
UIViewFixedHUD& IngameController::FixedHUD() const { return *uiViewFixedHUD; }

BattleModel& IngameController::Battle() const {
  return test_battle_ ? *test_battle_ : InterSceneManager::Instance()->BattleData;
}

const BattleModel& IngameController::HandedOver() { return InterSceneManager::Instance()->BattleData; }

void IngameController::LoadData() {
  if (HandedOver().FloorIndex != 0) return;
  test_battle_ = std::make_unique<BattleModel>();
  test_battle_->FromJson(ReadResource("Dummy Data/dummy_data.json").value()).BuildEnemyLists();
}

void IngameController::OnStart() {
  AdjustBattleSpeed(GetBattleSpeed(), true);
  isAutoOn = HandedOver().IsOpponentTeamKind() || Preferences::GetInt(kAutoSkillKey) == 1;
  RandomForTarget = RandomForShuffle = RandomForMissCritical =
      Random(HandedOver().FloorIndex + HandedOver().DungeonIndex);
  PerformanceManager::Instance()->AdjustDPIAndFramerate();
  ShowLoadingPage();
  InitBattle();
  UpdateQuest();
}

void IngameController::InitBattle() {
  LoadData();
  const BattleModel& battle = Battle();
  allyCharacterIdentityList =
      SpawnController::Instance()->SpawnCharacters(battle.CharacterList.at(HandedOver().BattleNumber - 1), true);
  uiViewFixedHUD->Init(allyCharacterIdentityList, battle.ConvertedDungeonId(), battle.FloorIndex);
  AddAllyFloatingHUDItems();
  BGMController::Instance()->PlayBGM(battle.ConvertedDungeonId());
  battle_logic_ = Start(BattleLogicCoroutine());
  if (check_tutorial) check_tutorial();
}

void IngameController::UpdateQuest() const {
  const char* quest = QuestOf(Battle());
  // Sent also while the gateway is logged out, as after a long pause. Only a battle played without any backend, as the
  // simulations are, has nobody to tell.
  if (quest && Services::Exist()) Gateway().UpdateDailyQuestProgress(quest, 1, {}, {});
}

void IngameController::AddAllyFloatingHUDItems() {
  for (const auto& ally : allyCharacterIdentityList) {
    uiViewFloatingHUD->AddAllyHPBar(*ally);
    uiViewFloatingHUD->AddAllySPBar(*ally);
  }
}

void IngameController::AddEnemyFloatingHUDItems() {
  uiViewFloatingHUD->ClearEnemyHPBars();
  uiViewFloatingHUD->ClearEnemySPBars();
  for (const auto& enemy : enemyCharacterIdentityList) {
    uiViewFloatingHUD->AddEnemyHPBar(*enemy);
    uiViewFloatingHUD->AddEnemySPBar(*enemy);
  }
}

void IngameController::ShowTutorial(int tutorialIndex) {
  dynamic_cast<DialogueView&>(*uIPopupDialogue).ShowDialogue(Format("tutorial_{0:D2}", tutorialIndex));
}

void IngameController::ShowToast(const std::string& text, bool isImportant) {
  uIPopupToast->ShowToast(text, isImportant);
}

void IngameController::ShowLoadingPage() { uiViewLoadingHUD->ShowLoadingPageImmediate(); }

void IngameController::HideLoadingPage() {
  After(1, [this] {
    // Once the way out has begun, its cover stays: a wave's late reveal would otherwise stop it.
    if (!isQuiting) uiViewLoadingHUD->HideLoadingPage();
  });
}

void IngameController::Update() {
  uiViewFloatingHUD->Refresh();
  if (timeCountdownCoroutine.IsRunning() && Input::Current().WasPressed(Key::Back)) GoBack();
}

int IngameController::GetBattleSpeed() {
  if (!std::exchange(isBattleSpeedInit, true)) battleSpeed = Preferences::GetInt(kSpeedKey);
  return battleSpeed;
}

void IngameController::AdjustBattleSpeed(int value, bool skipSaveValue) {
  if (!skipSaveValue) {
    Preferences::SetInt(kSpeedKey, value);
    battleSpeed = value;
  }
  if (value >= 0 && value < std::ssize(kTimeScales)) Time().scale = kTimeScales[value];
}

void IngameController::OnSkillSelect(CharacterIdentity& targetIdentity, int slotIndex) {
  CharacterAction& action = *targetIdentity.characterAction;
  if (!action.CanAfford(slotIndex)) return;
  // A press replaces the choice, and the replaced skill gives its points back: a change of mind is not paid twice.
  if (action.HasPaidChoice()) action.RefundSkillPoint(action.CurrentTargetSkillIndex);
  CommitSkill(targetIdentity, slotIndex);
}

void IngameController::OnSkillUse(CharacterIdentity& characterIdentity, int slotIndex) {
  uiViewFixedHUD->ShowSkillInfo(characterIdentity, slotIndex);
}

void IngameController::GoBack() {
  // Once the battle has ended there is nothing to give up: the question would only stop the result page's clock.
  if (uiViewLoadingHUD->IsLoadingShowing() || CloseTopPopup() || IsBattleEnded) return;

  Time().scale = 0;
  const auto giveUp = [this] {
    EndBattle(false, 0, 0, false);
    OnQuit(true);
  };
  const auto resume = [this] {
    Time().scale = 1;  // A stored speed that we do not know must not leave the battle standing still.
    AdjustBattleSpeed(battleSpeed, true);
  };
  UIManager::Instance()->ShowAlertLocalized("message_give_up", Guard(giveUp), Guard(resume), false, false);
}

}  // namespace lk
