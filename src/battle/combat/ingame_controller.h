#pragma once

#include <memory>

#include "base/random.h"
#include "battle/combat/prop.h"
#include "core/ui/popup_stack.h"
#include "engine/scene/world.h"

namespace lk {

class AudioSource;
class UIPopup;
class UIPopupToast;
class UIViewFixedHUD;
class UIViewFloatingHUD;
class UIViewLoadingHUD;
class UIViewPopupHUD;
struct BattleModel;

// Runs the battle scene: its start, the waves, who does what to whom, the player's controls and the way out.
// Its popup stack keeps one entry for each popup, so one close takes a popup off however often it was pushed.
class IngameController : public Behaviour, public PopupStack {
  OBJECT(IngameController, Behaviour);

  IngameController();
  ~IngameController() override;

  static IngameController* Instance() { return Single<IngameController>(); }
  // The tutorial's turn, once the battle has started. A higher layer provides it.
  static inline Action check_tutorial;

  // The set-up being played: the lobby's, or the test battle when the scene was opened without one. It gives the
  // teams, the waves, the floor and the dungeon.
  BattleModel& Battle() const;
  // The lobby's record itself, which gives the kind of battle, the team's number, the seeds and the bonuses. Without a
  // hand-off it is the empty record, so that the test battle plays as a plain dungeon whatever its own file says.
  static const BattleModel& HandedOver();

  const FighterList& AllyCharacterIdentity() const { return allyCharacterIdentityList; }
  const FighterList& EnemyCharacterIdentity() const { return enemyCharacterIdentityList; }
  const FighterList& Side(bool ally) const { return ally ? allyCharacterIdentityList : enemyCharacterIdentityList; }
  const PropList& AllyPropList() const { return allyPropList; }
  const PropList& EnemyPropList() const { return enemyPropList; }
  // The team parents, which carry the formation points.
  Node& AllyPosition() const { return *allyPosition; }
  Node& EnemyPosition() const { return *enemyPosition; }
  UIViewFloatingHUD& FloatingHUD() const;
  UIViewFixedHUD& FixedHUD() const;
  int LeftTime() const { return leftTime; }
  int CurrentWave() const { return currentWave; }

  void ShowTutorial(int tutorialIndex);
  void ShowToast(const std::string& text, bool isImportant);
  void ShowLoadingPage();
  void HideLoadingPage();

  bool CheckClearWave() const;
  bool CheckLoseWave() const;
  // Only the first call counts, so a give-up pressed after the end cannot turn a win into a loss. Without a result
  // page it is a give-up, which also stops the fight.
  void EndBattle(bool didWin, int survivedHeroes, int64_t propDamage, bool showResult);
  // A hit that was in flight when the battle was won or lost still scores; after a give-up nothing does.
  void OnPropDamaged(const Prop& prop);
  void OnQuit(bool isForceQuit);
  // From a quit until the scene it leaves for has been asked for.
  bool IsQuiting() const { return isQuiting; }

  // Sets the receiver of the fighter's next use; false when there is none.
  bool ChooseSkillTarget(CharacterIdentity& actingCharacter, int skillIndex);
  void ChooseEnemySkill();
  void ChooseAutoSkill();

  // The player's controls.
  int GetBattleSpeed();
  void AdjustBattleSpeed(int value, bool skipSaveValue);
  void OnAutoSkill(bool isOn) { isAutoOn = isOn; }
  void OnSkillSelect(CharacterIdentity& targetIdentity, int slotIndex);
  void OnSkillUse(CharacterIdentity& characterIdentity, int slotIndex);
  // Closes the popup on top, or else asks whether to give up.
  void GoBack();

  Random RandomForTarget, RandomForShuffle, RandomForMissCritical;
  bool isAutoOn = false;
  bool IsBattleEnded = false;

 protected:
  void OnStart() override;

 private:
  void Update() override;

  // The start.
  void LoadData();
  void InitBattle();
  void UpdateQuest() const;
  void AddAllyFloatingHUDItems();
  void AddEnemyFloatingHUDItems();

  // The waves.
  Routine BattleLogicCoroutine();
  Routine TimeCountdownCoroutine();
  Routine StageWave();
  Routine MarchToNextWave();
  Routine FinishBattle(bool didWin);
  void AnnounceWave();
  void SpawnEnemies();
  void HealAllies();
  void FightStep();
  void StartChosenSkill(CharacterIdentity& fighter);
  void BasicAttack();

  // The team parents.
  float EnemyForwardPosition(size_t fallen) const;
  void CheckMoveForward();
  void TeamMoveToInitPosition();
  void TeamMoveToFirstBattlePosition();
  void TeamMoveToNextWavePosition();
  void TeamChangeFormationToBattle();
  void TeamChangeFormationToMarch();

  // Choosing skills.
  CharacterIdentity* ChooseFoe(const CharacterAction& action, int slot, const FighterList& foes, bool reachesProp);
  bool WantsSkill(const CharacterIdentity& user, int slot);
  // Replaces the fighter's choice and pays for it; false, and no choice, when the skill has no receiver.
  bool CommitSkill(CharacterIdentity& user, int slot);
  void ChooseSkills(const FighterList& side, bool onlyOne);

  // The end.
  Routine ShowResultPage(bool didWin);
  Routine QuitCoroutine(bool isForceQuit);

  Ref<Node> allyPosition, enemyPosition;
  // How far a team has advanced. The index counts the gaps in the opposing front.
  std::vector<float> forwardPosition, forwardPositionForGuildArena;
  Ref<UIViewFloatingHUD> uiViewFloatingHUD;
  Ref<UIViewFixedHUD> uiViewFixedHUD;
  Ref<UIViewPopupHUD> uiViewPopupHUD;
  Ref<UIViewLoadingHUD> uiViewLoadingHUD;
  // A DialogueView, which the screens provide.
  Ref<UIPopup> uIPopupDialogue;
  Ref<UIPopupToast> uIPopupToast;
  Ref<AudioSource> audioSource;

  std::unique_ptr<BattleModel> test_battle_;
  FighterList allyCharacterIdentityList, enemyCharacterIdentityList;
  FighterList fighters_;  // The allies, then the enemies.
  PropList allyPropList, enemyPropList;

  RoutineHandle battle_logic_, timeCountdownCoroutine;
  int leftTime = 90;
  int currentWave = 1;
  size_t previousAllyParentPosition = 0, previousEnemyParentPosition = 0;
  float basicAttackSkillPassed = 0;
  int battleSpeed = 0;
  bool isBattleSpeedInit = false;
  bool isQuiting = false;
  bool gave_up_ = false;
};

namespace ListExtensions {
// A shuffled copy, drawn from the battle's own source.
FighterList IngameShuffle(const FighterList& list);
}  // namespace ListExtensions

}  // namespace lk
