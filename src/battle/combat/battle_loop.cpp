// The waves of a battle, from staging the first to leaving the scene.

#include "backend/server_network_manager.h"
#include "base/format.h"
#include "battle/combat/character_action.h"
#include "battle/combat/ingame_controller.h"
#include "battle/effects/bgm_controller.h"
#include "battle/effects/camera_controller.h"
#include "battle/effects/effect_controller.h"
#include "battle/effects/skill_effect.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/hud/ui_view_loading_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "battle/setup/inter_scene_manager.h"
#include "battle/setup/spawn_controller.h"
#include "battle/views/character_animation.h"
#include "core/balance/battle_ceiling.h"
#include "core/managers/option_manager.h"
#include "core/managers/scene_change_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"

namespace lk {
namespace {

// The map's variation, by floor and wave.
constexpr int mapBackgroundSequence[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 2, 1}, {3, 1, 2}};
// Distances from the middle along x: both sides are staged at the first, the enemies on the
// positive side, and the allies leave past the second.
constexpr float kStagingX = 10, kExitX = 18;
constexpr int64_t kKnockOut = 999999;

// Counts only the unbroken run of fallen at the head of the list: fallen, alive, fallen gives 1.
// When nobody lives it gives the size of the list, which is what AllFallen tests, so an empty list
// counts as all fallen.
template <class T>
size_t FallenInFront(const std::vector<Ref<T>>& list) {
  return std::ranges::find_if(list, [](const Ref<T>& member) { return member->IsAlive(); }) - list.begin();
}

template <class T>
bool AllFallen(const std::vector<Ref<T>>& list) {
  return FallenInFront(list) == list.size();
}

void SetFormation(const FighterList& fighters, FormationType formation) {
  for (const auto& fighter : fighters) {
    if (fighter->IsAlive()) fighter->characterAnimation->Formation = formation;
  }
}

int TimeLimit(const BattleModel& battle) {
  const ServerNetworkManager& gateway = Gateway();
  if (battle.IsGuildRaid) {
    return RaidBattleSeconds(gateway.Guild.GuildRaidData.BossTier, gateway.Setting.GuildRaidTimeDecrement);
  }
  if (battle.IsGuildArena) return kGuildArenaBattleSeconds;
  return battle.IsTowerBattle ? kTowerBattleSeconds : kBattleSeconds;
}

void LoadMap(const BattleModel& battle, int wave) {
  std::string map = battle.ConvertedDungeonId();
  map[0] = static_cast<char>(std::toupper(map[0]));
  // Floors repeat every six: floor 8 gives row (8 - 1) % 6 = 1, which is {1, 3, 2}, and its wave 2
  // gives variation 3. Outside the tower the floor must be at least 1 and the wave from 1 to 3, or
  // the index leaves the table.
  const int variation =
      IngameController::HandedOver().IsTowerBattle ? 1 : mapBackgroundSequence[(battle.FloorIndex - 1) % 6][wave - 1];
  SceneChangeManager::Instance()->LoadMap(map, variation);
}

}  // namespace

Routine IngameController::BattleLogicCoroutine() {
  for (;; ++currentWave) {
    co_await StageWave();
    // The sides are moved up before each check, so the last fall of a wave shifts them too. The
    // checks come between fixed steps, never in the middle of one.
    for (CheckMoveForward(); !CheckClearWave() && !CheckLoseWave(); CheckMoveForward()) {
      FightStep();
      co_await FixedStep();
    }

    // A choice left over would point at enemies that SpawnEnemies is about to destroy.
    for (const auto& ally : allyCharacterIdentityList) ally->characterAction->DropChoice();
    TeamChangeFormationToMarch();
    // Asked again because the loop does not say which check ended it. If the last ally and the
    // last enemy fall in the same step, the wave counts as cleared.
    const bool cleared = CheckClearWave();
    // A champion arena battle is a single wave; its next battle comes through QuitCoroutine, which
    // loads the scene anew.
    if (!cleared || HandedOver().IsChampionArena || currentWave >= std::ssize(Battle().EnemyList)) {
      co_await FinishBattle(cleared);
      co_return;
    }
    co_await MarchToNextWave();
  }
}

