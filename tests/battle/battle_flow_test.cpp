/*
 * Plays whole battles, from set-up through the fight to the result page and the scene that
 * follows, and checks what the player would see. A test builds a battle through HandOff(), then
 * either calls sim.Start() and steps the frames itself or lets sim.Play() run to the result. Many
 * tests write HP or skill points directly to reach a rare moment quickly. State is read back from
 * the controller, the shared result and the nodes on screen, and a Battle() reference belongs to
 * the current scene only, so a series has to fetch it anew.
 */
#include "battle/battle_test.h"
#include "battle/hud/applied_buff_tag.h"
#include "battle/hud/list_item_buff.h"
#include "battle/hud/list_item_skill.h"
#include "battle/hud/list_item_skill_information.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/hud/ui_view_loading_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "battle/setup/battle_preferences.h"
#include "core/balance/balance_tables.h"
#include "core/managers/option_manager.h"
#include "core/managers/texts.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "engine/scene/bind.h"
#include "engine/ui/image.h"

namespace lk {
namespace {

// Looks at a battle at the end of each frame, after its routines and before a scene that was asked for replaces it.
class QuitWatch : public Behaviour {
  OBJECT(QuitWatch, Behaviour);

  // Turns false once the controller is destroyed, which is how a test sees that the scene has been
  // replaced.
  Ref<IngameController> watched;
  bool quiting = false, wasQuiting = false;

 private:
  void LateUpdate() override {
    // Without a controller both flags keep what they held in its last frame.
    if (!watched) return;
    quiting = watched->IsQuiting();
    // Latched, so that a quit which begins and ends between two looks of the test is still seen.
    wasQuiting |= quiting;
  }
};
BIND(QuitWatch);

class FlowTest : public BattleTest {
 protected:
  UIViewPopupHUD& ResultPage() { return *FindObject<UIViewPopupHUD>(); }
  bool IsCovered() { return FindObject<UIViewLoadingHUD>()->IsLoadingShowing(); }
  void RunToResultPage() {
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return ResultPage().IsShowing(); }));
  }
  // Gives a placeholder when no such node is found, so a comparison fails with readable text
  // instead of following a null pointer.
  std::string Label(std::string_view name) {
    Node* node = World::Current().Find(name);
    return node ? node->Get<Text>()->text() : "(hidden)";
  }
  // Goes back as the player would and gives the popup 0.3 s to appear. The fight stands still
  // while the question is open, so the caller has to answer or close it.
  UIPopupAlert& AskToGiveUp() {
    Battle().GoBack();
    sim.Run(0.3f);
    return *Ref<UIPopupAlert>(FindObject<UIPopupAlert>());
  }
  // Against the same four three times.
  void BuildSeries(int first, int second, int third) {
    // The arguments are the levels of the three own teams. Against level 25 the tests count on
    // level 1 to lose and on level 70 to win, so 1, 70, 70 is a series lost once and then won
    // twice.
    HandOff().BuildChampionArenaBattle(Starters(first), Starters(second), Starters(third),
                                       Team({1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}, 25), 0, {});
  }
};

