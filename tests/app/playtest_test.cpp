/*
 * Tests the script driver, the monkey and the tamperer on real sessions. FaultsOf is the common
 * path: it writes a script to a fresh folder, runs it in a session, lets a callback go on with
 * that session, and returns the faults as text. The tests compare that text, mostly by looking for
 * a telling part of it. DriverStage and its layout supply the obstacles, and `careless` is the
 * server function with a gap to find.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/playtest/commands.h"
#include "app/playtest/monkey.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/device/preferences.h"
#include "engine/scene/layout.h"
#include "lobby/flow.h"
#include "server/backend.h"
#include "server/call.h"

namespace lk {

// The handlers behind the stage's buttons. Say leaves its word in `said`, which is how a script
// can tell what was tapped.
class DriverStage : public Widget {
  OBJECT(DriverStage, Widget);

  void Say(const std::string& word) { said->SetText(word); }
  void Throw() { throw std::runtime_error("a handler threw"); }
  // The loading canvas is a sibling of the stage's own, so the search starts from the parent.
  // Nothing here disables it again, which is what the "stays up" case needs.
  void Cover() { node().Above<Canvas>()->parent()->Find("Loading Canvas")->As<Canvas>()->enabled = true; }

  Ref<Text> said;
};

BIND(DriverStage, said, Say, Throw, Cover);

namespace server {
// Reads `amount` straight from the record and `count` through Int, so that the tamperer has one
// argument to report and one to pass over.
SERVER_FUNCTION(careless) { return {{"kept", call.Record<int>("amount")}, {"checked", call.Int("count")}}; }
}  // namespace server

namespace playtest {
namespace {

// One button for each obstacle: disabled, inactive, covered by `lid`, or with more words than the
// 200 by 50 label holds. The last two have no name, and scripts reach them as Throw and Cover. The
// list has ten cells, counted from 0, so cell[9] says "last" and cell[10] does not exist.
constexpr const char* kStage = R"xml(
  <node>
    <canvas><box class="DriverStage" size="fill">
      <text name="said" at="top" size="200 50" text="-"/>
      <row at="left">
        <button name="plain" tap="Say(one)"/>
        <button name="grey" tap="Say(grey)" interactable="false"/>
        <button name="hidden" tap="Say(hidden)" active="false"/>
        <box><button name="under" tap="Say(under)"/><box name="lid" size="fill" cover="true"/></box>
        <button name="wordy" tap="Say(far too many words for such a small box)"/>
        <button tap="Throw"/>
        <button tap="Cover"/>
      </row>
      <scroll name="list" at="bottom-right" size="300 200"><column>
        <button repeat="9" name="cell" tap="Say(cell)"/>
        <button name="cell" tap="Say(last)"/>
      </column></scroll>
    </box></canvas>
    <canvas name="Loading Canvas" order="9" enabled="false"><box size="fill" cover="true"/></canvas>
  </node>)xml";

// What the driver finds wrong with a script; "" when it passes.
std::string FaultsOf(const std::string& script, const std::function<void(Session&)>& then = {}) {
  DefineLayout("DriverStageScene", kStage);
  std::string folder = testing::TempDir() + "driver-XXXXXX";
  // mkdtemp writes the final name over the X's in place, hence the mutable data().
  EXPECT_TRUE(mkdtemp(folder.data()));
  // The file's name matters to the case in which the script includes itself as a.play.
  WriteFileAtomically(folder + "/a.play", script);
  std::vector<std::string> faults;
  try {
    Session session({.data_folder = folder, .first_scene = "DriverStageScene", .scripted = true});
    for (const Command& command : ReadScript(folder + "/a.play")) Execute(command, session);
    if (then) then(session);
    faults = session.TakeNewFaults();
  } catch (const std::exception& error) {
    // An exception takes the place of whatever faults the session had gathered, so the text is
    // then its message alone.
    faults = {error.what()};
  }
  // The session ended with the try block, after an exception too, so its folder can now be
  // removed.
  Preferences::Open("");
  std::filesystem::remove_all(folder);
  return Join(faults, "\n");
}

// `tap_if` passes over the covered button without a fault, so the label still says "last". The
// restart builds the stage anew, and the label is back at "-".
TEST(PlaytestDriver, ReachesWhatAPlayerCould) {
  EXPECT_EQ(FaultsOf(R"(
    tap Say  # The first of them that can be reached.
    expect said one
    tap list/cell[9]
    expect DriverStage/said "last"
    tap_if under
    expect said last
    absent hidden
    absent "Loading Canvas"
    restart
    expect said -)"),
            "");
}

TEST(PlaytestDriver, FailsAndSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap under", "covered by lid"},
      {"tap grey", "grey is disabled"},
      {"tap hidden", "nothing called hidden"},
      {"tap cell[10]", "nothing called cell[10]"},
      {"expect said two", "it shows \"-\""},
      {"absent plain", "plain is shown"},
      {"until hidden 1", "did not show"},
      {"type hello", "no input field"},
      {"tap Throw", "a handler threw"},
      {"tap wordy", "of said needs"},
      {"tap Cover\nwait 20", "Loading Canvas stays up"},
      {"wait soon", "not a number"},
      {"wait 1\naccount late", "already started"},
      {"look stage\nexpect_every_popup", "no look at"},
      {"jump", "no such command"},
      {"include a.play", "include each other"},
  };
  // Each case runs in a session of its own, so one failure cannot colour the next.
  for (const auto& [script, reason] : cases) EXPECT_PRED2(Contains, FaultsOf(script), reason) << script;
}

TEST(PlaytestDriver, SeesBlemishes) {
  const auto look_at = [](const std::string& content) {
    // Kept between calls, so that each content is defined under a layout name of its own.
    static int count = 0;
    const std::string layout = "Blemished" + std::to_string(++count);
    DefineLayout(layout, "<box size='fill' cover='true'>" + content + "</box>");
    return FaultsOf("show " + layout + "\nlook it");
  };
  // A clean layout comes first, to show that the frame around the content adds no fault.
  EXPECT_EQ(look_at("<column style='card'><text text='one'/><button text='two'><red_dot/></button></column>"), "");
  // Each content has one blemish. The two buttons of 220, for example, need 440 in a row of 300.
  const std::pair<const char*, const char*> cases[] = {
      {"<text text='one'/><text text='two' x='20'/>", "overlaps \"one\""},
      {"<text text='edge' at='right' x='30'/>", "edge of the screen"},
      {"<box size='300 100' clip='true'><button x='80'/></box>", "is cut by"},
      {"<row style='card' w='300'><button w='220'/><button w='220'/></row>", "sticks out"},
      {"<area size='200 60'/>", "only 200 by 60"},
      {"<text text='squeezed in here' w='100' shrink='0.2'/>", "font of only"},
  };
  for (const auto& [content, reason] : cases) EXPECT_PRED2(Contains, look_at(content), reason) << content;
}

TEST(Monkey, FindsDeadEndsAndDebts) {
  const auto faults_after = [](const Action& damage) {
    // The script brings a session to the lobby before the damage is done, so the damage cannot
    // stop the script itself.
    return FaultsOf("scene Outgame\naccount mid\nuntil profileButton\ndismiss", [&](Session& session) {
      damage();
      Monkey(session, 0, 1).Play(1);
    });
  };
  // Without damage there must be no fault, or the two checks below would prove nothing.
  EXPECT_EQ(faults_after([] {}), "");
  EXPECT_PRED2(Contains, faults_after([] { Lobby().uiViewOutgameMain->HideMainMenu(false); }), "no way on");
  EXPECT_PRED2(Contains, faults_after([] { Gateway().Inventory.SkipTicket.Count = -1; }), "below 0");
}

TEST(Tamperer, FindsAnUncheckedArgument) {
  const std::string faults = FaultsOf("wait 0", [](Session& session) {
    server::Backend& backend = *session.game().embedded_backend();
    // The function request needs the session that this login returns.
    const Json login =
        Json::ParseOrThrow(backend.Handle(R"({"operation":"login","body":{"Kind":"device","Key":"k"}})"));
    // All three arguments start out with valid values, and `careless` never reads `unused`.
    const Json body{{"FunctionName", "careless"}, {"Arguments", {{"amount", 1}, {"count", 1}, {"unused", 1}}}};
    const Json request{{"operation", "function"}, {"session", login["data"]["Session"]}, {"body", body}};
    Tamperer().TamperWith(backend, "careless", request.Dump());
  });
  EXPECT_PRED2(Contains, faults, "careless took -2 for amount");
  // A changed argument is no fault when the function checks it or does not read it.
  EXPECT_FALSE(Contains(faults, "for count") || Contains(faults, "for unused")) << faults;
}

}  // namespace
}  // namespace playtest
}  // namespace lk