Routine IngameController::StageWave() {
  LoadMap(Battle(), currentWave);
  AnnounceWave();
  SpawnEnemies();
  AddEnemyFloatingHUDItems();
  // Every wave gets the full limit again. The clock starts before the staging, so the two seconds
  // of waits below are taken from it.
  leftTime = TimeLimit(HandedOver());
  timeCountdownCoroutine = Start(TimeCountdownCoroutine());
  HideLoadingPage();
  TeamMoveToInitPosition();
  CameraController::Instance()->DollyInAlly();
  co_await Seconds(0.5f);

  TeamMoveToFirstBattlePosition();
  TeamChangeFormationToBattle();
  co_await Seconds(0.5f);

  CameraController::Instance()->DollyOut();
  co_await Seconds(1);

  uiViewFixedHUD->HideAnnounce();
  basicAttackSkillPassed = 0;
  // Both sides now stand at entry 0 of their tables, and the counts must say so. Allies lost in an
  // earlier wave then differ from 0, and the first CheckMoveForward brings the enemies closer at
  // once.
  previousEnemyParentPosition = previousAllyParentPosition = 0;
}

void IngameController::AnnounceWave() {
  const BattleModel& battle = HandedOver();
  if (battle.IsChampionArena) {
    uiViewFixedHUD->ShowAnnounce(Format("Battle {0}", battle.BattleNumber));
  } else {
    uiViewFixedHUD->ShowAnnounce(battle.IsDungeon() ? Format("WAVE {0}", currentWave) : "READY!");
  }
  uiViewFixedHUD->RefreshWave(battle.IsDungeon() ? currentWave : UIViewFixedHUD::kNoWaves);
}

void IngameController::SpawnEnemies() {
  // The list is emptied before the nodes go, so it never holds a destroyed enemy. In a guild raid
  // it stays empty, as the boss is a prop.
  for (const auto& enemy : std::exchange(enemyCharacterIdentityList, {})) enemy->node().Destroy();

  const BattleModel& battle = Battle();
  const BattleModel& kind = HandedOver();
  SpawnController& spawner = *SpawnController::Instance();
  if (kind.IsGuildRaid) {
    enemyPropList = spawner.SpawnProps(PropType::BOSS, battle.BossId, battle.BossMaxHP, battle.BossHP);
  } else {
    if (kind.IsGuildArena) enemyPropList = spawner.SpawnProps(PropType::CRYSTAL, battle.enemyGuildPropPower, false);
    // Both numbers start at 1, hence the - 1 below: the third champion battle fights
    // EnemyList.at(2).
    const int team = kind.IsChampionArena ? kind.BattleNumber : currentWave;
    enemyCharacterIdentityList = spawner.SpawnCharacters(battle.EnemyList.at(team - 1), false);
  }
  // Rebuilt for every wave, allies first. FightStep walks this order, so an ally's waiting skill
  // starts before an enemy's in the same step.
  fighters_ = allyCharacterIdentityList;
  fighters_.insert(fighters_.end(), enemyCharacterIdentityList.begin(), enemyCharacterIdentityList.end());
}

Routine IngameController::TimeCountdownCoroutine() {
  // Has no end of its own and stays at 0 once the time is up. MarchToNextWave or EndBattle must
  // stop it, or it would go on counting beside the next wave's clock.
  for (;; leftTime = std::max(leftTime - 1, 0)) {
    uiViewFixedHUD->RefreshLeftTime(leftTime);
    co_await Seconds(1);
  }
}

// Choices already waiting are started first, then the points change, and only after that do the
// choosers at the end run.
void IngameController::FightStep() {
  for (const auto& fighter : fighters_) {
    if (fighter->IsAlive() && !fighter->IsStun() && !fighter->IsCharm()) StartChosenSkill(*fighter);
  }
  for (const auto& fighter : fighters_) {
    CharacterAction& action = *fighter->characterAction;
    // Charm is not tested here, so a charmed fighter starts no skill but still gathers points.
    fighter->IsAlive() && !fighter->IsStun() ? action.IncremenetSkillPoint() : action.ResetSkillPoint();
  }
  ChooseEnemySkill();
  if (isAutoOn) ChooseAutoSkill();
  BasicAttack();
}

