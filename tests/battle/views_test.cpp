/*
 * Checks what a battle shows and plays: movement, voices, projectiles, pooled effects, the
 * darkened background, floating numbers, time keys and music. The ViewTest fixture brings a still
 * arena to rest, then each test triggers one view directly and lets simulated time pass with
 * sim.Run, sim.Tick, Steps or RunUntil. Results are read from nodes, the camera, the pool and the
 * audio sources, so most expected values depend on how much time has passed since the trigger.
 */
#include "base/files.h"
#include "battle/battle_test.h"
#include "battle/effects/bgm_controller.h"
#include "battle/effects/camera_controller.h"
#include "battle/effects/effect_controller.h"
#include "battle/effects/projectile.h"
#include "battle/effects/scene_behaviours.h"
#include "battle/hud/floating_hud_items.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "battle/views/character_animation.h"
#include "battle/views/character_sound.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/ui/input.h"

namespace lk {
namespace {

class ViewTest : public BattleTest {
 protected:
  // Everybody stands in place, ten units from the other side.
  ViewTest() {
    // The battle has to be running before its sides can be moved. The three seconds after that let
    // the figures settle before a test takes its first position.
    StartStillArena();
    Battle().AllyPosition().position.x = -5;
    Battle().EnemyPosition().position.x = 5;
    sim.Run(3);
  }