TEST_F(FlowTest, EveryKindIsWonByTheStrongAndLostByTheWeak) {
  const HeroList rivals = Team({5, 9, 7, 11}, 25);
  const std::map<std::string, std::function<void(HeroList)>> kinds = {
      {"dungeon", [&](HeroList team) { HandOff().BuildDungeonMainBattle(team, 4, 15, false); }},
      {"hard", [&](HeroList team) { HandOff().BuildDungeonMainBattle(team, 2, 3, true); }},
      {"special", [&](HeroList team) { HandOff().BuildDungeonSpecialBattle(team, 2, 4); }},
      {"tower", [&](HeroList team) { HandOff().BuildTowerBattle(team, rivals, 10, 12); }},
      {"mine", [&](HeroList team) { HandOff().BuildMineBattle(team, rivals, 1, {}, 2); }},
      {"arena", [&](HeroList team) { HandOff().BuildArenaBattle(team, rivals, 1, {}); }},
      {"crystal", [&](HeroList team) { HandOff().BuildGuildBattle(team, rivals, 1, 1, 1, {}, 1, 20); }},
      {"raid", [&](HeroList team) { HandOff().BuildGuildRaid(team, "boss_002", 90000, 60000, 1, 20); }},
  };
  for (const auto& [name, build] : kinds) {
    for (bool strong : {true, false}) {
      SCOPED_TRACE(name + (strong ? " strong" : " weak"));
      // The same four heroes in both rounds, so the level alone decides who wins.
      build(Team({17, 32, 48, 21}, strong ? 70 : 1));
      const BattleResultModel result = sim.Play();
      EXPECT_TRUE(result.validCompletion);
      EXPECT_EQ(result.didWin, strong);
      EXPECT_EQ(result.survivedHeros > 0, strong);
      // Damage to a prop is part of the result only in the guild kinds, won or lost; every other
      // kind must report 0.
      EXPECT_EQ(result.propDamage, HandOff().BattleData.IsGuildKind() ? EnemyProp().Damage : 0);
      if (strong) {
        // A dungeon is won on its third wave and the other kinds on their only one. After a defeat
        // the wave is left open, as the weak team may fall on any of them.
        EXPECT_EQ(Battle().CurrentWave(), HandOff().BattleData.IsDungeon() ? 3 : 1);
      }
      RunToResultPage();
      EXPECT_EQ(Label("resultText"), strong ? "Victory!" : "Defeat");
    }
  }
}

TEST_F(FlowTest, EveryFighterOfTheTablesUsesItsSkills) {
  const auto& rows = Balance().CharacterGrowthRows();
  for (size_t first = 0; first < rows.size(); first += 4) {
    HeroList team = Starters(20);
    // The index wraps round, so the last group is filled up from the start of the table: with 10
    // rows it holds rows 8, 9, 0 and 1.
    for (size_t i = 0; i < 4; ++i) team[i]->CharacterId = rows[(first + i) % rows.size()].CharacterId();
    HandOff().BuildArenaBattle(team, team, 0, {});
    sim.Start();
    std::set<std::pair<int, int>> used;
    sim.on_frame = [&] {
      for (int i = 0; i < 4; ++i) {
        // Refilled every frame so that nobody falls and the fight goes on, but one point short of
        // full health.
        Ally(i).HP = Ally(i).MaxHP - 1, Enemy(i).HP = Enemy(i).MaxHP - 1;
        // One below the full gauge of 500, since a full gauge would also make the cooldowns run
        // faster.
        ActionOf(Ally(i)).skillPoint = ActionOf(Enemy(i)).skillPoint = 499;
        for (int slot : {0, 1, 2}) {
          // A running cooldown is the proof that the slot has been used.
          if (ActionOf(Ally(i)).GetCooldownLeft(slot) > 0) used.emplace(i, slot);
        }
      }
    };
    // Four allies with three slots each make the 12 pairs.
    EXPECT_TRUE(RunUntil([&] { return used.size() == 12; }, 80)) << team[0]->CharacterId << " " << used.size();
    sim.Run(3);
    // The callback refers to the set of this pass, which is about to go out of scope.
    sim.on_frame = {};
  }
}

TEST_F(FlowTest, TheSameSetUpAndFrameTimesGiveTheSameBattle) {
  const auto record = [&](int floor, uint64_t cosmeticSeed) {
    // Only this seed differs between the first two recordings, so their equality shows that draws
    // from the global generator do not reach the fight.
    GlobalRandom() = Random(cosmeticSeed);
    std::vector<int64_t> history;
    // A generator of its own with a fixed seed gives each recording the same uneven frame times
    // and takes nothing from the generators under test.
    Random jitter(9);
    // The recording before has left its last random frame time here.
    sim.frame_seconds = 0.02f;
    sim.on_frame = [&] {
      sim.frame_seconds = jitter.Range(0.005f, 0.05f);
      for (bool ally : {true, false}) {
        // Each frame adds the health of both sides, so two histories are equal only if the battles
        // also last the same number of frames.
        for (const auto& fighter : Battle().Side(ally)) history.push_back(fighter->HP);
      }
    };
    HandOff().BuildTowerBattle(Team({13, 6, 18, 14}, 30), Team({22, 20, 12, 4}, 30), 0, floor);
    sim.Play();
    return history;
  };
  const auto first = record(1, 1);
  EXPECT_TRUE(first == record(1, 2));
  EXPECT_FALSE(first == record(2, 1)) << "the floor seeds the draws";
}

