/*
 * Ticks a private world until the battle controller reports the end, then returns the result that
 * lies in the hand-off. The battle must be in the hand-off before Start loads the scene. Tick
 * calls on_frame after the world has moved on.
 */
#include "battle/setup/battle_simulation.h"

#include "battle/combat/ingame_controller.h"
#include "battle/setup/battle_preferences.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/manager_loader.h"
#include "core/managers/scene_change_manager.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

// Three waves at their limit take less.
constexpr double kLongestBattleSeconds = 400;
// Long enough for the skills in flight at the end to land and score.
constexpr float kSettleSeconds = 3;

}  // namespace

BattleSimulation::BattleSimulation() {
  Preferences::Open("");
  Preferences::SetInt(kAutoSkillKey, 1);
  world_.scene().Create<ManagerLoader>();
  BalanceInfoManager::Instance()->LoadDummy();
}

IngameController& BattleSimulation::Controller() const { return *Ref<IngameController>(IngameController::Instance()); }

void BattleSimulation::Start() {
  SceneChangeManager::Instance()->LoadInGame(true, false);
  // Passes no time and bypasses on_frame, which first hears of the full frame below.
  world_.Tick(0);
  HandOff().BattleResult.validCompletion = false;
  Tick();
}

void BattleSimulation::Tick() {
  world_.Tick(frame_seconds);
  if (on_frame) on_frame();
}

void BattleSimulation::Run(float seconds) {
  for (long frames = std::lround(seconds / frame_seconds); frames > 0; --frames) Tick();
}

void BattleSimulation::PlayToEnd() {
  Start();
  // The limit is set anew for each battle, so a long series does not use up one allowance.
  for (const double limit = Time().real + kLongestBattleSeconds; !Controller().IsBattleEnded; Tick()) {
    if (Time().real > limit) throw std::runtime_error("BattleSimulation: the battle does not end");
  }
}

BattleResultModel BattleSimulation::Play() {
  BattleModel& battle = HandOff().BattleData;
  for (PlayToEnd(); battle.IsChampionArena && !HandOff().BattleResult.fullCompletion; PlayToEnd()) {
    // Written through the reference into the hand-off itself, so the next Start finds the raised
    // number.
    ++battle.BattleNumber;
  }
  // Must come before the result is copied, or late damage to the prop would be missing.
  if (battle.IsGuildKind()) Run(kSettleSeconds);
  return HandOff().BattleResult;
}

BattleResultModel BattleSimulation::Play(BattleModel battle) {
  HandOff().BattleData = std::move(battle);
  return Play();
}

}  // namespace lk