  static SkeletonAnimation& FigureOf(CharacterIdentity& fighter) { return *fighter.node().Get<SkeletonAnimation>(); }
  static Vec3 PlaceOf(CharacterIdentity& fighter) { return fighter.node().WorldPosition(); }
  // Darkness means that the main camera leaves out the background layer; nothing is drawn over the
  // scene for it.
  static bool IsDark() { return !Camera::Main()->IsLayerShown("Background"); }
  static int ActiveEffects() {
    // Returned copies stay in the pool as inactive children, so the number of children alone would
    // say nothing about what is on screen.
    const auto& copies = Pool::Instance()->children();
    return static_cast<int>(std::count_if(copies.begin(), copies.end(), [](auto& copy) { return copy->IsActive(); }));
  }
  void ShowOnSide(CharacterIdentity& user, std::string effect, std::string mood = "") {
    Teach(user, {.Type = "Attack", .EffectPrefab = std::move(effect), .MoodPrefab = std::move(mood)});
    // The effect is aimed at the side opposite the user, not at a single fighter.
    EffectController::Instance()->ShowEffect(user, Battle().Side(!user.IsAlly()), {}, 1);
  }
};

TEST_F(ViewTest, ALeapLandsBeforeTheTargetFiresOnceAndLeadsHome) {
  const Vec3 home = PlaceOf(Ally());
  int fired = 0;
  float height = 0;
  // The peak is gathered frame by frame, because the leap is already over when the test gets to
  // look at it.
  sim.on_frame = [&] { height = std::max(height, PlaceOf(Ally()).y); };
  Ally().characterAnimation->PlaySkillAnimation(
      0, [&](auto&&...) { ++fired; }, 0, {}, &Enemy().node(), true);
  sim.Run(0.2f);
  // 1.8 units in 0.2 seconds is a speed of 9 units a second.
  EXPECT_NEAR(PlaceOf(Ally()).x - home.x, 1.8f, 0.01f);
  Ally().characterAnimation->PlayHitAnimation();
  // A hit on the way doesn't replace the movement animation.
  EXPECT_EQ(FigureOf(Ally()).CurrentAnimation(), "move");

  ASSERT_TRUE(RunUntil([&] { return fired > 0; }, 2));
  // The leap ends 2.5 units short of the target on the attacker's side, and the callback runs
  // while the attacker stands there.
  EXPECT_EQ(PlaceOf(Ally()), PlaceOf(Enemy()) - (Vec3{2.5f, 0, 0}));
  EXPECT_GT(height, 0.4f);
  sim.Run(2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(PlaceOf(Ally()), home);
  EXPECT_EQ(FigureOf(Ally()).CurrentAnimation(), "wait");
}

TEST_F(ViewTest, ASkillThatIsCutShortFiresAtOnceAndAStunStopsTheWalk) {
  std::string fired;
  CharacterAnimation& view = *Ally().characterAnimation;
  view.PlaySkillAnimation(
      0, [&](auto&&...) { fired += "a"; }, 0, {}, &Enemy().node(), false);
  view.PlaySkillAnimation(
      1, [&](auto&&...) { fired += "b"; }, 0, {}, &Enemy().node(), false);
  // Starting the second skill runs the first one's callback within the same call, so a hit that
  // was already under way isn't lost. The second callback is still waiting.
  EXPECT_EQ(fired, "a");
  Ally().ReceiveCC(CCType::STUN, 1);
  Steps(2);
  const Vec3 stopped = PlaceOf(Ally());
  sim.Run(0.5f);
  EXPECT_EQ(PlaceOf(Ally()), stopped);
  EXPECT_EQ(FigureOf(Ally()).CurrentAnimation(), "stun");
  Ally().HP = 0;
  sim.Run(4);
  // The second skill has fired as well, and just once, although its user was stunned on the way
  // and then fell.
  EXPECT_EQ(fired, "ab");
  EXPECT_FALSE(FigureOf(Ally()).visible);
}

TEST_F(ViewTest, OnlyAShoutIsCutOffByAnotherAttackVoice) {
  CharacterSound& sound = *Ally().characterSound;
  auto& voices = sound.VoiceList();
  // Four different clips, so that the one heard tells which slot was played last.
  for (int i = 0; i < 4; ++i) voices[i] = AudioClip::Load(Format("Voices/character_001_{0}", i));
  const auto heard = [&] {
    for (const auto& behaviour : Ally().node().behaviours()) {
      if (auto* source = behaviour->As<AudioSource>(); source && source->group == AudioGroup::Voice)
        return source->clip;
    }
    return AudioClip();
  };
  // Slot 0 starts, slot 2 cuts it off, and then neither 1 nor 0 may interrupt slot 2. The die
  // voice below does cut in.
  for (int slot : {0, 2, 1, 0}) sound.PlayAttackVoice(slot);
  EXPECT_EQ(heard(), voices[2]);
  sound.PlayDieVoice();
  EXPECT_EQ(heard(), voices[3]);
}

TEST_F(ViewTest, AShotFromEitherSideBurstsOnItsReceiver) {
  for (auto [user, receiver] : {std::pair{&Ally(2), &Enemy(1)}, {&Enemy(2), &Ally(1)}}) {
    Teach(*user, {.Type = "Attack", .EffectPrefab = "Arrow"});
    EffectController::Instance()->ShowEffect(*user, *receiver, 1);
    // The sign of the x scale turns the projectile: positive for an ally's shot, negative for an
    // enemy's.
    EXPECT_EQ(FindObject<Projectile>()->node().WorldScale().x > 0, user->IsAlly());
    sim.Run(0.3f);
    const Node* burst = Pool::Instance()->Find("FxArrowBurst");
    ASSERT_TRUE(burst);
    EXPECT_NEAR(burst->position.x, PlaceOf(*receiver).x, 0.05f);
    EXPECT_LT(burst->position.z, PlaceOf(*receiver).z);
    // Lets the first shot and its burst finish, so that the second round finds its own.
    sim.Run(2);
  }
}

TEST_F(ViewTest, EveryEffectPlaysForBothSidesAndReturnsToThePool) {
  for (const std::string& path : ListResources("Effects")) {
    const size_t start = path.find('/') + 1;
    for (CharacterIdentity* user : {&Ally(), &Enemy()}) {
      // Takes what lies between the first slash and the first dot: in a path starting with
      // "Effects/Arrow." that is the 5 characters from index 8, "Arrow".
      ShowOnSide(*user, path.substr(start, path.find('.') - start), "MoodFire");
      EXPECT_TRUE(IsDark()) << path;
      // The mood effect belongs to allies. The ally's turn has just used it, so this also requires
      // Find not to report a copy that has gone back.
      EXPECT_EQ(Pool::Instance()->Find("MoodFire") != nullptr, user->IsAlly());
      ASSERT_TRUE(RunUntil([] { return ActiveEffects() == 0 && !IsDark(); }, 4)) << path;
    }
  }
  // With everything finished the copies are still there, kept for reuse instead of being
  // destroyed.
  EXPECT_FALSE(Pool::Instance()->children().empty());
}

TEST_F(ViewTest, ScriptedObjectsKeepTheirCounts) {
  for (auto [effect, piece, count] : {std::tuple{"Broadside", "FxShipGun", 9u}, {"Starfall", "FxFallingStar", 16u}}) {
    size_t spawned = 0;
    // Set anew for each effect, as it counts into this round's variable. Each copy is marked when
    // first seen, so it counts once per spawn however many frames it lives, and counts again when
    // it is reused.
    sim.on_frame = [&, piece = piece] {
      for (const auto& copy : Pool::Instance()->children()) {
        // Spawning sets a copy's rotation, which wipes this mark.
        if (copy->name == piece && std::exchange(copy->angles.x, 1.f) == 0) ++spawned;
      }
    };
    ShowOnSide(Ally(), effect);
    sim.Run(3);
    EXPECT_EQ(spawned, count) << effect;
  }
}

TEST_F(ViewTest, DarknessIsOnlyEverLengthened) {
  // An effect that doesn't exist must not darken the scene, since nothing would follow to light it
  // again.
  ShowOnSide(Ally(), "NoSuchEffect");
  EXPECT_FALSE(IsDark());
  CameraController& camera = *CameraController::Instance();
  // The second request comes at 0.5 seconds. With 1 it would end at 1.5, before the first
  // request's 2, so 2 stands; with 3 it ends at 3.5 and replaces it. The checks fall 0.1 seconds
  // before and after that end.
  for (auto [second, end] : {std::pair{1.f, 2.f}, {3.f, 3.5f}}) {
    camera.HideBackground();
    camera.ShowBackgroundAfter(2);
    sim.Run(0.5f);
    camera.HideBackground();
    camera.ShowBackgroundAfter(second);
    sim.Run(end - 0.6f);
    EXPECT_TRUE(IsDark());
    // Figures lose their colour overlay while it is dark and get it back together with the
    // background.
    EXPECT_EQ(FigureOf(Enemy()).overlayAmount, 0);
    sim.Run(0.2f);
    EXPECT_FALSE(IsDark());
    EXPECT_EQ(FigureOf(Enemy()).overlayAmount, 0.185f);
  }
}

TEST_F(ViewTest, NumbersComeFromAFixedStockAndBarsRideOnHeads) {
  UIViewFloatingHUD& hud = Battle().FloatingHUD();
  const auto numbers = hud.Children<FloatingHUDItemDamage>();
  // Passes -1 to 28, where -1 is shown as MISS. The 25 items take -1 to 23 and the last five
  // numbers are dropped: had they reused the oldest items, the front one would no longer say MISS.
  for (int i = 0; i < 30; ++i) hud.AddDamage(i - 1, false, false, Enemy().node());
  EXPECT_EQ(hud.Children<FloatingHUDItemDamage>().size(), 25u);
  EXPECT_EQ(numbers.front()->Find("text")->As<Text>()->text(), "MISS");
  EXPECT_EQ(numbers.back()->Find("text")->As<Text>()->text(), "23");
  sim.Run(1.1f);
  EXPECT_TRUE(std::none_of(numbers.begin(), numbers.end(), [](auto& number) { return number->IsVisible(); }));

  auto& bar = *FindObject<FloatingHUDItemHP>();
  const Vec2 head = Camera::Main()->WorldToScreen(*Ally().characterAnimation->TopPosition());
  EXPECT_LT((bar.ScreenRect().Center() - head).Length(), 40);
  Ally().HP = 0;
  sim.Tick();
  EXPECT_FALSE(bar.IsActive());
}

TEST_F(ViewTest, ANumberRisesToItsHeightHoldsAndGoesAfterOneSecond) {
  // At 60 frames a second, counting the step it takes as it is shown.
  constexpr float kFrame = 1 / 60.f, kStep = 650 * kFrame;
  sim.frame_seconds = kFrame;
  sim.Tick();
  UIViewFloatingHUD& hud = Battle().FloatingHUD();
  const auto numbers = hud.Children<FloatingHUDItemDamage>();
  const Vec2 over = Camera::Main()->WorldToScreen(Enemy().node().WorldPosition());
  for (int i = 0; i < 20; ++i) hud.AddDamage(i, false, false, Enemy().node());
  hud.AddDamage(FloatingHUDItemDamage::kMiss, false, true, Enemy().node());
  for (size_t i = 0; i < 21; ++i) {
    const Vec3 anchor = numbers[i]->PositionAtScreenPoint(over);
    EXPECT_LE(std::abs(numbers[i]->position.x - anchor.x), 15.001f) << i;
    // Screen y grows downwards, so a risen number has the smaller y. The miss added last starts 20
    // units higher than the others.
    EXPECT_NEAR(anchor.y - numbers[i]->position.y, (i == 20 ? 20 : 0) + kStep, 1e-3) << i;
  }

  FloatingHUDItemDamage& number = *numbers.front();
  // Undoes the step already taken, so that rise() counts from where the number began.
  const float start = number.position.y + kStep, x = number.position.x;
  const auto rise = [&] { return start - number.position.y; };
  sim.Run(31 * kFrame);
  // One step before this run and 31 in it make 32, about 346.7 units.
  EXPECT_NEAR(rise(), 32 * kStep, 0.01);
  sim.Run(26 * kFrame);
  // After 58 frames it is still at that height, opaque and not shifted sideways. The 4 frames
  // below make 62, past the 60 of its one second.
  EXPECT_NEAR(rise(), 32 * kStep, 0.01) << "it holds";
  EXPECT_EQ(number.position.x, x);
  EXPECT_EQ(number.alpha, 1);
  EXPECT_EQ(number.Find("text")->As<Widget>()->position.x, 0);
  EXPECT_TRUE(number.IsVisible());
  sim.Run(4 * kFrame);
  EXPECT_FALSE(number.IsVisible());
}

TEST_F(ViewTest, KeysBendTimeOnlyWhereATimeControllerIsAdded) {
  const auto scaleAfter = [this](std::string_view keys, int frames) {
    for (char key : keys) Input::Current().SetHeld(key, true);
    Steps(frames);
    for (char key : keys) Input::Current().SetHeld(key, false);
    return Time().scale;
  };
  EXPECT_EQ(scaleAfter("a", 10), 1);
  Battle().node().Create<TimeController>();
  // Each frame with "a" held takes 0.01 off the scale, so 60 frames bring it from 1 to 0.4.
  // Together with "s" the two cancel out.
  EXPECT_NEAR(scaleAfter("a", 60), 0.4f, 1e-4);
  EXPECT_NEAR(scaleAfter("as", 10), 0.4f, 1e-4);
  // 0.4 less 0.6 stops at 0 instead of turning negative. Time still has to be recoverable from
  // there, so the next change counts frames and not scaled time.
  EXPECT_EQ(scaleAfter("a", 60), 0);
  EXPECT_NEAR(scaleAfter("s", 30), 0.3f, 1e-4);
  // "d" goes straight back to 1, even with "s" held.
  EXPECT_EQ(scaleAfter("sd", 1), 1);
}

TEST_F(BattleTest, AMeleeAttackerStopsClearOfItsOwnFrontLine) {
  BuildArena();
  sim.Start();
  sim.Run(1.9f);
  Battle().EndBattle(false, 0, 0, false);
  bool fired = false;
  Ally(1).characterAnimation->PlaySkillAnimation(
      0, [&](auto&&...) { fired = true; }, 0.5f, {}, &Enemy().node(), false);
  ASSERT_TRUE(RunUntil([&] { return fired; }, 3));
  // Allies advance towards positive x. Read in the frame of the hit, the attacker stands more than
  // 1.8 units ahead of the first ally, so the two figures don't overlap.
  EXPECT_GT(Ally(1).node().WorldPosition().x - Ally(0).node().WorldPosition().x, 1.8f);
}

TEST_F(ViewTest, TheResultTrackReplacesTheLoop) {
  BGMController& music = *BGMController::Instance();
  AudioSource& source = *music.node().Get<AudioSource>();
  music.PlayBGM("dungeon_01");
  // The name passed in is not used as the clip's path: "dungeon_01" gives Music/Arena here.
  EXPECT_EQ(source.clip, AudioClip::Load("Music/Arena"));
  EXPECT_TRUE(source.loop);
  music.PlayResultBGM(false);
  // The same source is reused, so the loop can't go on playing under the result track.
  EXPECT_EQ(source.clip, AudioClip::Load("Music/Defeat"));
  EXPECT_FALSE(source.loop);
}

}  // namespace
}  // namespace lk
