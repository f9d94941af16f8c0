/*
 * Loads small XML layouts into a Form canvas and drives them as a player would, with pointer, key
 * and input-method events and simulated frames. BIND ties layout names and attributes to the
 * fields of Form, and handlers named in the XML append to its calls, so a test reads what fired,
 * and in what order, from one vector. The fixture builds a world per test and steps it by hand.
 * Since layout is not redone by a mere change, tests call ForceLayout before they read new sizes.
 */
#include <gtest/gtest.h>

#include "engine/scene/layout.h"
#include "engine/ui/ui.h"

namespace lk {

// The layouts name their elements subject or cells: subject is a single reference, so a second
// element of that name is an error, while cells gathers its elements in layout order. calls is
// left out of BIND, so a layout cannot fill it and it holds handler calls alone.
class Form : public Canvas {
  OBJECT(Form, Canvas);

  // The flag travels as the sign: OnPick(4, true) records -4 and OnPick(25) from a button records
  // 25. Zero would lose the flag, so a test that checks the flag needs a number other than 0.
  void OnPick(int number, bool flag) { calls.push_back(flag ? -number : number); }
  void OnValue(int value) { calls.push_back(value); }

  Ref<Widget> subject;
  std::vector<Ref<Widget>> cells;
  std::vector<int> numbers, calls;
};
BIND(Form, subject, cells, numbers, OnPick, OnValue);

namespace {

class ToolkitTest : public testing::Test {
 protected:
  Form& Load(const std::string& body, const std::string& attributes = "") {
    // Static, so that the count runs on through all tests of the process and no layout name is
    // defined twice.
    static int count = 0;
    const std::string name = "form" + std::to_string(++count);
    DefineLayout(name, "<canvas class='Form' " + attributes + ">\n" + body + "</canvas>");
    Form& form = world.scene().Add<Form>(name);
    form.LayOut();
    return form;
  }
  // Sends the press and release to a point on the screen, not to the widget, so whatever covers
  // that point gets them first. No frame passes between the two.
  void Tap(const Widget& widget) {
    input.PointerDown(widget.ScreenRect().Center());
    input.PointerUp(widget.ScreenRect().Center());
  }
  void Run(int frames) {
    while (frames-- > 0) world.Tick(1.f / 60);
  }

  World world;
  // Declared after world, so the current input is fetched once the world has been built.
  Input& input = Input::Current();
};

TEST_F(ToolkitTest, ALayoutThatDoesNotMatchItsClassNamesFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<box/>", ".xml:1: Form needs an element named subject"},
      {"<box name='subject' colour='red'/>", ".xml:2: colour: Widget has no such value"},
      {"<node name='subject'/>", ".xml:2: name: subject must be a Widget"},
      {"<box name='subject'/>\n<box name='subject'/>", ".xml:3: name: subject is given twice"},
      {"<area name='subject' tap='OnNothing'/>", ".xml:2: tap: no class here has a handler OnNothing"},
      {"<image name='subject' src='' gap='wide'/>", ".xml:2: gap: \"wide\" is not a number"},
      {"<blob name='subject'/>", ".xml:2: no style or piece blob"},
  };
  for (const auto& [body, message] : cases) {
    try {
      Load(body);
      // Reached only if Load accepted the bad layout; without this line such a case would pass
      // unnoticed.
      ADD_FAILURE() << body;
    } catch (const LayoutError& error) {
      // Only the end is compared, as the text before .xml holds a form name that depends on how
      // many forms were loaded earlier.
      EXPECT_TRUE(std::string(error.what()).ends_with(message)) << error.what();
    }
  }
}

// Of the 1000 across, 20 go to padding, 40 to two gaps and 140 to the first box. The 800 left are
// split 1 to 3 between "fill" and "3*", which gives the second box 200 at x = 10 + 140 + 20 = 170.
TEST_F(ToolkitTest, RowsShareTheRoomLeftAndFollowChanges) {
  world.screen_size = {1280, 960};
  Form& form = Load(R"(<row name="subject" size="1000 100" at="bottom-right" pad="10" gap="20">
                         <box name="cells" size="140 40"/><box name="cells" size="fill"/><box name="cells" w="3*"/>
                       </row>)",
                    "numbers='7, {1..3}'");
  EXPECT_EQ(form.numbers, (std::vector{7, 1, 2, 3}));
  // A 1280 by 960 screen yields a canvas of 1920 by 1440, so the bottom-right corner puts the row
  // at 1920 - 1000 and 1440 - 100.
  EXPECT_EQ(form.subject->rect(), (Rect{920, 1340, 1000, 100}));
  EXPECT_EQ(form.cells[0]->rect(), (Rect{10, 30, 140, 40}));
  EXPECT_EQ(form.cells[1]->rect(), (Rect{170, 10, 200, 80}));
  // An inactive box gives up its gap as well as its width: 980 - 20 = 960, and a quarter of that
  // is 240.
  form.cells[0]->SetActive(false);
  form.ForceLayout();
  EXPECT_EQ(form.cells[1]->rect(), (Rect{10, 10, 240, 80}));
}

