/*
 * Gives each battle test a simulated battle to build, start and step. HandOff() takes the set-up,
 * sim.Start() or StartStill() brings up the scene, and Battle() with the accessors built on it
 * then reaches into the running fight. Teach() and Apply() put a made-up skill on a fighter, and
 * Steps() and RunUntil() move time on.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "battle/combat/character_action.h"
#include "battle/combat/ingame_controller.h"
#include "battle/setup/battle_simulation.h"
#include "battle/teams.h"

namespace lk {

// A battle scene without a window. Any logged error fails the test.
class BattleTest : public testing::Test {
 protected:
  BattleTest() {
    SetLogListener([](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) ADD_FAILURE() << line;
    });
  }
  // The listener is set for the whole process, so it must not outlast the test.
  ~BattleTest() override { SetLogListener(nullptr); }

  InterSceneManager& HandOff() { return sim.HandOff(); }
  BattleResultModel& Result() { return HandOff().BattleResult; }
  IngameController& Battle() { return sim.Controller(); }
  CharacterIdentity& Ally(int slot = 0) { return *Battle().AllyCharacterIdentity().at(slot); }
  CharacterIdentity& Enemy(int slot = 0) { return *Battle().EnemyCharacterIdentity().at(slot); }
  Prop& EnemyProp() { return *Battle().EnemyPropList().at(0); }
  static CharacterAction& ActionOf(CharacterIdentity& fighter) { return *fighter.characterAction; }

  void BuildArena() { HandOff().BuildArenaBattle(Starters(20), Starters(20), 0, {}); }

  // Starts the battle that was built with nobody choosing anything, one fixed step to a frame, and plain stats:
  // physical, 10000 HP, 1000 attack and nothing else.
  void StartStill() {
    sim.frame_seconds = kFixedStep;
    sim.Start();
    // Ending the battle at once is what stops the choosing; skills that a test starts itself still
    // run their course.
    Battle().EndBattle(false, 0, 0, false);
    for (bool ally : {true, false}) {
      for (CharacterIdentity* fighter : Battle().Side(ally)) {
        fighter->MaxHP = fighter->HP = 10000;
        fighter->PATK = fighter->MATK = 1000;
        fighter->PDEF = fighter->MDEF = fighter->SPRE = fighter->CRI = fighter->FLEE = fighter->HIT = 0;
        fighter->IsPATKCharacter = true;
      }
    }
    sim.Tick();
  }
  void StartStillArena() {
    BuildArena();
    StartStill();
  }

  // Replaces the fighter's first active skill, and makes the second too dear to be chosen.
  CharacterAction& Teach(CharacterIdentity& fighter, SkillInfoModel skill) {
    CharacterAction& action = ActionOf(fighter);
    skill.SkillId = action.GetSkillInfoModel(1).SkillId;
    if (skill.EffectPrefab.empty()) skill.EffectPrefab = skill.IsMelee ? "Slash" : "Arrow";
    // Init takes addresses, so the skill is kept in a deque, whose elements stay where they are
    // when another is added.
    action.Init({&action.GetSkillInfoModel(0), &skills_.emplace_back(skill), &kTooDear}, fighter.IsAlly());
    return action;
  }
  SkillResult Apply(SkillInfoModel skill, CharacterIdentity& user, CharacterIdentity& receiver) {
    return Teach(user, std::move(skill)).ApplySkillEffect(1, receiver);
  }
  void Steps(int count) { sim.Run(kFixedStep * static_cast<float>(count)); }
  template <class Condition>
  bool RunUntil(Condition condition, float seconds = 300) {
    // The limit counts real time, so a paused fight cannot hang a test. The condition is called
    // once more after the loop and has to bear that extra call.
    for (const double limit = Time().real + seconds; !condition() && Time().real < limit;) sim.Tick();
    return condition();
  }

 private:
  // 600 points, more than the 500 that a gauge can hold.
  static inline const SkillInfoModel kTooDear{.SP = 6};
  // Declared before sim and so destroyed after it, because the fighters hold pointers to these
  // skills.
  std::deque<SkillInfoModel> skills_;

 protected:
  BattleSimulation sim;
};

}  // namespace lk
