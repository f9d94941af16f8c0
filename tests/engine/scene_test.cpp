/*
 * Checks scene loading, layouts, time and routines by the order in which things run. Probe
 * components append short marks to one shared trace, and the tests tick a World by hand and
 * compare the trace with an expected string. Reading the trace also empties it, so each
 * expectation covers only what ran since the last reading.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/scene/layout.h"
#include "engine/ui/ui.h"

namespace lk {

class Probe : public Behaviour {
  OBJECT(Probe, Behaviour);

  // Static, so that marks outlive the probes that made them and several probes write into one
  // sequence.
  static inline std::string trace;

  Routine Steps(std::string mark) {
    for (;;) {
      trace += mark;
      co_await FixedStep();
    }
  }
  // Stopping takes effect at the next wait: "on" is still written, the mark after the wait is not.
  Routine StopsItself() {
    co_await NextFrame();
    StopRoutines();
    trace += "on";
    co_await NextFrame();
    trace += "never";
  }
  Routine Throws() {
    co_await Seconds(0.1f);
    throw std::runtime_error("oops");
  }
  Routine AwaitsThrower() {
    co_await Throws();
    trace += "never";
  }

  // Off by default, so the fixture's own probe leaves no hook marks in the trace.
  bool hooks = false;

 private:
  void Note(const char* hook) { trace += hooks ? hook + node().name : ""; }
  void OnCreate() override { Note("c"); }
  void OnStart() override { Note("s"); }
  void FixedUpdate() override { Note("f"); }
  void Update() override { Note("u"); }
  void LateUpdate() override { Note("l"); }
};
// Lets a layout set the field by name, as in hooks="true".
BIND(Probe, hooks);

namespace {

class SceneTest : public testing::Test {
 protected:
  // The trace outlives each test, so it is emptied before the next.
  SceneTest() { Probe::trace.clear(); }
  static std::string Trace() { return std::exchange(Probe::trace, {}); }

  World world;
  // Must stay below `world`, since members are initialised in the order of their declaration.
  Probe& probe = world.scene().Create<Node>().Create<Probe>();
};

TEST_F(SceneTest, ALoadWaitsForTheFramesEndAndCreatesAllBeforeAnyFirstRun) {
  DefineLayout("TwoProbes", R"(<node><node name="A"><Probe hooks="true"/></node>
                                     <node name="B"><Probe hooks="true"/></node></node>)");
  const Ref<Probe> old = &probe;
  const Ref<Node> kept = &world.scene().Create<Node>();
  world.KeepAcrossLoads(*kept);
  world.LoadScene("TwoProbes");
  // LoadScene only asks for the load; the old probe lives until the end of the tick.
  EXPECT_TRUE(old);
  world.Tick(kFixedStep);
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_THROW(old->node(), std::logic_error);
  EXPECT_EQ(Time().scene, 0) << "the scene's clock restarts";
  world.Tick(kFixedStep);
  // Each hook runs for A and B before the next hook begins: create, start, fixed update, update,
  // late update.
  EXPECT_EQ(Trace(), "cAcBsAsBfAfBuAuBlAlB");
  EXPECT_DOUBLE_EQ(Time().scene, kFixedStep);
  EXPECT_DOUBLE_EQ(Time().now, 2 * kFixedStep);

  world.Find("A")->SetActive(false);
  EXPECT_EQ(world.Find("A"), nullptr);
  EXPECT_EQ(FindObject<Probe>()->node().name, "B");
}

TEST_F(SceneTest, ALayoutDefinedAgainIsBuiltFromItsNewTextAlsoInsideAnother) {
  DefineLayout("Inner", R"(<node name="first"/>)");
  DefineLayout("Outer", R"(<node><Inner/></node>)");
  EXPECT_TRUE(world.scene().Add("Outer").Find("first"));
  // Outer's own text is unchanged, yet it has to pick up the new Inner.
  DefineLayout("Inner", R"(<node name="second"/>)");
  Node& again = world.scene().Add("Outer");
  EXPECT_FALSE(again.Find("first"));
  EXPECT_TRUE(again.Find("second"));
}

TEST_F(SceneTest, TheTimeScaleChangesTheNumberOfStepsAndRoutinesKeepTheirOrder) {
  probe.Start(probe.Steps("a"));
  probe.Start(probe.Steps("b"));
  // Start runs a routine at once up to its first wait.
  EXPECT_EQ(Trace(), "ab");
  // The tick lasts two steps. Scale 0 gives none, 1 gives two and 1.5 gives three, with a before b
  // each time.
  for (const auto& [scale, expected] : {std::pair{0.f, ""}, {1.f, "abab"}, {1.5f, "ababab"}}) {
    Time().scale = scale;
    world.Tick(2 * kFixedStep);
    EXPECT_EQ(Trace(), expected) << scale;
  }
}

TEST_F(SceneTest, RoutinesEndWithTheirObjectButTimersOutliveItsInactivity) {
  const RoutineHandle steps = probe.Start(probe.Steps("a"));
  probe.Repeat(0.1f, [] { Probe::trace += "t"; });
  probe.node().SetActive(false);
  probe.node().SetActive(true);
  probe.node().SetActive(false);
  for (int i = 0; i < 10; ++i) world.Tick(kFixedStep);
  EXPECT_FALSE(steps.IsRunning());
  // The routine wrote once at its start and was not revived by the second activation, while the
  // timer fired twice during the ten steps.
  EXPECT_EQ(Trace(), "att");

  const Action guarded = probe.Guard([] { Probe::trace += "g"; });
  probe.node().Destroy();
  // Still runs, as a destroyed node remains until the tick. After that the guarded action does
  // nothing, and the timer has ended too.
  guarded();
  for (int i = 0; i < 10; ++i) world.Tick(kFixedStep);
  guarded();
  EXPECT_EQ(Trace(), "g");
}

TEST_F(SceneTest, ARoutineThatStopsItselfRunsToItsNextWait) {
  probe.Start(probe.StopsItself());
  for (int i = 0; i < 3; ++i) world.Tick(0.1f);
  EXPECT_EQ(Trace(), "on");
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsRoutine) {
  int errors = 0;
  SetLogListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  // The exception passes through the awaiting routine and ends it as well, but is logged once.
  probe.Start(probe.AwaitsThrower());
  probe.After(0.2f, [] { Probe::trace += "later"; });
  for (int i = 0; i < 3; ++i) world.Tick(0.1f);
  // The listener refers to a local variable, so it is removed before the test returns.
  SetLogListener(nullptr);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Trace(), "later");
}

}  // namespace
}  // namespace lk