TEST_F(FlowTest, SurvivorsAreHealedBetweenWavesAndTheClockStartsAfresh) {
  HandOff().BuildDungeonMainBattle(Starters(20), 1, 8, false);
  sim.Start();
  sim.Run(1);
  // One hero badly hurt and one fallen, to tell healing from reviving; the other two show that
  // healing stops at full health.
  Ally(0).HP = 1, Ally(1).HP = 0;
  for (int slot = 0; slot < 4; ++slot) Enemy(slot).HP = 0;
  // Kept across the change of wave to see that the old monster is destroyed and not used again.
  const Ref<CharacterIdentity> oldEnemy = &Enemy();
  ASSERT_TRUE(RunUntil([&] { return Battle().CurrentWave() == 2; }, 4.6f));
  // The hurt hero gets HPRE once, on top of the 1 point left.
  EXPECT_EQ(Ally(0).HP, 1 + Ally(0).HPRE);
  EXPECT_EQ(Ally(1).HP, 0);
  EXPECT_EQ(Ally(2).HP, Ally(2).MaxHP);
  EXPECT_FALSE(oldEnemy);
  EXPECT_EQ(Label("leftTimeText") + " " + Label("waveInfoText"), "90s WAVE 2/3");
  EXPECT_TRUE(World::Current().Find("Dungeon_01_03"));
}

TEST_F(FlowTest, ARaidShortensWithTheTierAndEndsWithTheBossesBlow) {
  // Tier, decrement and the seconds expected. Tier 10 keeps the full 60 even with a decrement of
  // 3, and tier 15 is the first here to lose time. The last two rows differ in the decrement
  // alone: 58 s against 52 s.
  for (auto [tier, decrement, seconds] : {std::tuple{10, 3, 60}, {15, 3, 57}, {16, 3, 54}, {21, 1, 58}, {21, 3, 52}}) {
    Gateway().Guild.GuildRaidData.BossTier = tier;
    Gateway().Setting.GuildRaidTimeDecrement = decrement;
    HandOff().BuildGuildRaid(Starters(5), "boss_003", INT_MAX, INT_MAX, 0, 0);
    sim.Start();
    EXPECT_EQ(Battle().LeftTime(), seconds);
  }
  // The raid of the last row is still running; 53 s is one more than its 52.
  ASSERT_TRUE(RunUntil([&] { return Battle().IsBattleEnded; }, 53));
  const int64_t atTheEnd = Result().propDamage;
  // A hit that lands after the time is up but before the boss has struck still has to be added to
  // the result.
  EnemyProp().ReceiveSkill(Ally(1), 0, false);
  sim.Run(3);
  // The amount read at the end is therefore not final: it follows the damage of the boss until the
  // closing blow is over.
  EXPECT_GT(Result().propDamage, atTheEnd);
  EXPECT_EQ(Result().propDamage, EnemyProp().Damage);
  EXPECT_EQ(Ally(3).HP, 0);
  EXPECT_EQ(EnemyProp().node().Get<SkeletonAnimation>()->CurrentAnimation(), "clear");
}

TEST_F(FlowTest, ABossFelledAfterTheTimeRunsOutStillStrikesAndStaysDown) {
  HandOff().BuildGuildRaid(Starters(5), "boss_003", INT_MAX, INT_MAX, 0, 0);
  sim.Start();
  ASSERT_TRUE(RunUntil([&] { return Battle().LeftTime() <= 0; }, 70));
  // One more frame lets the boss begin its closing blow, which the assertion below relies on.
  sim.Tick();
  const SkeletonAnimation& figure = *EnemyProp().node().Get<SkeletonAnimation>();
  const AudioSource& sound = *EnemyProp().node().Get<AudioSource>();
  ASSERT_EQ(figure.CurrentAnimation(), "special");
  // Exactly the health that is left, so the boss falls in the middle of the blow.
  EnemyProp().ReceiveDamage(EnemyProp().HP);
  sim.Tick();
  EXPECT_FALSE(sound.IsPlaying());
  bool struck = false, rose = false;
  float fallen = 0;
  // The condition never holds, so this merely looks at every frame for 3 s, and the returned false
  // means nothing.
  RunUntil(
      [&] {
        struck |= sound.IsPlaying();
        // Getting up would show as another animation, or as the same one starting over, when its
        // elapsed time drops below that of the frame before.
        rose |= figure.CurrentAnimation() != "die" || figure.Elapsed() < fallen;
        fallen = figure.Elapsed();
        return false;
      },
      3);
  EXPECT_TRUE(struck);
  EXPECT_FALSE(rose);
  EXPECT_EQ(Ally(0).HP, 0);
}

