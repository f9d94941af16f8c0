#include "app/playtest/monkey.h"

#include <stdexcept>

#include "app/playtest/screen.h"
#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/strings.h"
#include "base/time_span.h"
#include "core/ui/ui_popup.h"
#include "engine/scene/bind.h"
#include "engine/ui/ui.h"
#include "platform/scripted_transport.h"
#include "server/registry.h"

namespace lk::playtest {
namespace {

constexpr size_t kTrailLength = 12;
constexpr int kLongestStay = 600;
constexpr double kPatienceSeconds = 20, kLongestBattle = 1200;
constexpr const char* kTexts[] = {"Amber",    "",
                                  "등불지기", "灯火の砦",
                                  "12345",    "{0} <size=90>%s",
                                  "\xff\xfe", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

bool IsShown(std::string_view path) { return !FindShown(path).empty(); }

bool IsInBattle() { return World::Current().SceneName() == "Ingame"; }

// The game's copy of a balance is changed by the game's own sums, so it can go wrong where the backend's cannot.
std::optional<std::string> NegativeBalance() {
  if (!ServerNetworkManager::Instance()) return std::nullopt;
  InventoryModel held = Gateway().Inventory;
  held.PurchasedCharacterList.clear();
  // Not a balance: below 0, it marks a daily package paid for whose answer went astray.
  held.FirstPackagePurchaseToken = std::max(held.FirstPackagePurchaseToken, 0);
  const std::string text = ToJsonText(held);
  const size_t minus = text.find("\":-");
  if (minus == text.npos) return std::nullopt;
  const size_t from = text.rfind('"', minus - 1);
  return text.substr(from, text.find_first_of(",}", minus) - from);
}

}  // namespace

Monkey::Monkey(Session& session, int failing_percent, uint64_t seed)
    : session_(session), failing_percent_(failing_percent), random_(seed) {}

void Monkey::Play(int actions) {
  session_.Scripted().FailAtRandom(failing_percent_, random_.NextBits());
  requests_before_ = session_.Scripted().Sent().size();
  try {
    Observe();
    for (; actions > 0; --actions, ++actions_) {
      Act();
      if (session_.HasQuit()) Restart();
      Observe();
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(error.what() + Trail());
  }
  CountRequests();
  session_.Scripted().FailAtRandom(0, 0);
  session_.Scripted().SetPaused(false);
}

void Monkey::Act() {
  // A slow network: the answers wait while the next few actions happen.
  held_answers_for_ = held_answers_for_ == 0 && random_.Chance(0.03) ? random_.Range(1, 4) : held_answers_for_;
  session_.Scripted().SetPaused(held_answers_for_ > 0);
  held_answers_for_ = std::max(held_answers_for_ - 1, 0);

  const std::vector<Move> moves = Moves();
  Learn(moves);
  if (!Interrupt()) {
    const Move& move = Choose(moves);
    if (move.pixel && random_.Chance(0.06)) {
      Remember("drag " + move.name);
      session_.Drag(*move.pixel, {random_.Range(-500.f, 500.f), random_.Range(-500.f, 500.f)}, 2);
    } else {
      Remember(move.name);
      if (last_move_.empty()) last_move_ = move.name;
      move.pixel ? session_.Tap(*move.pixel) : Input::Current().KeyDown(Key::Back);
    }
  }

  // Hasty taps find what patient ones do not. Long frames, as on a slow machine, get further in the same time.
  const bool watching = battle_began_ && !saw_result_ && sees_battle_out_;
  session_.RunFrames(random_.Chance(0.2) ? 1 : random_.Range(3, 6) * (watching ? 6 : 1), random_.Range(0.03f, 0.15f));
}

// What happens to a game besides taps.
bool Monkey::Interrupt() {
  if (Input::Current().Focused() && random_.Chance(0.7)) {
    Remember("type");
    Input::Current().Type(random_.Pick(kTexts));
    if (random_.Chance(0.3)) Input::Current().KeyDown(Key::Enter);
  } else if (random_.Chance(0.004)) {
    const int seconds = random_.Pick(std::array{10, 600, 5 * 3600, int(kSecondsPerDay), 3 * int(kSecondsPerDay)});
    Remember(Format("pause {0}", seconds));
    session_.Pause(seconds);
  } else if (random_.Chance(0.001)) {
    Restart();
  } else {
    return false;
  }
  return true;
}

void Monkey::Restart() {
  Remember("restart");
  CountRequests();
  battle_began_.reset();
  session_.Restart();
  session_.Scripted().FailAtRandom(failing_percent_, random_.NextBits());
}

std::vector<Monkey::Move> Monkey::Moves() {
  std::vector<Move> moves{{"back in " + screen_}};
  std::map<std::string, int> namesakes;
  for (const auto& [control, pixel] : controls_) {
    std::string name = PathOf(*control);
    if (sees_battle_out_ && Contains(name, "giveUpButton")) continue;
    // Tabs of one name lead to different places, while the cells of a long list are much alike.
    if (const int index = std::min(namesakes[name]++, 7)) name += Format("[{0}]", index);
    moves.push_back({std::move(name), pixel});
  }
  if (sees_battle_out_ && screen_ == "Ingame" && moves.size() > 1) moves.erase(moves.begin());
  return moves;
}

const Monkey::Move& Monkey::Choose(const std::vector<Move>& moves) {
  if (random_.Chance(0.1)) return random_.Pick(moves);
  std::vector<double> sums;
  for (const Move& move : moves) {
    const double eagerness = Contains(move.name, "StartButton") ? 4 : 1;
    sums.push_back((sums.empty() ? 0 : sums.back()) + eagerness * std::pow(Promise(move), 4));
  }
  return moves[std::lower_bound(sums.begin(), sums.end(), random_.NextDouble() * sums.back()) - sums.begin()];
}

// A move is as promising as it and its screen are new, or nearly as the best one that it led to. That draws the way to
// deep screens.
void Monkey::Learn(const std::vector<Move>& now_possible) {
  if (last_move_.empty() || CoverInFront()) return;
  double best = 0;
  for (const Move& move : now_possible) {
    if (move.name != last_move_) best = std::max(best, Promise(move));
  }
  Experience& made = experience_[std::exchange(last_move_, "")];
  ++made.tries;
  made.beyond = 0.85 * best;
}

double Monkey::Promise(const Move& move) {
  const Experience& known = experience_[move.name];
  return std::max(known.beyond, 1 / std::sqrt(1 + known.tries + actions_on_[screen_] / 40.0));
}

void Monkey::Remember(std::string action) {
  trail_.push_back(std::move(action));
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::string Monkey::Trail() const {
  return Format("\n    at action {0}, after:\n      {1}", actions_, Join({trail_.begin(), trail_.end()}, "\n      "));
}

void Monkey::Look() {
  const std::string before = std::exchange(screen_, World::Current().SceneName());
  for (Node* popup : FindShown("UIPopup")) {
    for (const ClassInfo* info = &popup->Class(); info; info = info->parent) popups_.insert(info);
    if (popup->ClassName() != "UIPopupToast") screen_ = popup->ClassName();
  }
  if (screen_ != before) actions_in_a_row_ = 0;
  controls_ = ReachableControls();
}

void Monkey::Observe() {
  Look();
  ++actions_on_[screen_];
  if (++actions_in_a_row_ > kLongestStay && !battle_began_) throw std::runtime_error(screen_ + " cannot be left");
  FollowBattle();
  if (const auto balance = NegativeBalance()) throw std::runtime_error("a balance is below 0: " + *balance);
  if (!battle_began_) RequireWayOn();
  session_.Inspect();
  session_.ExplainNewFaults([this] { return Trail(); });
}

void Monkey::FollowBattle() {
  if (!IsInBattle()) return battle_began_.reset();
  if (!battle_began_) {
    battle_began_ = Time().real;
    sees_battle_out_ = random_.Chance(0.8);
    saw_result_ = false;
    ++battles_;
  }
  if (!saw_result_ && IsShown("resultPopup")) {
    saw_result_ = true;
    ++results_;
  }
  if (Time().real - *battle_began_ > kLongestBattle) throw std::runtime_error("the battle does not end");
}

// With no popup open the lobby must show its menu, and anything else must offer something to tap.
bool Monkey::HasWayOn() const {
  if (screen_ != "Outgame" || !Gateway().IsLoggedIn()) return !controls_.empty();
  return AimAtControl("OnDungeonButtonClicked").pixel.has_value();
}

// It waits without touching anything, since the back key may open the question about quitting and so hide a dead end.
void Monkey::RequireWayOn() {
  if (held_answers_for_ > 0 || HasWayOn()) return;
  session_.Scripted().SetPaused(false);
  // Half of the time it taps on, into the cover or the transition.
  if (CoverInFront() && random_.Chance(0.5)) return;
  for (double waited = 0; !IsInBattle() && !HasWayOn(); waited += 0.2) {
    if (waited > kPatienceSeconds) throw std::runtime_error("there is no way on");
    session_.RunFrames(2, 0.1f);
    if (session_.HasQuit()) Restart();
    Look();
  }
}

void Monkey::CountRequests() {
  const std::vector<std::string>& sent = session_.Scripted().Sent();
  requests_.insert(sent.begin() + std::exchange(requests_before_, 0), sent.end());
}

std::string Monkey::Coverage() const {
  std::vector<std::string> popups, functions;
  int all_popups = 0;
  for (const ClassInfo* info : ClassInfo::All()) {
    if (!info->DerivesFrom(UIPopup::StaticClass())) continue;
    ++all_popups;
    if (!popups_.contains(info)) popups.push_back(info->name);
  }
  const server::Registry& registry = server::Registry::Instance();
  for (const auto* table : {&registry.functions, &registry.operations}) {
    for (const auto& [name, function] : *table) {
      if (!requests_.contains(name)) functions.push_back(name);
    }
  }
  return Format("{0} actions, {1} battles, {2} of them to the end\n", actions_, battles_, results_) +
         Format("of {0} popups, not reached: {1}\n", all_popups, Join(popups, " ")) +
         Format("of {0} requests, not sent: {1}\n", int(registry.functions.size() + registry.operations.size()),
                Join(functions, " "));
}

}  // namespace lk::playtest
