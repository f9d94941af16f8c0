/*
 * Carries out the commands of a playtest script on a session. Validate and Execute look a command
 * up in the same table, which also holds the limits on its arguments, so the functions can index
 * the required ones without checking. Those that act on the screen find their target, send the
 * input and let the session settle before the next command. Those that prepare the account or the
 * backend run at once in a started game and otherwise wait in the session's before_first_frame. A
 * command that cannot do its work throws a runtime_error with the reason.
 */
#include "app/playtest/commands.h"

#include <cstdio>
#include <stdexcept>

#include "app/playtest/monkey.h"
#include "app/playtest/screen.h"
#include "backend/server_network_manager.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/ui/ui.h"
#include "platform/scripted_transport.h"
#include "server/backend.h"
#include "server/rules.h"

namespace lk::playtest {
namespace {

constexpr double kReachSeconds = 5, kUntilSeconds = 30;
constexpr int kShownLayoutOrder = 1000;

void Require(bool holds, const std::string& otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

void Write(const std::string& file, const std::string& text) {
  MakeFolderFor(file);
  Require(WriteFileAtomically(file, text), "cannot write " + file);
}

// Waits for the target, and then for whatever brought it to come to rest.
Vec2 Reach(Session& session, const std::string& path, Aim (*aim_at)(std::string_view)) {
  // Called for its effect: the game has to be running before anything can be aimed at.
  session.game();
  Aim aim = aim_at(path);
  // Each try is stored in `aim`, so the message below gives the obstacle of the latest one, not of
  // the first.
  const auto reachable = [&] { return (aim = aim_at(path)).pixel.has_value(); };
  // A target that can be reached at once is used as it is. One that turns up during the wait may
  // still be moving, so it is aimed at again after settling, with up to five more seconds in case
  // something covers it meanwhile.
  if (!aim.pixel && session.RunUntil(reachable, kReachSeconds)) {
    session.Settle();
    session.RunUntil(reachable, kReachSeconds);
  }
  Require(aim.pixel.has_value(), aim.obstacle);
  return *aim.pixel;
}

// Looks once and does not wait, unlike Reach. The result tells Dismiss whether a tap was made, and
// the settling is already done when it returns true.
bool TapIfReachable(Session& session, const std::string& path) {
  session.game();
  const Aim aim = AimAtControl(path);
  if (!aim.pixel) return false;
  session.Tap(*aim.pixel);
  session.Settle();
  return true;
}

void Account(Session& session, const Command& command) {
  const std::string& kind = command.arguments[0];
  Require(!session.IsStarted(), "the game has already started");
  Require(kind == "new" || kind == "mid" || kind == "late", "an account is new, mid or late");
  // Drops whatever was waiting for the first frame, including earlier goods, setting, rule, hero
  // and fail commands. The account command therefore has to come before those.
  session.before_first_frame = nullptr;
  if (kind == "new") return;
  // Deferred because the backend exists only once the game has been built, while the guest must be
  // in place before the first frame.
  session.before_first_frame = [stage = kind == "mid" ? server::Stage::Mid : server::Stage::Late](Game& game) {
    Require(game.embedded_backend(), "a prepared account needs the embedded backend");
    game.embedded_backend()->PrepareGuest(Device::Current().InstallId(), stage);
    // A guest who has consented and seen the opening story.
    for (const char* key : {"is_agree_gdpr", "is_opening_seen", "option_login_mode"}) Preferences::SetInt(key, 1);
  };
}

// Changes only the options, which are read when the game is built, so a running game would not
// notice.
void Scene(Session& session, const Command& command) {
  Require(!session.IsStarted(), "the game has already started");
  session.options.first_scene = command.arguments[0];
}

void Show(Session& session, const Command& command) {
  Node& scene = session.game().world().scene();
  // Kept between calls, so that a second show replaces the layout of the first instead of piling
  // up on it.
  static Ref<Canvas> canvas;
  if (canvas) canvas->Destroy();
  canvas = &scene.Create<Canvas>("Shown Canvas");
  canvas->order = kShownLayoutOrder;
  Node& shown = canvas->Add(command.arguments[0]);
  const Member* open = shown.Class().Find("Open");
  // Open is called by way of the class information, since the type of the layout is not known
  // here. An Open that takes parameters is left alone, as there is nothing to pass to it.
  if (open && open->kind == Member::Kind::Method && open->parameters.empty()) open->call(shown, nullptr);
  shown.SetActive(true);
  session.Settle();
}

void Tap(Session& session, const Command& command) {
  session.Tap(Reach(session, command.Rest(0), AimAtControl));
  session.Settle();
}

void TapIf(Session& session, const Command& command) { TapIfReachable(session, command.Rest(0)); }

void Drag(Session& session, const Command& command) {
  const Vec2 from = Reach(session, command.arguments[0], AimAtArea);
  const Vec2 units{float(command.Number(1)), float(command.Number(2))};
  // The distance is given in layout units and the session drags in pixels. On a canvas with 2
  // pixels per unit, "drag Map 0 100" moves by 200 pixels. The canvas is that of the widget hit at
  // the starting point.
  session.Drag(from, units * Canvas::HitTestAll(from)->Above<Canvas>()->PixelsPerUnit());
  session.Settle();
}

// The text goes to whichever field has the focus, so a script taps the field first. Nothing is
// typed when there is none.
void Type(Session& session, const Command& command) {
  session.game();
  Require(Input::Current().Focused(), "no input field has the focus");
  Input::Current().Type(command.Rest(0));
  session.Run(0.1);
}

void Erase(Session& session, const Command&) {
  session.game();
  Require(Input::Current().Focused(), "no input field has the focus");
  session.Press(Key::End);
  // The length is read once, before the first press, because the text shrinks as the loop runs.
  // The End key comes first since Backspace takes what is in front of the cursor.
  for (size_t left = Input::Current().Focused()->text().size(); left > 0; --left) session.Press(Key::Backspace);
}

// With the key as a template parameter, each key gives a function with the signature that the
// command table needs.
template <Key key>
void Press(Session& session, const Command&) {
  session.Press(key);
  session.Settle();
}

// Works on the open popups until none is left or the game has quit. A round tries the button for
// the next popup first, then normally the back key; a popup that does not react gets a tap on a
// control instead. After 120 rounds the command fails and names the last popup of the list.
void Dismiss(Session& session, const Command&) {
  constexpr int kMostSteps = 120, kPatience = 3;
  session.game();
  session.Settle();
  std::vector<Node*> last_open;
  for (int step = 0, unchanged = 0; !session.HasQuit(); ++step) {
    session.WaitOutCover();
    const std::vector<Node*> open = OpenPopups();
    if (open.empty()) return;
    Require(step < kMostSteps, PathOf(*open.back()) + " does not close");
    // The exchange stores this round's popups and returns those of the round before. While the
    // same ones stay open the count goes 0, 1, 2, 3, so the fourth round is the first to tap a
    // control. Any change sets it back to 0.
    unchanged = std::exchange(last_open, open) == open ? unchanged + 1 : 0;
    // The tap has already settled the session, so the rest of the round is skipped.
    if (TapIfReachable(session, "OnShowNextButtonClicked")) continue;
    // Some popups ignore the back key and want to be answered.
    if (const auto controls = ReachableControls(); unchanged >= kPatience && !controls.empty()) {
      session.Tap(controls.back().second);
    } else {
      session.Press(Key::Back);
    }
    session.Settle();
  }
}

void Wait(Session& session, const Command& command) {
  session.game();
  session.Run(command.Number(0));
}

template <bool shown>
void Until(Session& session, const Command& command) {
  const std::string& path = command.arguments[0];
  // One condition serves both commands: Until<true> ends when something is found, Until<false>
  // when nothing is. The time limit is the second argument, or 30 seconds without one.
  const bool came =
      session.RunUntil([&] { return FindShown(path).empty() != shown; }, command.Number(1, kUntilSeconds));
  Require(came, path + (shown ? " did not show" : " did not go"));
  session.Settle();
}

void Expect(Session& session, const Command& command) {
  session.game();
  const std::vector<Node*> found = FindShown(command.arguments[0]);
  Require(!found.empty(), "nothing called " + command.arguments[0] + " is shown");
  std::vector<std::string> texts;
  texts.reserve(found.size());
  for (Node* node : found) texts.push_back(Join(TextsIn(*node), " | "));
  // The texts of all matches are searched as one line. If one shows "Gold" and another "50", the
  // line is "Gold | 50", and the expected text may come from either or span both.
  Require(Contains(Join(texts, " | "), command.Rest(1)), "it shows \"" + Join(texts, " | ") + "\"");
}

void Absent(Session& session, const Command& command) {
  session.game();
  const std::vector<Node*> found = FindShown(command.Rest(0));
  if (!found.empty()) throw std::runtime_error(PathOf(*found[0]) + " is shown");
}

void Look(Session& session, const Command& command) { session.Look(command.arguments[0]); }

// Depends on earlier look commands and fails with the full list of the popups still missing, not
// just the first.
void ExpectEveryPopup(Session& session, const Command&) {
  const std::vector<std::string> unseen = session.popups.Unseen();
  Require(unseen.empty(), "there was no look at " + Join(unseen, ", "));
}

void Shot(Session& session, const Command& command) { session.Shoot(command.arguments[0]); }

void Dump(Session& session, const Command& command) {
  session.game();
  Write(command.arguments[0], DumpScreen());
}

void State(Session& session, const Command& command) {
  session.game();
  Write(command.arguments[0], JsonFormatter::FormatJson(Gateway().StateAsJson()));
}

void MoveClock(Session&, const Command& command) { Clock::Advance(command.Number(0)); }

void Pause(Session& session, const Command& command) {
  session.Pause(command.Number(0));
  session.Settle();
}

void Restart(Session& session, const Command&) { session.Restart(); }

void Reinstall(Session& session, const Command&) { session.Reinstall(); }

// For what greets the player only by chance.
void RestartUntil(Session& session, const Command& command) {
  constexpr int kMostStarts = 30;
  const auto shown = [&] { return !FindShown(command.arguments[0]).empty(); };
  // The screen is watched before each restart, so nothing is restarted if the thing already shows.
  // At most 30 restarts are made, which gives 31 waits of up to five seconds.
  for (int starts = 0; !session.RunUntil(shown, kReachSeconds); ++starts) {
    Require(starts < kMostStarts, command.arguments[0] + " did not show");
    session.Restart();
  }
  session.WaitOutCover();
  session.Settle();
}

void Preference(Session& session, const Command& command) {
  session.game();
  Preferences::SetInt(command.arguments[0], int(command.Number(1)));
}

// Does not start the game, so that it can come before the first login.
void WhenRunning(Session& session, const std::function<void(Game&)>& action) {
  if (session.IsStarted()) return action(session.game());
  // The earlier function is kept inside the new one and runs first, so waiting commands take
  // effect in the order of the script. Assigning the action alone would lose those before it.
  session.before_first_frame = [earlier = session.before_first_frame, action](Game& game) {
    if (earlier) earlier(game);
    action(game);
  };
}

void Fail(Session& session, const Command& command) {
  // Parsed right away, so an unknown kind of fault fails at this command and not later at the
  // first frame.
  const auto fault = ScriptedTransport::ParseFault(command.arguments[1]);
  Require(fault.has_value(), "a request fails with error, empty, network, lose or drop");
  WhenRunning(session,
              [&session, name = command.arguments[0], fault](Game&) { session.Scripted().FailNext(name, *fault); });
}

// Changes one of the operators' settings until the next restart. The game reads them when it logs in.
void Setting(Session& session, const Command& command) {
  const std::string& text = command.arguments[1];
  // Text that parses as JSON is stored as such and the rest as a string: 12 becomes a number, true
  // a boolean, and hello the string "hello".
  WhenRunning(session, [key = command.arguments[0], value = Json::Parse(text).value_or(Json(text))](Game& game) {
    Require(game.embedded_backend(), "a setting needs the embedded backend");
    game.embedded_backend()->GetRules().SetSetting(key, value);
  });
}

void Rule(Session& session, const Command& command) {
  WhenRunning(session, [words = command.arguments](Game& game) {
    Require(game.embedded_backend(), "a rule needs the embedded backend");
    server::Rules& rules = game.embedded_backend()->GetRules();
    Json section = rules.Server<Json>(words[0]);
    // Without this check a misspelt key would be added as a new rule and change nothing in the
    // game.
    Require(section.Has(words[1]), "there is no such rule");
    // Unlike a setting, the value has to be valid JSON, so a string needs its quotes. The change
    // is made to a copy of the section, which is then put back as a whole.
    section[words[1]] = Json::ParseOrThrow(words[2]);
    rules.SetServer(words[0], std::move(section));
  });
}

void Goods(Session& session, const Command& command) {
  // The amount is converted while the command runs, before any deferral, so a word in place of a
  // number throws here.
  WhenRunning(session, [id = command.arguments[0], amount = std::stoi(command.arguments[1])](Game& game) {
    Require(game.embedded_backend(), "goods need the embedded backend");
    game.embedded_backend()->SetGuestGoods(Device::Current().InstallId(), id, amount);
  });
}

// Gives the guest a hero who is typical of that level. The game learns of it at its next login.
void Hero(Session& session, const Command& command) {
  WhenRunning(session, [id = command.arguments[0], level = std::stoi(command.arguments[1])](Game& game) {
    Require(game.embedded_backend(), "a hero needs the embedded backend");
    game.embedded_backend()->GiveGuestHero(Device::Current().InstallId(), id, level);
  });
}

void PlayAtRandom(Session& session, const Command& command) {
  session.game();
  // Without a third argument the monkey takes the seed of the session, so repeating the session's
  // seed repeats the monkey's too.
  Monkey monkey(session, int(command.Number(1)), uint64_t(command.Number(2, double(session.options.seed))));
  monkey.Play(int(command.Number(0)));
  std::fputs(monkey.Coverage().c_str(), stdout);
}

// Both limits are inclusive. They are what lets the functions use `arguments[0]` and the like
// unchecked, so they must change together with the function.
struct Entry {
  std::string_view name, usage;
  size_t least, most;
  void (*run)(Session&, const Command&);
};

// Stands for no real limit. It is for commands that take their text through Rest, where words
// separated by spaces count as several arguments.
constexpr size_t kAny = 1000;
constexpr Entry kCommands[] = {
    {"account", "new|mid|late", 1, 1, Account},
    {"scene", "NAME", 1, 1, Scene},
    {"show", "LAYOUT", 1, 1, Show},
    {"tap", "NAME", 1, kAny, Tap},
    {"tap_if", "NAME", 1, kAny, TapIf},
    {"drag", "NAME DX DY", 3, 3, Drag},
    {"type", "TEXT", 1, kAny, Type},
    {"erase", "", 0, 0, Erase},
    {"enter", "", 0, 0, Press<Key::Enter>},
    {"back", "", 0, 0, Press<Key::Back>},
    {"dismiss", "", 0, 0, Dismiss},
    {"wait", "SECONDS", 1, 1, Wait},
    {"until", "NAME [SECONDS]", 1, 2, Until<true>},
    {"until_gone", "NAME [SECONDS]", 1, 2, Until<false>},
    {"expect", "NAME [TEXT]", 1, kAny, Expect},
    {"absent", "NAME", 1, kAny, Absent},
    {"look", "NAME", 1, 1, Look},
    {"expect_every_popup", "", 0, 0, ExpectEveryPopup},
    {"shot", "FILE.png", 1, 1, Shot},
    {"dump", "FILE", 1, 1, Dump},
    {"state", "FILE", 1, 1, State},
    {"clock", "SECONDS", 1, 1, MoveClock},
    {"pause", "SECONDS", 1, 1, Pause},
    {"restart", "", 0, 0, Restart},
    {"restart_until", "NAME", 1, 1, RestartUntil},
    {"reinstall", "", 0, 0, Reinstall},
    {"preference", "KEY NUMBER", 2, 2, Preference},
    {"fail", "FUNCTION error|empty|network", 2, 2, Fail},
    {"setting", "KEY VALUE", 2, 2, Setting},
    {"goods", "ID AMOUNT", 2, 2, Goods},
    {"rule", "SECTION KEY VALUE", 3, 3, Rule},
    {"hero", "ID LEVEL", 2, 2, Hero},
    {"monkey", "COUNT [FAIL_PERCENT [SEED]]", 1, 3, PlayAtRandom},
};

// Finds the entry by its exact name and checks the number of arguments. The reference stays valid,
// since the table is a constant that lives as long as the program.
const Entry& EntryOf(const Command& command) {
  for (const Entry& entry : kCommands) {
    if (entry.name != command.name) continue;
    const size_t count = command.arguments.size();
    Require(count >= entry.least && count <= entry.most, "usage: " + command.name + " " + std::string(entry.usage));
    return entry;
  }
  throw std::runtime_error("there is no such command");
}

}  // namespace

// Does not look into the arguments: "account old" passes here and is refused by Execute.
void Validate(const Command& command) { EntryOf(command); }
void Execute(const Command& command, Session& session) { EntryOf(command).run(session, command); }

}  // namespace lk::playtest