TEST_F(FlowTest, ASeriesGoesOnByItselfUntilItIsDecided) {
  BuildSeries(1, 70, 70);
  sim.Start();
  // The score after the first two battles. Nobody presses anything: the 4 s after each page have
  // to be enough for the next battle to begin.
  for (const char* page : {"0 won 1 lost", "1 won 1 lost"}) {
    RunToResultPage();
    EXPECT_EQ(Label("resultText"), page);
    EXPECT_FALSE(Result().fullCompletion);
    sim.Run(4);
  }
  RunToResultPage();
  // Longer than the wait that led on from the earlier pages, so a decided series must stay where
  // it is.
  sim.Run(5);
  EXPECT_EQ(Label("resultText"), "Victory!");
  // Compared as JSON, which checks all the written fields at once and prints both sides on
  // failure.
  EXPECT_EQ(Result().ToJson(), (BattleResultModel{true, false, true, true, 4, 0, true, true}).ToJson());

  BuildSeries(1, 1, 70);
  EXPECT_EQ(sim.Play().ToJson(), (BattleResultModel{false, false, false, false, 4, 0, true, true}).ToJson());
  // Two defeats decide the series, so the strong third team never gets to fight.
  EXPECT_EQ(HandOff().BattleData.BattleNumber, 2);
}

TEST_F(FlowTest, AQuitHoldsBackTheNextOnlyUntilItHasAskedForTheScene) {
  BuildSeries(1, 70, 70);
  sim.Start();
  // Placed on the node of the hand-off, which lives on when the battle scene is replaced; inside
  // the scene it would vanish together with what it watches.
  QuitWatch& watch = HandOff().node().Create<QuitWatch>();
  watch.watched = &Battle();
  RunToResultPage();
  ASSERT_TRUE(RunUntil([&] { return !watch.watched; }, 5));
  EXPECT_TRUE(watch.wasQuiting);
  // Holds the value of the controller's last frame: the quit was under way earlier and had ended
  // before the scene went.
  EXPECT_FALSE(watch.quiting);
  EXPECT_EQ(HandOff().BattleData.BattleNumber, 2);
}

TEST_F(FlowTest, GivingUpStopsTheFightAndScoresNothing) {
  // A stored speed of 5 must not become the time scale, which is 1 again after the question is
  // cancelled.
  Preferences::SetInt(kSpeedKey, 5);
  HandOff().BuildGuildRaid(Starters(20), "boss_001", INT_MAX, INT_MAX, 0, 0);
  sim.Start();
  sim.Run(10);
  UIPopupAlert& question = AskToGiveUp();
  EXPECT_EQ(Time().scale, 0);
  question.OnCancelButton();
  EXPECT_EQ(Time().scale, 1);
  sim.Run(1);

  AskToGiveUp().OnAcceptButton();
  // Taken after the question is accepted; an unchanged gauge later shows that the fight has
  // stopped.
  const float points = ActionOf(Ally()).skillPoint;
  // The boss is felled after the player has given up. Its health does drop to 0, but the result
  // must show neither a win nor any damage.
  EnemyProp().HP = 1;
  EnemyProp().ReceiveSkill(Ally(1), 0, false);
  sim.Run(0.9f);
  EXPECT_TRUE(IsCovered());
  EXPECT_EQ(EnemyProp().HP, 0);
  EXPECT_EQ(ActionOf(Ally()).skillPoint, points);
  EXPECT_EQ(Result().ToJson(), (BattleResultModel{.survivedHeros = 0, .validCompletion = true}).ToJson());
}

