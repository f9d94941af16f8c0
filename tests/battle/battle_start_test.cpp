/*
 * Starts battles through the real change of scene with a logged-in player, and checks what is sent
 * to the backend and what the tutorial shows. StartBattle() completes a partly filled battle,
 * hands it over, loads the scene and runs it for half a second, by which time the daily quest must
 * have been reported. Several battles can follow each other in one test, so calls are counted from
 * a starting number.
 */
#include "backend/gateway_test.h"
#include "battle/combat/ingame_controller.h"
#include "battle/setup/inter_scene_manager.h"
#include "battle/teams.h"
#include "core/managers/scene_change_manager.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "screens/common/ui_popup_dialogue.h"

namespace lk {
namespace {

class BattleStartTest : public GatewayTest {
 protected:
  BattleStartTest() { LogIn(Stage::Mid); }

  void StartBattle(BattleModel battle) {
    // The cases leave most fields unset; this gives them dungeon 1 and keeps the 2 of the case
    // that asks for it.
    battle.DungeonIndex = std::max(battle.DungeonIndex, 1);
    battle.FloorIndex = 1;
    battle.BossId = "boss_001";
    battle.BuildAllyList(Starters(5));
    battle.BuildEnemyLists(Starters(5));
    // Handed over before the load, since the new scene takes its battle from here.
    InterSceneManager::Instance()->BattleData = battle;
    SceneChangeManager::Instance()->LoadInGame(true, false);
    Run(0.5f);
  }
};

TEST_F(BattleStartTest, ABattleCountsOnceForTheQuestOfItsKind) {
  const std::pair<BattleModel, std::string> cases[] = {
      {{}, "quest_001"},
      {{.IsHard = true}, "quest_002"},
      {{.IsSpecial = true}, "quest_003"},
      {{.DungeonIndex = 2, .IsSpecial = true}, "quest_004"},
      {{.IsArena = true}, "quest_005"},
      {{.IsGuildArena = true}, "quest_006"},
      {{.IsGuildRaid = true}, "quest_007"},
      {{.IsChampionArena = true}, ""},
      {{.IsMineBattle = true}, ""},
      {{.IsTowerBattle = true}, ""},
  };
  constexpr const char* kFunction = "updateDailyQuestProgress";
  for (const auto& [battle, quest] : cases) {
    const int before = TimesSent(kFunction);
    AnswerNext(kFunction, {{"dailyQuestProgressList", "[]"}});
    StartBattle(battle);
    // A count compared with a bool: a kind with a quest must send exactly one call, and a kind
    // without must send none.
    ASSERT_EQ(TimesSent(kFunction) - before, !quest.empty()) << quest;
    if (!quest.empty()) {
      EXPECT_EQ(ArgumentsOf(kFunction), (Json{{"questId", quest}, {"addedValue", 1}}));
    }
  }
}

// After a long pause the gateway forgets the login until the lobby has run it again, but the backend still knows the
// player, so a battle begun meanwhile still counts.
TEST_F(BattleStartTest, ABattleCountsAlsoWhileTheGatewayWaitsToLogInAgain) {
  const auto progress = [] {
    for (const auto& quest : Gateway().DailyQuestList) {
      if (quest.QuestId == "quest_001") return quest.QuestProgressInfo.CurrentValue;
    }
    // A missing quest fails the test too, as -1 is not one more than -1.
    return -1;
  };
  const int before = progress();
  Gateway().ReportDungeonStart(1, 1, false, false, 1, Success(), Failure());
  ASSERT_EQ(Outcome(), "ok");
  Gateway().Logout();
  StartBattle({});
  EXPECT_EQ(TimesSent("updateDailyQuestProgress"), 1);
  EXPECT_EQ(progress(), before + 1);
}

TEST_F(BattleStartTest, TheTutorialPointsAtTheControlsAndLeavesNoLinesBehind) {
  StartBattle({.IsTowerBattle = true});
  IngameController::Instance()->ShowTutorial(2);
  UIPopupDialogue& dialogue = *FindObject<UIPopupDialogue>();
  // Reads the text anew at each call, so it follows the dialogue from line to line.
  const auto line = [&] { return dialogue.Find("dialogueText")->Get<Text>()->text(); };
  const std::string first = line();
  dialogue.RunCommand("overlay");
  EXPECT_FALSE(dialogue.Find("Skill Overlay"));
  dialogue.OnShowNextButtonClicked();
  EXPECT_NE(line(), first);
  EXPECT_TRUE(dialogue.Find("Skill Overlay"));
  EXPECT_FALSE(dialogue.Find("Auto Overlay"));

  dialogue.Close();
  // The key marks the tutorial as shown. Left in place, it would keep the dialogue closed, as the
  // end of this test checks.
  Preferences::DeleteKey("shown_tutorial_02");
  dialogue.ShowDialogueWithChecking("tutorial_02");
  EXPECT_EQ(line(), first);
  EXPECT_FALSE(dialogue.Find("Skill Overlay"));
  // The dialogue is still open before the third tap, and that tap ends it.
  for (int taps = 0; taps < 3; ++taps) {
    EXPECT_TRUE(dialogue.IsOpen());
    dialogue.OnShowNextButtonClicked();
  }
  dialogue.ShowDialogueWithChecking("tutorial_02");
  EXPECT_FALSE(dialogue.IsOpen());
}

}  // namespace
}  // namespace lk
