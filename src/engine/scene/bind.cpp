/*
 * Keeps the table of bindable classes, converts attribute text into values and runs the handlers
 * that events are connected to. A class is declared first and then given its members, and a search
 * for a member climbs from the class to its parents. Text that does not fit ends in Refuse, which
 * throws. Events use the same parsers to turn their value into the arguments that a handler leaves
 * open.
 */
#include "engine/scene/bind.h"

#include <charconv>

namespace lk {
namespace {

// Built on first use, so it is ready for static initialisers such as the one BIND writes, whatever
// their order. Map entries do not move, which keeps pointers to them valid.
std::map<std::string, ClassInfo, std::less<>>& Classes() {
  static std::map<std::string, ClassInfo, std::less<>> classes;
  return classes;
}

std::map<std::string, Color, std::less<>>& NamedColors() {
  static std::map<std::string, Color, std::less<>> colors;
  return colors;
}

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted) {
  throw std::invalid_argument("\"" + std::string(text) + "\" is not " + std::string(wanted));
}

// Runs of spaces count as one separator, but an empty piece between commas is kept: "a, ,b" gives
// "a", "" and "b", while "a," gives just "a".
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; (start = text.find_first_not_of(' ', start)) < text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    const std::string_view piece = text.substr(start, end - start);
    pieces.push_back(piece.substr(0, piece.find_last_not_of(' ') + 1));
    start = end + 1;
  }
  return pieces;
}

template <class T>
T Number(std::string_view text) {
  T value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text has to be used up, so "12px" is refused, and so is "1.5" for an int.
  if (!text.empty() && (result.ec != std::errc() || result.ptr != end)) Refuse(text, "a number");
  return value;
}

// Fills `count` numbers, repeating a shorter list that divides it.
std::vector<float> Numbers(std::string_view text, size_t count) {
  const auto pieces = Pieces(text, ' ');
  std::vector<float> numbers(count);
  if (pieces.empty()) return numbers;
  // For four numbers, "8 4" becomes 8 4 8 4, while three pieces are refused because 4 % 3 is 1.
  if (count % pieces.size() != 0) Refuse(text, std::to_string(count) + " numbers");
  for (size_t i = 0; i < count; ++i) numbers[i] = Number<float>(pieces[i % pieces.size()]);
  return numbers;
}

}  // namespace

ClassInfo& DeclareClass(std::string_view name, const ClassInfo* parent) {
  // Declaring a name again resets its entry in place, which drops the members added so far.
  return Classes()[std::string(name)] = {.name = std::string(name), .parent = parent};
}

const ClassInfo* ClassInfo::Named(std::string_view name) {
  const auto found = Classes().find(name);
  return found == Classes().end() ? nullptr : &found->second;
}

std::vector<const ClassInfo*> ClassInfo::All() {
  std::vector<const ClassInfo*> all;
  for (const auto& [name, info] : Classes()) all.push_back(&info);
  return all;
}

bool ClassInfo::DerivesFrom(const ClassInfo& other) const {
  const ClassInfo* at = this;
  while (at && at != &other) at = at->parent;
  return at != nullptr;
}

const Member* ClassInfo::Find(std::string_view member_name) const {
  if (const auto found = members.find(member_name); found != members.end()) return &found->second;
  return parent ? parent->Find(member_name) : nullptr;
}

void Event::Connect(Object& target, std::shared_ptr<const Handler> handler) {
  target_ = &target;
  handler_ = std::move(handler);
}

void Event::Fire(std::string_view value) const {
  // Runs a copy, so that an action which replaces the one on this event does not destroy itself
  // while running.
  if (action_) Contain(Action(action_));
  if (!handler_ || !target_) return;
  Contain([&] {
    std::vector<std::any> arguments = handler_->arguments;
    // The first parameter that the handler leaves open takes the event's value, and later ones
    // read "". If 2 is given to a method of three ints, a value of "5" makes the call 2, 5, 0. The
    // handler must not hold more arguments than the method has parameters.
    for (const Member::Parser parse : handler_->method->parameters.subspan(arguments.size())) {
      arguments.push_back(parse(std::exchange(value, {})));
    }
    handler_->method->call(*target_, arguments.data());
  });
}

void ParseValue(std::string_view text, bool& value) { value = !text.empty() && ParseChoice(text, "false true") == 1; }
void ParseValue(std::string_view text, int& value) { value = Number<int>(text); }
void ParseValue(std::string_view text, float& value) { value = Number<float>(text); }
void ParseValue(std::string_view text, std::string& value) { value = text; }
void ParseValue(std::string_view text, TemplateBase& value) { value.layout = text; }

void ParseValue(std::string_view text, Vec2& value) {
  const auto n = Numbers(text, 2);
  value = {n[0], n[1]};
}

void ParseValue(std::string_view text, Vec3& value) {
  const auto n = Numbers(text, 3);
  value = {n[0], n[1], n[2]};
}

void ParseValue(std::string_view text, Insets& value) {
  const auto n = Numbers(text, 4);
  value = {n[0], n[1], n[2], n[3]};
}

void ParseValue(std::string_view text, Color& value) {
  if (const auto named = NamedColors().find(text); named != NamedColors().end()) {
    value = named->second;
  } else if (const auto html = Color::FromHtml(text)) {
    value = *html;
  } else if (!text.empty()) {
    Refuse(text, "a colour");
  }
}

void ParseValue(std::string_view text, Sprite& value) {
  value = Sprite::Find(text);
  if (!value && !text.empty() && text != "none") Refuse(text, "a picture");
}

void DefineColor(std::string name, Color color) { NamedColors()[std::move(name)] = color; }

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  for (const std::string_view piece : Pieces(text, ',')) {
    const size_t open = piece.find('{'), dots = piece.find(".."), close = piece.find('}');
    // A missing mark is npos, the largest size_t, so the order alone rules out all but a missing
    // "}".
    if (!(open < dots && dots < close && close != std::string_view::npos)) {
      items.emplace_back(piece);
      continue;
    }
    const int last = Number<int>(piece.substr(dots + 2, close - dots - 2));
    // Both ends are included: "a{1..3}b" gives a1b, a2b and a3b. A last number below the first
    // gives no items.
    for (int i = Number<int>(piece.substr(open + 1, dots - open - 1)); i <= last; ++i) {
      items.push_back(std::string(piece.substr(0, open)).append(std::to_string(i)).append(piece.substr(close + 1)));
    }
  }
  return items;
}

// ParseValue casts this place to the enumeration, so the names have to follow the order of its
// values, counted from 0.
int ParseChoice(std::string_view word, std::string_view names) {
  const auto choices = Pieces(names, ' ');
  const auto found = std::find(choices.begin(), choices.end(), word);
  if (found == choices.end()) Refuse(word, "one of: " + std::string(names));
  return static_cast<int>(found - choices.begin());
}

}  // namespace lk