TEST_F(FlowTest, TheOpeningCoverHoldsNothingBackEvenBetweenTheBattlesOfASeries) {
  BuildSeries(1, 70, 70);
  sim.Start();
  for (int battle : {1, 2}) {
    ASSERT_EQ(HandOff().BattleData.BattleNumber, battle);
    // The cover is on screen but does not count as covering, so the question can be asked at once.
    EXPECT_TRUE(World::Current().Find("loadingCover")->IsActive());
    EXPECT_FALSE(IsCovered());
    AskToGiveUp().OnCancelButton();
    EXPECT_EQ(Time().scale, 1);
    if (battle == 1) {
      RunToResultPage();
      // The number changes to 2 when the series moves on; the frame after it lets the second pass
      // look at the new battle.
      ASSERT_TRUE(RunUntil([&] { return HandOff().BattleData.BattleNumber == 2; }, 5));
      sim.Tick();
    }
  }
}

TEST_F(FlowTest, AFadeOfTheCoverStopsTheOneBeforeAndStartsWhereItIs) {
  // Under the opening cover while it is fully up, and while it fades out.
  for (float givenUpAt : {0.5f, 1.5f}) {
    HandOff().BuildTowerBattle(Starters(20), Starters(20), 0, 1);
    sim.Start();
    sim.Run(givenUpAt);
    const Widget& cover = *World::Current().Find("loadingCover")->As<Widget>();
    // The lowest opacity allowed from here on. An earlier fade that went on running would pull the
    // cover below it or switch it off at its end.
    const float before = cover.alpha;
    AskToGiveUp().OnAcceptButton();
    EXPECT_TRUE(IsCovered());
    for (int frame = 0; frame < 55; ++frame) {
      sim.Tick();
      ASSERT_TRUE(cover.IsActive()) << givenUpAt << " s, frame " << frame;
      // The small margin is for rounding in the opacity.
      ASSERT_GE(cover.alpha, before - 1e-6f) << givenUpAt << " s, frame " << frame;
    }
    EXPECT_GT(cover.alpha, 0.9f);
  }
}

TEST_F(FlowTest, ShowingTheCoverAtOnceKeepsItsOpacityAndItsHold) {
  HandOff().BuildTowerBattle(Starters(20), Starters(20), 0, 1);
  sim.Start();
  sim.Run(1.5f);
  UIViewLoadingHUD& hud = *FindObject<UIViewLoadingHUD>();
  const Widget& cover = *World::Current().Find("loadingCover")->As<Widget>();
  const float fading = cover.alpha;
  // The cover has to be halfway, or an opacity that jumped to either end could pass for one that
  // was kept.
  ASSERT_GT(fading, 0.1f);
  ASSERT_LT(fading, 0.9f);
  hud.ShowLoadingPageImmediate();
  EXPECT_TRUE(cover.IsActive());
  EXPECT_EQ(cover.alpha, fading);
  EXPECT_FALSE(IsCovered());
}

TEST_F(FlowTest, TheBattlesPopupStackHoldsOneEntryForEachPopup) {
  HandOff().BuildTowerBattle(Starters(20), Starters(20), 0, 1);
  sim.Start();
  UIPopupAlert& question = AskToGiveUp();
  // The question is in the stack already, so this must add nothing. A second entry would still be
  // on top after the single pop below, which takes the popup off the stack without closing it.
  Battle().PushPopupInStack(&question);
  Battle().PopPopupInStack(&question);
  EXPECT_TRUE(question.IsOpen());
  EXPECT_EQ(Battle().TopPopup(), nullptr);
}

TEST_F(FlowTest, AWinCannotBeGivenUp) {
  HandOff().BuildTowerBattle(Starters(60), Starters(1), 0, 12);
  sim.Play();
  // The give-up button still shows between the end and the result page, and asks nothing.
  Battle().FixedHUD().OnBackButtonClicked();
  sim.Tick();
  EXPECT_FALSE(FindObject<UIPopupAlert>());
  EXPECT_EQ(Time().scale, 1);
  // The first outcome stands: a later call that reports a defeat must not overwrite the win.
  Battle().EndBattle(false, 0, 0, false);
  EXPECT_TRUE(Result().didWin);
}