TEST_F(ToolkitTest, TextWrapsItsParentGrowsAndTightTextShrinks) {
  Form& form = Load(R"(<column name="subject" w="300" at="top"><text name="cells" style="body" text="one"/></column>
                       <text name="cells" w="200" text="A little too long here"/>)");
  // Taken before the text changes, as the measure for the wrapped height; the column has a width
  // but no height, so it follows its text.
  const float one_line = form.subject->Size().y;
  form.cells[0]->As<Text>()->SetText("Several words that need more than a single line");
  form.ForceLayout();
  EXPECT_GE(form.subject->Size().y, 2 * one_line);
  Text& tight = *form.cells[1]->As<Text>();
  EXPECT_TRUE(tight.Fits());
  EXPECT_LT(tight.Lines().style.size, 32);
  // Sixty letters without a space offer no place to break, and shrinking has a limit, so Fits must
  // turn false.
  tight.SetText(std::string(60, 'W'));
  EXPECT_FALSE(tight.Fits());
}

TEST_F(ToolkitTest, OnlyAnUncoveredLiveButtonTakesATap) {
  Form& form = Load(R"xml(<area name="cells" size="100" tap="OnPick(4, true)"/>
                          <box name="subject" size="fill" cover="true"/>)xml");
  Button& button = *form.cells[0]->As<Button>();
  // The covering box is still active here, so this tap must not reach the button below it.
  Tap(button);
  form.subject->SetActive(false);
  // One flag is off at a time and is put back afterwards, so each is shown to block the tap alone
  // and the last tap finds both on.
  for (bool* flag : {&button.interactable, &button.enabled}) {
    *flag = false;
    Tap(button);
    *flag = true;
  }
  EXPECT_TRUE(form.calls.empty());
  Tap(button);
  EXPECT_EQ(form.calls, std::vector{-4});
}

TEST_F(ToolkitTest, ControlsFireOnAChangeAndOnlyOnAChange) {
  Form& form = Load(R"xml(<dropdown name="subject" change="OnValue"/>
                          <toggle name="cells" at="top" change="OnPick(9)"/>)xml");
  Dropdown& dropdown = *form.subject->As<Dropdown>();
  dropdown.SetOptions({"a", "b", "c"});
  // The dropdown already stands at 0, so this is no change and must not call OnValue. The same
  // holds for SetOn(false) on a toggle that is off.
  dropdown.SetValue(0);
  dropdown.SetValue(2);
  form.cells[0]->As<Toggle>()->SetOn(false);
  Tap(*form.cells[0]);
  Tap(dropdown);
  // The tap has just opened the panel; its options need a place on the screen before one can be
  // tapped.
  form.ForceLayout();
  Tap(*form.Find("dropdownPanel")->Children<Toggle>()[1]);
  Run(1);
  // 2 comes from SetValue, -9 from the toggle, which passes its new state as the flag that the
  // layout leaves out, and 1 from the option tapped.
  EXPECT_EQ(form.calls, (std::vector{2, -9, 1}));
  EXPECT_EQ(form.Find("dropdownPanel"), nullptr);
}

TEST_F(ToolkitTest, ADragScrollsInsteadOfTappingThenGlidesAndSpringsBack) {
  Form& form = Load(R"xml(<scroll name="subject" size="400"><column gap="0">
                            <area repeat="30" name="cells" size="400 100" tap="OnPick($i)"/></column></scroll>)xml");
  Scroll& scroll = *form.subject->As<Scroll>();
  // Six moves with a frame after each, so that the scroll sees a movement with a speed: a step of
  // 30 covers 180 in a tenth of a second.
  const auto drag = [&](float step) {
    Vec2 at = scroll.ScreenRect().Center();
    input.PointerDown(at);
    for (int i = 0; i < 6; ++i, Run(1)) input.PointerMove(at += {0, step});
    input.PointerUp(at);
  };
  drag(30);
  // Pulling down at the top goes beyond the start, below 0; 90 frames later the position must be
  // exactly 0 again.
  EXPECT_LT(scroll.Normalized().y, 0);
  Run(90);
  EXPECT_EQ(scroll.Normalized().y, 0);
  drag(-30);
  const float released = scroll.Normalized().y;
  Run(90);
  EXPECT_GT(scroll.Normalized().y, released);
  EXPECT_TRUE(form.calls.empty());

  drag(-30);
  // A press with no movement stops the glide, and the position must then hold for ten frames.
  input.PointerDown(scroll.ScreenRect().Center());
  const float caught = scroll.Normalized().y;
  Run(10);
  EXPECT_EQ(scroll.Normalized().y, caught);
  // Row 25 begins at 2500 in a window 400 high, so it has to be brought into view before a tap at
  // its centre can hit it.
  scroll.Reveal(*form.cells[25]);
  Tap(*form.cells[25]);
  EXPECT_EQ(form.calls, std::vector{25});
}

