/*
 * Plays small scenes in a world stepped by hand and checks poses, draw commands, impacts and
 * pooled copies. A test loads a layout written in place, runs the world in steps of a hundredth of
 * a second, and compares the state or the drawn picture. Nothing waits for real time, so the
 * expected moments can be worked out from speeds and lengths.
 */
#include <gtest/gtest.h>

#include "engine/animation/camera.h"
#include "engine/animation/particles.h"
#include "engine/animation/pool.h"
#include "engine/animation/skeleton_player.h"
#include "engine/scene/layout.h"
#include "engine/ui/ui.h"

namespace lk {

// Writes down each spawn and return in order. The text lives in the object, so it also shows
// whether a copy was reused or made anew.
class Tally : public PoolListener {
  OBJECT(Tally, PoolListener);

  void OnSpawn() override { notices += "+"; }
  void OnDespawn() override { notices += "-"; }

  std::string notices;
};
BIND(Tally);

namespace {

class AnimationTest : public testing::Test {
 protected:
  Node& Load(const std::string& xml) {
    // The layout takes the running test's name, which keeps the layouts of different tests apart.
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    DefineLayout(name, xml);
    return world_.scene().Add(name);
  }
  void Run(float seconds) {
    // Rounding keeps the step count right when the product is not exact: 0.3 seconds are 30 steps.
    for (int i = 0; i < std::lround(seconds * 100); ++i) world_.Tick(0.01f);
  }
  std::vector<DrawCommand> Picture() {
    DrawList list;
    Canvas::DrawAll(list);
    return list.commands();
  }

  World world_;
};

TEST_F(AnimationTest, SkeletonLoopsHoldsBlendsAndFlips) {
  const SkeletonData data = SkeletonData::Parse(R"({
    "bones": [{"name": "root"}, {"name": "top", "parent": "root", "y": 100}],
    "animations": {
      "slide": {"length": 1, "bones": {"root": {"x": [[0, 0, "linear"], [1, 40]]}}},
      "spin": {"length": 1, "bones": {"root": {"rotation": [[0, 0, "linear"], [1, -360]]}}}}})");
  SkeletonPlayer player;
  player.SetSkeletonData(&data);
  const auto top = [&] { return player.BonePosition(player.FindBone("top")); };

  player.Play("slide", true);
  player.Advance(1.25f);
  // A looping animation wraps: 1.25 seconds is a quarter into the second round, a quarter of the
  // way to 40. The 100 comes from the bone's place above its parent.
  EXPECT_EQ(top(), (Vec2{10, 100}));
  player.Play("slide", false);
  EXPECT_EQ(top().x, 10) << "a new animation starts from the old pose";
  player.Advance(5);
  // Without looping, the last pose is held once the length has passed.
  EXPECT_EQ(top().x, 40);
  player.flipX = true;
  EXPECT_EQ(top().x, -40);