TEST_F(FlowTest, AutoRetryLeavesTheResultPageOfANormalDungeonOnly) {
  Options().IsAutoRetry = true;
  HandOff().BuildDungeonMainBattle(Starters(60), 1, 1, false);
  sim.Start();
  RunToResultPage();
  // With automatic retry on, the press does nothing; the page leaves by itself about 2 s after it
  // appears, between the 1.9 s and the 2.1 s checked here.
  ResultPage().OnConfirmButtonClicked();
  sim.Run(1.9f);
  EXPECT_FALSE(IsCovered());
  sim.Run(0.2f);
  EXPECT_TRUE(IsCovered());

  HandOff().BuildDungeonMainBattle(Starters(60), 1, 1, true);
  sim.Start();
  // The option was still on from the battle before, and starting a hard dungeon switches it off.
  EXPECT_FALSE(Options().IsAutoRetry);

  // Switched on too late for the page to notice.
  HandOff().BuildDungeonMainBattle(Starters(60), 1, 1, false);
  sim.Start();
  RunToResultPage();
  // Past the 2 s at which the page would have left by itself, so the button has to work again
  // although the option is then switched on.
  sim.Run(3);
  Options().IsAutoRetry = true;
  ResultPage().OnConfirmButtonClicked();
  EXPECT_TRUE(IsCovered());
}

TEST_F(FlowTest, ATempleOfAnUnknownTypeGetsNoChipAndTheDisplayStillSetsItselfUp) {
  // Switched on beforehand so that the last step of the set-up has something visible to switch
  // off.
  Options().IsAutoRetry = true;
  Gateway().AdventureGroup.Level = 3;
  // Types 7 and -1 lie on either side of the known range; both have to be skipped without
  // disturbing the chips around them.
  Gateway().TempleData->TempleList = {{.TempleTypeIndex = 0, .Level = 2},
                                      {.TempleTypeIndex = 7, .Level = 5},
                                      {.TempleTypeIndex = -1, .Level = 4},
                                      {.TempleTypeIndex = 2, .Level = 1}};
  HandOff().BuildTowerBattle(Starters(20), Starters(1), 0, 12);
  sim.Start();
  std::vector<std::pair<std::string, Sprite>> chips;
  Battle().FixedHUD().node().Visit([&](Node& node) {
    if (node.Get<ListItemBuff>()) {
      chips.emplace_back(node.Find("buffText")->Get<Text>()->text(), node.Find("icon")->Get<Image>()->sprite());
    }
    // Returning true lets the visit go on to the remaining nodes.
    return true;
  });
  // The first chip shows the level of the adventure group, and the temples follow in the order of
  // their list.
  const std::vector<std::pair<std::string, Sprite>> expected = {{"Lv.3", Sprite::Load("Icons/adventure")},
                                                                {"Lv.2", Sprite::Load("Icons/patk")},
                                                                {"Lv.1", Sprite::Load("Icons/pdef")}};
  EXPECT_EQ(chips, expected);
  // What follows the chips is set up too: a tower battle has no automatic retry.
  EXPECT_FALSE(Options().IsAutoRetry);
  EXPECT_FALSE(World::Current().Find("autoRetryObject"));
}

TEST_F(FlowTest, DoubleSpeedIsEarnedAndAForcedAutoIsNotRemembered) {
  Preferences::SetInt(kSpeedKey, 2);
  Preferences::SetInt(kAutoSkillKey, 0);
  Gateway().User.SummonLevel = 5;
  BuildArena();
  sim.Start();
  // Summon level 5 is one short of what double speed needs, so the stored 2 is not applied and is
  // reset to 0.
  EXPECT_EQ(Time().scale, 1);
  EXPECT_EQ(Preferences::GetInt(kSpeedKey), 0);
  // The arena turns automatic skills on for this battle but leaves the player's stored choice at
  // 0.
  EXPECT_TRUE(Battle().isAutoOn);
  EXPECT_EQ(Preferences::GetInt(kAutoSkillKey), 0);

  Gateway().User.SummonLevel = 6;
  Battle().FixedHUD().OnSpeedButtonClicked(2);
  sim.Run(3);
  AskToGiveUp().Close();
  // Closing the question has to bring back the chosen speed and not plain 1.
  EXPECT_EQ(Time().scale, 2);
}