// The tab is dropped and the composing letter stays out of text(). After "한" the caret moves left
// and b is erased, leaving "a한" with room for two, so "글자수" loses its last syllable. The limit
// counts characters: the result has 4 but takes 10 bytes in UTF-8.
TEST_F(ToolkitTest, AFieldCountsCharactersAndKeepsCompositionApart) {
  InputField& field = *Load("<input name='subject' characterLimit='4'/>").subject->As<InputField>();
  Tap(field);
  input.Type("a\tb");
  input.Compose("ㅎ");
  EXPECT_EQ(field.text(), "ab");
  input.Type("한");
  input.KeyDown(Key::Left);
  input.KeyDown(Key::Backspace);
  input.Type("글자수");
  EXPECT_EQ(field.text(), "a글자한");
}

// A tap inside the field commits what is composing where it stands; the next syllable begins at the tapped caret.
TEST_F(ToolkitTest, ATapDuringACompositionKeepsItWhereItWasTyped) {
  InputField& field = *Load("<input name='subject'/>").subject->As<InputField>();
  Tap(field);
  input.Type("안녕");
  input.Compose("하");
  const Rect rect = field.ScreenRect();
  // One unit inside the left edge, so the caret lands before the first character.
  input.PointerDown({rect.x + 1, rect.Center().y});
  input.PointerUp({rect.x + 1, rect.Center().y});
  EXPECT_EQ(field.text(), "안녕하");
  EXPECT_FALSE(field.IsComposing());
  ASSERT_TRUE(input.TakeInputMethodReset());
  input.Type("하");  // What the input method commits when it is reset.
  input.Compose("세");
  input.Type("세");
  EXPECT_EQ(field.text(), "세안녕하");
}

// However the game ends a composition that the input method still holds, the field has it once, and the input method
// is reset once, so that its late commit does not come back in the next field to take the focus.
TEST_F(ToolkitTest, ACompositionTheGameEndsIsKeptOnce) {
  Form& form = Load("<row size='fill'><input name='subject' size='fill'/><input name='other' size='fill'/></row>");
  InputField& field = *form.subject->As<InputField>();
  const struct {
    const char* name;
    std::function<void()> end;
    std::string kept;
  } cases[] = {
      {"focus taken away", [&] { input.Focus(nullptr); }, "안녕하세요"},
      {"another field tapped", [&] { Tap(*form.Find("other")->As<InputField>()); }, "안녕하세요"},
      {"text replaced", [&] { field.SetText("새 이름"); }, "새 이름"},
  };
  for (const auto& [name, end, kept] : cases) {
    SCOPED_TRACE(name);
    // The field is out of focus here in each round, so setting the text ends no composition and
    // leaves no reset pending, as the check before end() confirms.
    field.SetText("안녕하세");
    Tap(field);
    input.Compose("ㅇ");
    input.Compose("요");
    EXPECT_FALSE(input.TakeInputMethodReset());
    end();
    EXPECT_EQ(field.text(), kept);
    EXPECT_TRUE(input.TakeInputMethodReset());
    EXPECT_FALSE(input.TakeInputMethodReset());
    Tap(field);
    // Plays the late commit of the input method: it arrives after the reset and must be swallowed,
    // even though the field has the focus again.
    input.Type("요");
    EXPECT_EQ(field.text(), kept);
    // The next composition is typed as ever, the same syllable too.
    input.Compose("요");
    input.Type("요");
    EXPECT_EQ(field.text(), kept + "요");
    input.Focus(nullptr);
  }
}

// A commit of the input method's own ends the composition without a reset.
TEST_F(ToolkitTest, ACommittedCompositionNeedsNoReset) {
  InputField& field = *Load("<input name='subject'/>").subject->As<InputField>();
  Tap(field);
  input.Compose("さくら");
  input.Type("さくら");
  input.Focus(nullptr);
  EXPECT_FALSE(input.TakeInputMethodReset());
  EXPECT_EQ(field.text(), "さくら");
}

}  // namespace
}  // namespace lk
