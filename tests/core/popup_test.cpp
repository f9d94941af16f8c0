/*
 * Plays the lobby's popups, alerts, toasts, fades, locks, tabs and scene changes in a whole scene
 * built from inline layouts. The fixture loads that scene and hands its root to the tests, which
 * act on the bound nodes, let frames of 0.02 seconds pass, and then read the result from the node
 * tree. Timing is part of most checks: a call made before Run meets a popup that is still opening
 * or closing. A fake lobby records toasts and consents, and a log listener catches reports
 * wherever these are what is tested.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/log.h"
#include "core/managers/font_setter.h"
#include "core/managers/scene_change_manager.h"
#include "core/managers/text_localizer.h"
#include "core/managers/texts.h"
#include "core/ui/blink_pulse.h"
#include "core/ui/button_restrictor.h"
#include "core/ui/lobby_services.h"
#include "core/ui/popup_stack.h"
#include "core/ui/screen_fitting.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup_alert.h"
#include "core/ui/ui_popup_gdpr.h"
#include "core/ui/ui_popup_toast.h"
#include "core/ui/ui_tab.h"
#include "core/ui/ui_view_fade.h"
#include "core/ui/ui_view_outgame_loading_initial.h"
#include "engine/device/device.h"
#include "engine/scene/layout.h"
#include "engine/ui/ui.h"

namespace lk {

// The root of the Outgame layout. Its fields are bound by name, so each must match a name or bind
// in that layout, and they have to be listed in BIND below.
class PopupScene : public Node, public PopupStack {
  OBJECT(PopupScene, Node);

  Ref<UIPopup> first, second, aside;
  Ref<UIPopupToast> toast;
  Ref<UIViewFade> fade;
  Ref<Widget> fitted;
};
BIND(PopupScene, first, second, aside, toast, fade, fitted);

namespace {

// Keeps what the tests ask about and ignores the rest. A test only has to hold one alive: nothing
// passes it on, so creating it is what makes it the lobby in use.
struct FakeLobby : LobbyServices {
  void ShowToast(const std::string& text, bool) override { toast = text; }
  void SetGDPRAgree() override { ++consents; }
  void OpenPrivacyPage() override {}
  void OnPurchseShopItem(const std::string&) override {}
  const std::string& LoginPhaseText() const override { return phase; }

  std::string toast, phase;
  int consents = 0;
};

class PopupTest : public testing::Test {
 protected:
  // The layouts must be defined before LoadScene builds from them. Ingame and Outgame both ask for
  // CoreManagers, which lets the last test check that the managers are not created twice.
  PopupTest() {
    DefineLayout("CoreManagers", R"(<node><PersistAcrossScenes/><OptionManager/><PerformanceManager/><LanguageManager/>
                                          <SoundManager/><SceneChangeManager/></node>)");
    DefineLayout("Ingame", "<node><ManagerLoader managersPrefabe='CoreManagers'/></node>");
    DefineLayout("Outgame", R"(
      <node class="PopupScene">
        <node><ManagerLoader managersPrefabe="CoreManagers"/><UIManager/></node>
        <canvas name="Popup Canvas" bind="canvasScalers">
          <AspectRatioModifier/>
          <box name="fitted" bind="heightAdjustedUIList, safeZoneAdjustedUIList" size="fill" margin="10 20 30 40"/>
          <UIPopup name="first"/><UIPopup name="second"><box name="bar" bind="topBarPosition" at="top" x="12"/></UIPopup><UIPopupToast name="toast"/>
        </canvas>
        <UIViewFade bind="fade"/>
        <canvas name="Popup Canvas Over Fade"/>
        <canvas name="Side Canvas"><UIPopup name="aside"/></canvas>
      </node>)");
    world.LoadScene("Outgame");
    Run(0.02f);
    scene = FindObject<PopupScene>();
  }
  // Rounds to whole frames, so 0.2 seconds is ten ticks and 0.04 is two. Adding up float steps
  // instead could give one frame more or less.
  void Run(float seconds) {
    for (long frames = std::lround(seconds * 50); frames > 0; --frames) world.Tick(0.02f);
  }
  int Count(std::string_view name) {
    int count = 0;
    // The comma returns true whatever was counted, which keeps Visit going through the whole tree.
    world.root().Visit([&](Node& node) { return count += node.name == name && node.IsActive(), true; });
    return count;
  }
  // An empty answer means that no toast is on the screen, as the label is then not found.
  std::string Toast() {
    Node* label = world.Find("toastText");
    return label ? label->As<Text>()->text() : "";
  }

  World world;
  Ref<PopupScene> scene;
};

TEST_F(PopupTest, ACloseWhileOpeningIsDroppedAndAnOpenWhileClosingWins) {
  scene->first->Open();
  // Stopping the routine holds the popup in the middle of opening, so that Close surely meets it
  // there and is dropped. The second Open below then has to finish what was cut off.
  scene->first->StopRoutines();
  scene->first->Close();
  Run(0.2f);
  ASSERT_TRUE(scene->first->IsOpen());
  scene->first->Open();
  Run(0.2f);
  scene->first->Close();
  // Two frames are enough to be in the middle of closing when Open comes. The popup must then
  // return to full size and have one dimmer, not a second from the new opening.
  Run(0.04f);
  scene->first->Open();
  Run(0.5f);
  EXPECT_TRUE(scene->first->IsOpen());
  EXPECT_EQ(scene->first->scale, (Vec2{1, 1}));
  EXPECT_EQ(Count("Popup Back"), 1);
  EXPECT_TRUE(scene->CloseTopPopup());
  Run(0.2f);
  EXPECT_EQ(Count("Popup Back"), 0);
  EXPECT_FALSE(scene->CloseTopPopup());
}

TEST_F(PopupTest, TheBackKeySkipsAPopupThatWasClosedUnderAnother) {
  UIManager::Instance()->ShowAlert("below");
  scene->first->Open();
  scene->second->Open();
  Run(0.2f);
  // Of three popups one is closed out of turn, which leaves two for the back key. Had the closed
  // one kept its place, a press would be spent on it and a popup would remain at the end.
  scene->first->Close();
  for (int i = 0; i < 2; ++i, Run(0.2f)) EXPECT_TRUE(scene->CloseTopPopup());
  EXPECT_EQ(FindObject<UIPopup>(), nullptr);
}

// The two popups and the alert each add a dimmer to the popup canvas, which makes three, although
// the alert itself lies on the canvas over the fade and is alone there. A popup on another canvas,
// such as "aside", keeps its dimmer next to itself.
TEST_F(PopupTest, APopupOpensInFrontAndAnAlertOverTheFadeDimsThePopupCanvas) {
  scene->second->Open();
  scene->first->Open();
  EXPECT_GT(scene->first->SiblingIndex(), scene->second->SiblingIndex());
  UIManager::Instance()->ShowAlert("offline", {}, {}, true);
  const UIPopupAlert& alert = *FindObject<UIPopupAlert>();
  EXPECT_EQ(alert.parent()->name, "Popup Canvas Over Fade");
  int dimmers = 0;
  for (const auto& child : UIManager::Instance()->PopupCanvas()->children()) dimmers += child->name == "Popup Back";
  EXPECT_EQ(dimmers, 3);
  EXPECT_EQ(alert.parent()->children().size(), 1u);
  scene->aside->Open();
  EXPECT_EQ(scene->aside->parent()->children().size(), 2u) << "its dimmer stays beside it";
}

TEST_F(PopupTest, APopupOpenedAfterAnAlertGoesBeneathItAndItsDimmer) {
  Node& canvas = *UIManager::Instance()->PopupCanvas();
  // Names the node just behind the given one. at() throws if there is none, so a popup without its
  // dimmer can't pass unnoticed.
  const auto below = [&](const Node& node) { return canvas.children().at(node.SiblingIndex() - 1)->name; };
  UIManager::Instance()->ShowAlert("first question");
  const Ref<UIPopupAlert> alert = FindObject<UIPopupAlert>();
  scene->first->Open();
  EXPECT_LT(scene->first->SiblingIndex(), alert->SiblingIndex());
  EXPECT_EQ(below(*alert), "Popup Back");
  EXPECT_EQ(below(*scene->first), "Popup Back");
  EXPECT_EQ(alert->SiblingIndex() - scene->first->SiblingIndex(), 2) << "the alert's dimmer lies between";

  UIManager::Instance()->ShowAlert("second question");
  const UIPopupAlert* newest = nullptr;
  // Children are kept from back to front, so the last alert found is the one in front.
  for (const auto& child : canvas.children()) newest = child->As<UIPopupAlert>() ? child->As<UIPopupAlert>() : newest;
  EXPECT_NE(newest, alert.get());
  EXPECT_EQ(newest->SiblingIndex() + 1, static_cast<int>(canvas.children().size())) << "an alert goes on top";

  Run(0.2f);
  // Run is part of the loop's step, so each alert has finished closing before the next is looked
  // for. Only after both does the older popup come to the top.
  for (int i = 0; i < 2; ++i, Run(0.2f)) {
    EXPECT_TRUE(scene->TopPopup()->As<UIPopupAlert>()) << "the back key answers the alerts first";
    scene->CloseTopPopup();
  }
  EXPECT_EQ(scene->TopPopup(), scene->first.get());
}

TEST_F(PopupTest, AnAlertAnswersOnce) {
  std::string answers;
  UIManager::Instance()->ShowAlert(
      "Buy?", [&] { answers += "y"; }, [&] { answers += "n"; });
  const Ref<UIPopupAlert> alert = FindObject<UIPopupAlert>();
  // This press comes while the alert is still opening, when a close is dropped, so the alert is
  // still there for the presses below. They may close it but must not answer again, and closing
  // must not count as a "no".
  alert->OnAcceptButton();
  Run(0.2f);
  alert->OnAcceptButton();
  alert->OnAcceptButton();
  alert->Close();
  Run(0.2f);
  EXPECT_EQ(answers, "y");
  EXPECT_FALSE(alert);
}

TEST_F(PopupTest, TheConsentIsGivenOnce) {
  FakeLobby lobby;
  auto& consent = UIManager::Instance()->PopupCanvas()->Add<UIPopupGDPR>("UIPopupGDPR");
  consent.Open();
  Run(0.2f);
  const Button& ok = *consent.Find("okButton")->As<Button>();
  std::string pressable;
  for (int click = 0; click < 3; ++click) {
    pressable += ok.interactable ? "y" : "n";
    consent.OnCheckBoxClicked();
  }
  // The button is read before each of the three clicks and once after them: off, on, off, on. The
  // box is therefore left ticked for the two presses of OK, of which only one may count.
  EXPECT_EQ(pressable + (ok.interactable ? "y" : "n"), "nyny");
  consent.OnOkButtonClicked();
  consent.OnOkButtonClicked();
  EXPECT_EQ(lobby.consents, 1);
  Run(0.5f);
  consent.Open();
  EXPECT_FALSE(ok.interactable) << "ticked before, and still not pressable on opening";
}

TEST_F(PopupTest, ALockedButtonWaitsForThePlayerAndOpensWithTheLevel) {
  FakeLobby lobby;
  std::optional<int> level;
  // The level is a static function that refers to a local variable, so it must be cleared before
  // the test ends.
  ButtonRestrictor::player_level = [&] { return level; };
  Button& button = scene->fitted->Create<Button>();
  ButtonRestrictor& lock = button.Create<ButtonRestrictor>();
  Button& dark = scene->fitted->Create<Button>();
  // A button that is already black shows that a lock changes whatever colour the button has, and
  // gives back that colour, not white, when it opens.
  dark.normalColor = kBlack;
  dark.Create<ButtonRestrictor>().requiredUserLevel = 10;
  int opened = 0;
  lock.requiredUserLevel = 10;
  lock.onClick.Connect([&] { ++opened; });
  // Sets the level, lets the lock see it for one frame, then taps. The result tells whether the
  // white and the black button have their own colours, whether a toast names level 10, and how
  // many taps went through.
  const auto tapAt = [&](std::optional<int> now) {
    level = now;
    lobby.toast.clear();
    Run(0.02f);
    lock.OnClick();
    return std::tuple(button.normalColor == kWhite, dark.normalColor == kBlack,
                      lobby.toast.find("10") != std::string::npos, opened);
  };
  // While the level is not known the buttons keep their looks, but a tap neither opens anything
  // nor shows a toast.
  EXPECT_EQ(tapAt({}), std::tuple(true, true, false, 0));
  EXPECT_EQ(tapAt(9), std::tuple(false, false, true, 0));
  EXPECT_EQ(tapAt(10), std::tuple(true, true, false, 1));
  ButtonRestrictor::player_level = {};
}

TEST_F(PopupTest, AnOpenedLockHidesTheTutorialsPointersOnItsButtonButNoBareFrame) {
  FakeLobby lobby;
  ButtonRestrictor::player_level = [] { return 3; };
  // Of the parts named for the tutorial, the images go, and so do the boxes that blink or have a
  // fill or a background. TutorialFrame draws nothing itself, so it stays and only the arrow
  // inside it goes.
  DefineLayout("Pointed", R"(<button>
    <ButtonRestrictor requiredUserLevel="3"/>
    <image name="pointerTutorial"/>
    <box name="TutorialFrame"><image name="TutorialArrow"/></box>
    <box name="blinkingTutorial"><ToggleOnAndOff frequency="100"/></box>
    <box name="shadeTutorial" fillColor="#00000080"/>
    <box name="ringTutorial" bg="UI/selected"/>
    <box active="false"><image name="asideTutorial"/></box>
    <image name="plain"/>
  </button>)");
  Node& button = scene->fitted->Add("Pointed");
  Run(0.1f);
  int opened = 0;
  button.Get<ButtonRestrictor>()->onClick.Connect([&] { ++opened; });
  button.Get<ButtonRestrictor>()->OnClick();
  ButtonRestrictor::player_level = {};
  EXPECT_EQ(opened, 1);
  std::string shown;
  button.Visit([&](Node& part) { return shown += part.IsActive() ? part.name + " " : "", true; });
  // asideTutorial is listed although the box around it is off: IsActive tells a node's own switch
  // here, and a part that was hidden already is left alone.
  EXPECT_EQ(shown, "Pointed TutorialFrame asideTutorial plain ");
}

// A lock put on a picture by mistake is reported once and does nothing, and the rest of its screen works.
TEST_F(PopupTest, ALockOnANodeThatIsNoButtonIsReportedAndLeftInert) {
  FakeLobby lobby;
  ButtonRestrictor::player_level = [] { return 3; };
  std::vector<std::string> errors;
  SetLogListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  DefineLayout("HalfLocked", R"(<box>
    <image name="picture"><ButtonRestrictor requiredUserLevel="10"/></image>
    <button name="next"><ButtonRestrictor requiredUserLevel="10"/></button>
  </box>)");
  Node& screen = scene->fitted->Add("HalfLocked");
  // Five frames with a single error in the end show that the lock reports once when it finds no
  // button, and not at every frame.
  Run(0.1f);
  SetLogListener(nullptr);
  ButtonRestrictor::player_level = {};
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("picture"), std::string::npos) << errors[0];
  const Button& next = *screen.Find("next")->As<Button>();
  // A locked button looks the same pressed or not, which shows that the lock beside the faulty one
  // took effect.
  EXPECT_EQ(next.normalColor, next.pressedColor);
}

TEST_F(PopupTest, AHighlightSweepsFromItsOffsetPastTheEdgeAndRepeatsWhenAsked) {
  DefineLayout("Glows", R"(<box>
    <image name="wide"><BlinkPulse originalOffset="-3" duration="1"/></image>
    <image name="still"><BlinkPulse duration="0"/></image>
  </box>)");
  Node& glows = scene->fitted->Add("Glows");
  Run(0.02f);
  Image& wide = *glows.Find("wide")->As<Image>();
  wide.Get<BlinkPulse>()->Pulse(false);
  // The highlight goes from -3 to -1 in its one second, so it is at -2 halfway and then stays at
  // -1. When it repeats, 1.2 seconds are one full sweep and a fifth of the next: -3 + 0.2 * 2 =
  // -2.6.
  Run(0.5f);
  EXPECT_NEAR(wide.sweep, -2, 0.1f);
  Run(1);
  EXPECT_NEAR(wide.sweep, -1, 0.05f);
  wide.Get<BlinkPulse>()->Pulse(true);
  Run(1.2f);
  EXPECT_NEAR(wide.sweep, -2.6f, 0.1f);

  // A repeating sweep of no length has no time between its rounds, so the point is that these
  // frames come to an end at all.
  glows.Find("still")->Get<BlinkPulse>()->Pulse(true);
  Run(0.1f);
}

TEST_F(PopupTest, SettersWithoutALabelAreSkipped) {
  // Any line in the log fails the test, so the setters have to pass over a node without text
  // silently.
  SetLogListener([](LogLevel, std::string_view line) { ADD_FAILURE() << line; });
  scene->fitted->Create<FontSetter>();
  scene->fitted->Create<TextLocalizer>();
  SetLogListener(nullptr);
}

TEST_F(PopupTest, QueuedToastsHurryAndTheLastStays) {
  for (const char* text : {"a", "b", "c"}) scene->toast->ShowToast(text, false);
  std::string seen;
  // A look every half second or so: "a" and "b" have others waiting and are seen twice, for about
  // a second each, while "c" stays for five looks. The tenth look finds no toast and adds nothing.
  for (int i = 0; i < 10; ++i, Run(0.53f)) seen += Toast();
  EXPECT_EQ(seen, "aabbccccc");
}

TEST_F(PopupTest, TheToastNeverSticks) {
  // Three ways to upset a toast: the back key while another one waits, a pause about as long as a
  // toast lasts, and an urgent toast that cuts in. After each of them the next toast must show
  // within half a second, and be gone three seconds later.
  const Action mishaps[] = {
      [&] { scene->toast->ShowToast("waiting", false), Run(0.5f), scene->CloseTopPopup(), Run(0.5f); },
      [&] { Run(2.56f); },
      [&] { scene->toast->ShowToast("urgent", true), Run(3); },
  };
  for (const Action& mishap : mishaps) {
    scene->toast->ShowToast("first", false);
    mishap();
    scene->toast->ShowToast("later", false);
    Run(0.5f);
    EXPECT_EQ(Toast(), "later");
    Run(3);
    EXPECT_EQ(Toast(), "");
  }
}

TEST_F(PopupTest, ANewFadeCallsOffTheOld) {
  scene->fade->FadeIn(false, 0.75f);
  // The first fade has a quarter of a second left. If it ran on, its end would hide the canvas
  // that the second fade needs to keep showing.
  Run(0.5f);
  scene->fade->FadeOut(false, 0.75f);
  Run(1);
  EXPECT_TRUE(UIManager::Instance()->IsCanvasShowing(kFadeCanvas));
  // The three times add up to 0.9 seconds, so the canvas must be hidden again after one.
  scene->fade->FadeOutIn(true, 0.5f, 0.2f, 0.2f);
  Run(1);
  EXPECT_FALSE(UIManager::Instance()->IsCanvasShowing(kFadeCanvas));
}

TEST_F(PopupTest, LayoutsFollowTheScreensShape) {
  // The layout's own margins are 10 20 30 40; fitting adds to them and puts them back.
  const std::pair<Vec2, Insets> cases[] = {{{2340, 1080}, {100, 20, 100, 40}}, {{2160, 1200}, {10, 20, 30, 40}},
                                           {{1920, 1200}, {10, 80, 30, 100}},  {{2048, 1536}, {10, 200, 30, 220}},
                                           {{1280, 800}, {10, 80, 30, 100}},   {{1024, 768}, {10, 200, 30, 220}},
                                           {{1200, 2220}, {100, 20, 100, 40}}, {{1920, 1080}, {10, 20, 30, 40}}};
  // A screen squarer than 1920 x 1080 gets the extra height split between top and bottom, in units
  // of a width of 1920. 2048 x 1536 is 1440 such units high, 360 too many, so 180 go to each side;
  // 1920 x 1200 and 1280 x 800 have the same shape and both get 60. The last case returns to the
  // layout's own margins, which shows that nothing piles up from one screen to the next.
  for (const auto& [screen, margin] : cases) {
    world.screen_size = screen;
    Run(0.02f);
    EXPECT_EQ(scene->fitted->margin(), margin) << screen.x;
  }

  // The bar moves up by the same 180 that the margin above grows by, and keeps its own x of 12.
  // The popup is closed after each round, so that the next Open meets the new screen.
  for (const auto& [screen, shift] : {std::pair(Vec2{1920, 1080}, Vec2{12, 0}), {{2048, 1536}, {12, -180}}}) {
    world.screen_size = screen;
    scene->second->Open();
    Run(0.2f);
    EXPECT_EQ(world.Find("bar")->As<Widget>()->shift(), shift) << screen.x;
    scene->second->Close();
    Run(0.2f);
  }
}

// Lists of a layout that disagree with each other, or are shorter than the code reads, are logged as the layout's
// fault when it is built, and what they do hold still works.
TEST_F(PopupTest, ShortListsOfALayoutAreLoggedAndTheRestWorks) {
  std::vector<std::string> errors, warnings;
  SetLogListener([&](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) (level == LogLevel::Error ? errors : warnings).emplace_back(line);
  });
  DefineLayout("ThreeTabsTwoLabels", R"(<box name="bar"><UITab/>
      <image repeat="3" bind="tabBackgrounds"/><text repeat="2" bind="tabLabels" text="$n"/>
      <box repeat="3" name="page$n" bind="tabContents"/></box>)");
  UITab& tabs = *scene->fitted->Add("ThreeTabsTwoLabels").Get<UITab>();
  EXPECT_EQ(errors, std::vector<std::string>{"The tabs on \"bar\" have 3 pictures, 2 labels and 3 panels"});
  const auto shown = [&] {
    std::string pages;
    for (const Ref<Node>& page : tabs.tabContents) pages += page->IsActive() ? page->name : "";
    return pages;
  };
  EXPECT_EQ(shown(), "page1page2page3") << "a tab bar chooses nothing until its screen asks";
  // Tab 2 has no label but still opens its page. Tabs 5 and -1 don't exist, and leave the page
  // that was showing.
  for (const auto& [tab, pages] : {std::pair{1, "page2"}, {2, "page3"}, {5, "page3"}, {-1, "page3"}}) {
    tabs.OnTabButton(tab);
    EXPECT_EQ(shown(), pages) << tab;
  }
  EXPECT_EQ(tabs.tabButtons.size(), 2u);
  EXPECT_EQ(warnings.size(), 2u);

  errors.clear();
  DefineLayout("TwoShimmers", R"(<node><UIManager holographicPowerList="0, 0.5"/></node>)");
  const UIManager& shimmers = *scene->fitted->Add("TwoShimmers").Get<UIManager>();
  EXPECT_EQ(errors.size(), 1u);
  // Rank 2 reads the second entry of the list. Ranks that it doesn't reach, on either side, get 0
  // and not the nearest entry.
  const std::pair<int, float> kRanks[] = {{0, 0}, {2, 0.5f}, {3, 0}, {10, 0}};
  for (const auto& [rank, power] : kRanks) EXPECT_EQ(shimmers.GetHolographicPower(rank), power) << rank;

  // English takes the third logo, which a list of one lacks: the view shows no logo and the rest of itself.
  errors.clear();
  warnings.clear();
  const std::string kView = "UIViewOutgameLoadingInitial";
  const std::string shipped = ReadResource("layouts/" + kView + ".xml").value();
  std::string oneLogo = shipped;
  const std::string logos = R"(logoList="Logo/logo_ja, Logo/logo_zh, Logo/logo")";
  // If the shipped layout no longer had this exact list, there would be nothing to shorten, so the
  // test stops here instead of going on with a bad position.
  ASSERT_NE(oneLogo.find(logos), std::string::npos);
  oneLogo.replace(oneLogo.find(logos), logos.size(), R"(logoList="Logo/logo_ja")");
  DefineLayout(kView, oneLogo);
  Node& view = world.scene().Add<UIViewOutgameLoadingInitial>(kView).node();
  // Put back at once, so that views built later get the shipped layout. The view above is already
  // built and keeps its short list.
  DefineLayout(kView, shipped);
  // Switched off by hand, so that finding it on again proves that the view went on past the
  // missing logo.
  view.Find("loadingMenu")->SetActive(false);
  Run(0.04f);
  EXPECT_EQ(warnings, std::vector<std::string>{"No entry 2 in the loading view's logoList, which holds 1"});
  EXPECT_TRUE(view.Find("loadingMenu")->IsActive());
  EXPECT_EQ(view.Find("loadingText")->As<Text>()->text(), UiText("loading_loading"));
  EXPECT_FALSE(view.Find("logo")->As<Image>()->sprite());
  EXPECT_TRUE(errors.empty());
  SetLogListener(nullptr);
}

TEST_F(PopupTest, ManagersOutliveScenesAndCountOnlyRealChanges) {
  const Ref<SceneChangeManager> scenes = SceneChangeManager::Instance();
  int& frameRate = Device::Current().target_frame_rate;
  // A value that the managers wouldn't set themselves, so any change to the frame rate shows.
  frameRate = 77;
  scenes->LoadOutGame(false, false);
  Run(0.02f);
  EXPECT_TRUE(scene);
  EXPECT_EQ(frameRate, 77) << "a lobby that stays keeps the battle's frame rate and resolution too";
  // This time the lobby is really loaded again and the old scene goes, but going from a scene to
  // itself doesn't count as a change.
  scenes->LoadOutGame(true, false);
  Run(0.02f);
  EXPECT_FALSE(scene);
  EXPECT_EQ(scenes->NumberOfSceneChanges(), 0);
  scenes->LoadInGame(false, false);
  Run(0.02f);
  frameRate = 77;
  scenes->LoadOutGame(false, false);
  // Read before any frame has run, so the rate is reset by the call itself and not by the scene
  // that follows.
  EXPECT_EQ(frameRate, 30) << "reset as the lobby is asked for";
  Run(0.02f);
  EXPECT_EQ(scenes->NumberOfSceneChanges(), 2);
  EXPECT_EQ(scenes->PreviousSceneName(), "Ingame");
  // Each scene's loader asks for the managers, but those of the first scene live on, so no second
  // set may appear.
  EXPECT_EQ(Count("Managers"), 1);
}

}  // namespace
}  // namespace lk