TEST_F(FlowTest, ACardSumsBuffsAndFollowsPointsAndCooldown) {
  HandOff().BuildTowerBattle(Team({1}, 20), Starters(20), 0, 12);
  StartStill();
  Ally().RecieveBuff(BuffType::ATK, 100, 9);
  Ally().RecieveBuff(BuffType::PDEF, -30, 9);
  Ally().RecieveBuff(BuffType::ATK, 20, 9);
  // An SP of 2 costs 200 points, so 199 leaves the button dead and 250 lights it.
  CharacterAction& action = Teach(Ally(), {.SP = 2, .Type = "Heal"});
  const Button& button = *FindObject<ListItemSkill>()->Find("button")->Get<Button>();
  for (float points : {199.f, 250.f}) {
    action.skillPoint = points;
    Steps(1);
    EXPECT_EQ(button.interactable, points > 200);
  }
  std::string tags;
  for (const auto& tag : FindObject<AppliedBuffTag>()->parent()->children()) {
    if (tag->IsActive()) tags += tag->Find("sumText")->Get<Text>()->text() + "; ";
  }
  // Buffs on the same stat share one tag: 100 and 20 make ATK + 120.
  EXPECT_EQ(tags, "PDEF - 30; ATK + 120; ");

  action.UseSkill(Ally(), 1);
  // 190 steps are 3.8 s, which leaves 1.2 s of a cooldown of 5 s. The text rounds that up to 2,
  // and the cover shows 1.2 / 5 = 0.24.
  Steps(190);
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(Label("cooldownText"), "2");
  EXPECT_NEAR(World::Current().Find("cooldownCover")->Get<Image>()->fillAmount, 0.24, 1e-3);
}

TEST_F(FlowTest, AFallenHerosButtonsAreCoveredAndAPressOnThemChoosesNothing) {
  HandOff().BuildTowerBattle(Team({1}, 20), Starters(20), 0, 12);
  StartStill();
  CharacterAction& action = Teach(Ally(), {.SP = 2, .Type = "Heal"});
  action.skillPoint = 250;
  Steps(1);
  ListItemSkill& item = *FindObject<ListItemSkill>();
  const Button& button = *item.Find("button")->Get<Button>();
  ASSERT_TRUE(button.interactable);

  Ally().HP = 0;
  action.skillPoint = 0;  // As every fight step leaves a fallen fighter.
  Steps(1);
  for (const char* part : {"spCover", "cooldownCover", "cooldownText", "readyGlow"}) {
    // Find gives null for a part that is not shown, so of the four only the points cover may be
    // there.
    EXPECT_EQ(item.Find(part) != nullptr, part == std::string_view("spCover")) << part;
  }
  // The button still takes the press; it is the handler that must refuse to choose a skill or
  // spend points.
  EXPECT_TRUE(button.interactable);
  item.OnSkillButtonClick();
  EXPECT_EQ(action.CurrentTargetSkillIndex, -1);
  EXPECT_EQ(action.skillPoint, 0);
}

TEST_F(FlowTest, AThirdSkillTakesOverTheOlderBanner) {
  StartStillArena();
  // Each side has two banners. The third ally skill replaces the first one, and the enemy's skill
  // goes to its own side without pushing out an ally's.
  for (int slot : {0, 1, 2}) Battle().OnSkillUse(Ally(slot), 1);
  Battle().OnSkillUse(Enemy(3), 1);
  std::vector<std::string> shown;
  Battle().FixedHUD().Visit([&](Node& node) {
    const auto* banner = node.As<ListItemSkillInformation>();
    if (banner && banner->IsAnimating()) shown.push_back(node.Find("skillText")->Get<Text>()->text());
    return true;
  });
  EXPECT_EQ(shown, (std::vector{EntityText("skill_003_2"), EntityText("skill_002_2"), EntityText("skill_004_2")}));
}

}  // namespace
}  // namespace lk