// A choice waits while it would run into another melee exchange.
void IngameController::StartChosenSkill(CharacterIdentity& fighter) {
  CharacterAction& action = *fighter.characterAction;
  if (!action.HasChoice() || action.IsUsingSkill) return;
  const int slot = action.CurrentTargetSkillIndex;
  const bool melee = action.GetSkillUseMelee(slot);
  // A fighter that is itself under attack does not leave its place for a melee skill; a ranged one
  // may start.
  if (melee && action.IsDefending()) return;

  Prop* prop = action.CurrentTargetProp;
  const CharacterAction* target = action.CurrentTargetAction;
  // A ranged skill goes ahead even while others strike this prop, since only two melee attacks
  // exclude each other.
  if (prop && !(melee && prop->IsDefendingMelee())) {
    action.UseSkill(*prop, slot);
  } else if (target && !target->IsUsingSkillMelee && !(melee && target->IsDefendingMelee())) {
    action.UseSkill(*action.CurrentTargerIdentity, slot);
  } else if (!prop && !target) {
    action.UseSkill(slot, action.GetSkillTargetSameTeam(slot));
  } else {
    // Returns without dropping the choice, so it is tried again in the next step.
    return;
  }
  if (slot != 0) OnSkillUse(fighter, slot);
  // Must come after UseSkill, whose BeginUse still reads IsTryingToBasicAttack, which this clears.
  action.DropChoice();
}

bool IngameController::CheckClearWave() const {
  // A raid has no enemy characters, so the test below would call it cleared from the start.
  if (HandedOver().IsGuildRaid) return AllFallen(enemyPropList);
  // With its guards down, the crystal is there to be hit until the time is up.
  return AllFallen(enemyCharacterIdentityList) && (!HandedOver().IsGuildArena || leftTime <= 0);
}

bool IngameController::CheckLoseWave() const {
  if (AllFallen(allyCharacterIdentityList)) return true;
  // Time running out loses the wave, except in a guild battle whose goal is met. In the guild
  // arena with all guards down, CheckClearWave turns true just as the clock reaches 0, so that is
  // a win.
  return leftTime <= 0 && !(HandedOver().IsGuildKind() && CheckClearWave());
}

Routine IngameController::MarchToNextWave() {
  co_await Seconds(1);
  HealAllies();
  co_await Seconds(0.5f);

  TeamMoveToNextWavePosition();
  // StageWave starts a new clock in this same handle, so the old one has to end first.
  timeCountdownCoroutine.Stop();
  co_await Seconds(0.5f);

  CameraController::Instance()->DollyInEnemy();
  co_await Seconds(0.5f);

  // Covers the change of map and enemies; StageWave hides the page again once they are in place.
  uiViewLoadingHUD->ShowLoadingPage();
  co_await Seconds(1);
}

void IngameController::HealAllies() {
  const SkillEffect* effect = SkillEffect::Load("Effects/BuffHeal");
  for (const auto& ally : allyCharacterIdentityList) {
    // The fallen are not revived between waves.
    if (!ally->IsAlive()) continue;
    ally->ReceiveHeal(ally->HPRE);
    EffectController::Instance()->ShowEffect(*ally, effect, true);
    if (effect) audioSource->PlayClip(effect->AttackSound);
    ally->ShowNumber(ally->HPRE, true, false);
  }
}

Routine IngameController::FinishBattle(bool didWin) {
  // Survivors are reported only for a win; a loss hands on 0 whoever still stands.
  const auto survivors = std::ranges::count_if(allyCharacterIdentityList, &CharacterIdentity::IsAlive);
  EndBattle(didWin, didWin ? static_cast<int>(survivors) : 0, enemyPropList.empty() ? 0 : enemyPropList[0]->Damage,
            true);
  for (const auto& winner : Side(didWin)) winner->IsClearing = true;
  // What follows is only for a lost raid, where the boss strikes down whoever is left.
  if (didWin || !HandedOver().IsGuildRaid) co_return;

  co_await Seconds(0.5f);  // For the boss's final attack.
  for (const auto& ally : allyCharacterIdentityList) ally->ReceiveReflectAttack(kKnockOut);
}

float IngameController::EnemyForwardPosition(size_t fallen) const {
  // The enemies mirror the allies, hence the minus. The index runs from 0 to the size of the
  // party, so a table needs one entry more than the party has members; at() throws beyond that.
  return -(HandedOver().IsGuildArena ? forwardPositionForGuildArena : forwardPosition).at(fallen);
}