  player.Play("spin", false);
  player.Advance(1);
  player.Play("slide", false);
  player.Advance(0.05f);
  // After the spin the root stands at -360 degrees, which looks the same as 0. Blending through
  // the angles between would swing the top bone away from 100.
  EXPECT_NEAR(top().y, 100, 0.01) << "a full turn is not wound back";
}

TEST_F(AnimationTest, FieldDrawsBackToFrontAndCullsLayers) {
  Load(R"(<node><Field/><Camera/>
            <Decal src="Fx/dot" position="0 0 -1"/>
            <node position="2 0 1" angles="0 180 0"><Decal src="Fx/star" position="1 0 0"/></node>
            <Decal src="Fx/ring" position="0 0 -2" order="-1" layer="Background"/></node>)");
  auto picture = Picture();
  // The ring is nearest but comes first through its layer and order. The star at depth 1 is drawn
  // before the dot at -1, though the dot is first in the layout.
  ASSERT_EQ(picture.size(), 3u);
  EXPECT_EQ(picture[0].picture, Sprite::Find("Fx/ring").picture());
  // The parent's half turn points the child's offset backwards, so 2 - 1 puts it at x = 1; it also
  // mirrors the picture, hence the negative scale.
  EXPECT_EQ(picture[1].transform({}), Camera::Main()->WorldToScreen({1, 0, 1}));
  EXPECT_LT(picture[1].transform.a, 0);
  EXPECT_GT(picture[2].transform.ty, picture[1].transform.ty) << "nearer things stand lower";

  Camera::Main()->SetLayerShown("Background", false);
  // Time for the layer to go; the picture is compared after the run, not at the switch.
  Run(0.3f);
  EXPECT_EQ(Picture().size(), 2u);
  Camera::Main()->SetLayerShown("Background", true);
  Camera::Main()->Shake();
  Run(0.3f);
  EXPECT_EQ(Picture(), picture) << "all comes to rest as it was";
}

TEST_F(AnimationTest, MapCoversEveryScreenAtEveryShot) {
  Load(R"(<node><Field/><Camera postEffect="false"><DollyTrack shots="-7 1.2, 0 0.75, 19 1"/></Camera></node>)");
  Camera& camera = *Camera::Main();
  camera.path = FindObject<DollyTrack>();
  world_.LoadSceneAdditive("Dungeon_01_01");
  Run(0.02f);
  for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
    for (const float along : {0.f, 0.5f, 1.f}) {
      world_.screen_size = screen;
      camera.pathPosition = along;
      // Cut comes after the new screen size and position because no step runs before the picture
      // is taken; the camera has to be in place at once.
      camera.Cut();
      const auto picture = Picture();
      for (float x = 0; x < screen.x; x += 1) {
        // Looks along the bottom row of pixels, and counts only commands that carry a picture.
        const auto covers = [&](const DrawCommand& it) { return it.picture && it.rect.Contains({x, screen.y - 1}); };
        ASSERT_TRUE(std::any_of(picture.begin(), picture.end(), covers)) << screen.x << " " << along << " " << x;
      }
    }
  }
}

TEST_F(AnimationTest, ParticlesReportEachImpactOnceAndReplay) {
  auto& rain = *Load(R"(<Particles position="3 5 1" count="4" duration="0.2" direction="-90" speed="10" life="9"/>)")
                    .As<Particles>();
  std::vector<Particles::Collision> impacts;
  rain.on_collision = [&](const auto& found) { impacts.insert(impacts.end(), found.begin(), found.end()); };
  // Falling 5 units at speed 10 takes half a second, so at 0.4 all four are out and none has
  // landed. The last lands by about 0.7; the run goes on to 1.4 so that a second report of the
  // same impact would show.
  Run(0.4f);
  EXPECT_EQ(rain.AliveCount(), 4u);
  EXPECT_TRUE(impacts.empty());
  Run(1);
  ASSERT_EQ(impacts.size(), 4u);
  EXPECT_LT((impacts[0].point - Vec3{3, 0, 1}).Length(), 0.01f);

  // Switching the node off and on starts the emission again, with the callback still in place.
  rain.SetActive(false);
  rain.SetActive(true);
  Run(1);
  EXPECT_EQ(impacts.size(), 8u);
}

TEST_F(AnimationTest, PoolReusesCopiesThatHaveReturned) {
  DefineLayout("Puff", R"(<Pooled lifetime="0.5" angles="0 0 30"><Tally/></Pooled>)");
  Pool& pool = world_.scene().Create<Pool>();
  EXPECT_EQ(pool.Spawn("NoSuchEffect", {}), nullptr);
  Pooled* first = pool.Spawn("Puff", {}, Vec3{0, 180, 0});
  Pooled* second = pool.Spawn("Puff", {});
  EXPECT_NE(first, second);
  // Replaces the layout's lifetime of 0.5, so only the first copy is back after 0.6 seconds.
  second->ReturnAfter(2);
  Run(0.6f);
  EXPECT_TRUE(second->IsActive());
  EXPECT_EQ(pool.Spawn("Puff", {}), first);
  // The half turn given at the first spawn must not stick: without angles, a reused copy takes
  // those of its layout.
  EXPECT_EQ(first->angles, (Vec3{0, 0, 30}));
  EXPECT_EQ(first->Get<Tally>()->notices, "+-+");
}

}  // namespace
}  // namespace lk