void IngameController::CheckMoveForward() {
  const size_t enemies = FallenInFront(enemyCharacterIdentityList), allies = FallenInFront(allyCharacterIdentityList);
  // The names cross over: this member holds how many enemies have fallen in front, as that is what
  // moves the allies forward. The position is set only when the count changes.
  if (std::exchange(previousAllyParentPosition, enemies) != enemies) {
    allyPosition->position = {forwardPosition.at(enemies)};
  }
  if (std::exchange(previousEnemyParentPosition, allies) != allies) {
    enemyPosition->position = {EnemyForwardPosition(allies)};
  }
}

void IngameController::TeamMoveToInitPosition() {
  allyPosition->position = {-kStagingX};
  enemyPosition->position = {kStagingX};
  for (const auto& fighter : fighters_) {
    // Read after both sides were moved above, so that a march position that hangs on its side is
    // already at the staging place.
    if (fighter->IsAlive())
      fighter->node().SetWorldPosition(fighter->characterAnimation->MarchPosition->WorldPosition());
  }
}

void IngameController::TeamMoveToFirstBattlePosition() {
  allyPosition->position = {forwardPosition.at(0)};
  enemyPosition->position = {EnemyForwardPosition(0)};
}

void IngameController::TeamMoveToNextWavePosition() { allyPosition->position = {kExitX}; }

void IngameController::TeamChangeFormationToBattle() { SetFormation(fighters_, FormationType::BATTLE); }

void IngameController::TeamChangeFormationToMarch() { SetFormation(fighters_, FormationType::MARCH); }

void IngameController::EndBattle(bool didWin, int survivedHeroes, int64_t propDamage, bool showResult) {
  // Only the first end counts. Giving up while the result is being shown, or the other way round,
  // cannot overwrite it.
  if (std::exchange(IsBattleEnded, true)) return;
  timeCountdownCoroutine.Stop();

  BattleResultModel& result = InterSceneManager::Instance()->BattleResult;
  if (Battle().IsChampionArena) {
    // A series adds to what its earlier battles recorded, whereas any other battle replaces the
    // whole result.
    result.RecordSeriesBattle(Battle().BattleNumber, didWin);
  } else {
    result = {.didWin = didWin, .survivedHeros = survivedHeroes, .propDamage = propDamage};
  }
  // Has to follow the assignment above, which sets every field it does not name back to its
  // default.
  result.validCompletion = true;

  if (!showResult) {
    gave_up_ = true;
    // Ends the loop where it waits, so neither FinishBattle nor the result page follows. The flag
    // above also keeps hits that land later out of the result.
    battle_logic_.Stop();
    return;
  }
  Start(ShowResultPage(didWin));
  if (Options().IsVibrationOn()) Device::Current().Vibrate();
}

void IngameController::OnPropDamaged(const Prop& prop) {
  // Skills already under way can still land after the end, and their damage belongs in the result.
  // Until then nothing is written, as FinishBattle reads the damage itself.
  if (IsBattleEnded && !gave_up_) InterSceneManager::Instance()->BattleResult.propDamage = prop.Damage;
}

Routine IngameController::ShowResultPage(bool didWin) {
  co_await Seconds(1);
  const BattleResultModel& result = InterSceneManager::Instance()->BattleResult;
  if (Battle().IsChampionArena && !result.fullCompletion) {
    // Whatever was not won was lost: after battle 2 with one win the page gets 1 and 1.
    uiViewPopupHUD->ShowResultPage(result.SeriesWins(), Battle().BattleNumber - result.SeriesWins());
  } else {
    uiViewPopupHUD->ShowResultPage(didWin);
  }
  BGMController::Instance()->PlayResultBGM(didWin);
}

void IngameController::OnQuit(bool isForceQuit) {
  // Further requests during the second of waiting are ignored, so the scene is left once and the
  // battle number rises once.
  if (!std::exchange(isQuiting, true)) Start(QuitCoroutine(isForceQuit));
}

Routine IngameController::QuitCoroutine(bool isForceQuit) {
  Time().scale = 1;
  uiViewLoadingHUD->ShowLoadingPage();
  co_await Seconds(1);

  if (!isForceQuit && Battle().IsChampionArena && !InterSceneManager::Instance()->BattleResult.fullCompletion) {
    // The number outlives the scene, and SpawnEnemies picks the next team by it. A forced quit
    // skips this and leaves the series.
    ++Battle().BattleNumber;
    SceneChangeManager::Instance()->LoadInGame(true, false);
  } else {
    SceneChangeManager::Instance()->LoadOutGame(false, false);
  }
  isQuiting = false;
}

}  // namespace lk
