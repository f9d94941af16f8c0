/*
 * Finds nodes by name in the running scene and works out which pixel a tap would need to reach
 * them. FindShown narrows the scene tree one path part at a time, AimAtMatch tries the matches in
 * order, and AimAt probes points on a match with the same hit test that covers and reachable
 * controls are judged by. The surveys of the whole screen go through VisitVisible, which lays out
 * a canvas before its rectangles are read. Nothing is stored between calls, so the node pointers
 * handed out are only as good as the scene they came from.
 */
#include "app/playtest/screen.h"

#include "base/format.h"
#include "base/json.h"
#include "base/lists.h"
#include "base/strings.h"
#include "engine/ui/ui.h"

namespace lk::playtest {
namespace {

// Judges the node's own switches only. A hidden ancestor is dealt with by VisitShown, which turns
// back at the first node that fails here, so an alpha of 0 hides everything below as well.
bool IsShownItself(Node& node) {
  const Widget* widget = node.As<Widget>();
  const Canvas* canvas = node.As<Canvas>();
  return node.IsActive() && (!widget || widget->alpha > 0) && (!canvas || canvas->enabled);
}

void VisitShown(Node& from, const std::function<void(Node&)>& visitor) {
  from.Visit([&](Node& node) {
    if (!IsShownItself(node)) return false;
    visitor(node);
    return true;
  });
}

// A toggle without a handler of its own falls through to the later cases. Empty means that no
// handler is bound.
std::string HandlerOf(Node& node) {
  const Toggle* toggle = node.As<Toggle>();
  if (toggle && !toggle->change.HandlerName().empty()) return std::string(toggle->change.HandlerName());
  if (const Dropdown* dropdown = node.As<Dropdown>()) return std::string(dropdown->change.HandlerName());
  const Button* button = node.As<Button>();
  return button ? std::string(button->tap.HandlerName()) : "";
}

// A node counts as within itself. The climb ends at null when `outer` is not among the ancestors,
// which gives false, as does a null `node`.
bool IsWithin(const Node* node, const Node& outer) {
  while (node && node != &outer) node = node->parent();
  return node;
}

bool IsDisabled(Widget& control) { return control.As<Button>() && !control.As<Button>()->CanBeTapped(); }

// For "Tab[2]" the bracket is at 3 and the size is 6, so one character, "2", is parsed and the
// name shrinks to "Tab". An index that is no number becomes -1, which as a size_t exceeds any list
// and so matches nothing.
std::vector<Node*> FindBelow(const std::vector<Node*>& scopes, std::string name) {
  std::optional<int> index;
  if (const size_t open = name.find('['); open != name.npos && name.ends_with(']')) {
    index = ParseInt(name.substr(open + 1, name.size() - open - 2)).value_or(-1);
    name.resize(open);
  }
  const ClassInfo* info = ClassInfo::Named(name);
  std::vector<Node*> found;
  for (Node* scope : scopes) {
    VisitShown(*scope, [&](Node& node) {
      const bool matches = node.name == name || (info && node.Get(*info)) || HandlerOf(node) == name;
      // Scopes can lie inside one another and reach the same node twice, so repeats are dropped
      // before the index counts. An empty name is refused, as it would match all nodes without a
      // name or handler.
      if (matches && !name.empty() && !Holds(found, &node)) found.push_back(&node);
    });
  }
  if (!index) return found;
  // The index counts through the matches of all scopes together, not afresh in each.
  return size_t(*index) < found.size() ? std::vector{found[*index]} : std::vector<Node*>();
}

// A control at or below the target wins over one around it. The climb starts at the target itself
// and asks only for something that takes taps, which need not pass IsControl. Null when neither is
// found.
Widget* ControlFor(Widget& target) {
  Widget* control = nullptr;
  VisitShown(target, [&](Node& node) {
    if (!control && IsControl(node)) control = node.As<Widget>();
  });
  for (Widget* at = &target; at && !control; at = at->ParentWidget()) {
    if (at->TakesTaps()) control = at;
  }
  return control;
}

// Works from the innermost list outwards. The layout is forced after each move because the next
// list's test reads the target's new position.
void ScrollIntoView(Widget& target) {
  for (Widget* at = target.ParentWidget(); at; at = at->ParentWidget()) {
    Scroll* scroll = at->As<Scroll>();
    if (!scroll || scroll->ScreenRect().Contains(target.ScreenRect().Center())) continue;
    scroll->Reveal(target);
    scroll->ForceLayout();
  }
}

// Tries points all over the target, the middle first.
Aim AimAt(Widget& target, const std::function<bool(Widget& hit)>& accept) {
  const Rect visible = target.VisibleRect();
  if (visible.Empty()) return {{}, PathOf(target) + " is off the screen or has no size"};
  constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
  // Up to 25 points, row by row from the middle row. On a visible area of 200 by 100 at the
  // origin, the first are (100, 50), (50, 50), (150, 50), (8, 50) and (192, 50).
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 pixel = visible.Origin() + visible.Size() * Vec2{x, y};
      if (Widget* hit = Canvas::HitTestAll(pixel); hit && accept(*hit)) return {pixel};
    }
  }
  // No point was accepted, and the middle alone decides the reason. A hit on the target or on
  // something around it means that the tap went through; any other hit is named as the cover.
  Widget* hit = Canvas::HitTestAll(visible.Center());
  if (!hit || IsWithin(&target, *hit)) return {{}, PathOf(target) + " takes no taps"};
  return {{}, PathOf(target) + " is covered by " + PathOf(*hit)};
}

// Stops at the first match with a pixel. If none has one, the obstacle of the last widget tried is
// returned; the opening text survives only when no match is a widget.
Aim AimAtMatch(std::string_view path, const std::function<Aim(Widget&)>& aim_at) {
  Aim aim{{}, "nothing called " + std::string(path) + " is shown"};
  for (Node* match : FindShown(path)) {
    if (Widget* widget = match->As<Widget>()) {
      widget->ForceLayout();
      aim = aim_at(*widget);
    }
    if (aim.pixel) break;
  }
  return aim;
}

}  // namespace

void VisitVisible(const std::function<void(Widget&)>& visitor) {
  for (Canvas* canvas : Canvas::Showing()) {
    canvas->LayOut();
    VisitShown(*canvas, [&](Node& node) {
      // A widget without a visible area is passed over, but its children are still visited.
      if (Widget* widget = node.As<Widget>(); widget && !widget->VisibleRect().Empty()) visitor(*widget);
    });
  }
}

// A disabled button is still a control, so callers that want to tap must ask IsDisabled too. A
// slider that is not interactable is none at all.
bool IsControl(Node& node) {
  return node.As<Button>() || node.As<InputField>() || (node.As<Slider>() && node.As<Slider>()->interactable);
}

std::vector<Node*> FindShown(std::string_view path) {
  std::vector<Node*> found{&World::Current().root()};
  for (const std::string& name : Split(path, '/')) found = FindBelow(found, name);
  return found;
}

std::vector<Node*> OpenPopups() {
  std::vector<Node*> open = FindShown("UIPopup");
  // The search by class also yields derived popups, so toasts have to be taken out by their exact
  // class.
  std::erase_if(open, [](Node* popup) { return popup->ClassName() == "UIPopupToast"; });
  return open;
}

std::vector<std::string> TextsIn(Node& node) {
  std::vector<std::string> texts;
  VisitShown(node, [&](Node& inner) {
    if (const Text* label = inner.As<Text>(); label && !label->text().empty()) texts.push_back(label->text());
  });
  return texts;
}

// Climbs as far as the canvas and leaves out the root. Ancestors with neither name nor handler are
// skipped, which FindShown tolerates since a part may match at any depth. No index is added, so
// namesakes in one place share a path.
std::string PathOf(Node& node) {
  std::string path;
  for (Node* at = &node; at && at->parent(); at = at->parent()) {
    std::string name = at->name.empty() ? HandlerOf(*at) : at->name;
    if (name.empty() && at == &node) name = at->ClassName();
    if (!name.empty()) path = path.empty() ? name : name + "/" + path;
    if (at->As<Canvas>()) break;
  }
  return path;
}

Aim AimAtControl(std::string_view path) {
  return AimAtMatch(path, [](Widget& target) -> Aim {
    Widget* control = ControlFor(target);
    if (!control) return {{}, PathOf(target) + " takes no taps"};
    if (IsDisabled(*control)) return {{}, PathOf(*control) + " is disabled"};
    // When the control surrounds the target, as a button does its label, the points are taken from
    // the target's area but the hit must still be the control.
    Widget& area = IsWithin(control, target) ? *control : target;
    ScrollIntoView(area);
    return AimAt(area, [control](Widget& hit) { return &hit == control; });
  });
}

Aim AimAtArea(std::string_view path) {
  return AimAtMatch(path, [](Widget& target) {
    ScrollIntoView(target);
    // A hit on a child or on an enclosing widget counts as well, since the target may take no taps
    // itself.
    return AimAt(target, [&](Widget& hit) { return IsWithin(&hit, target) || IsWithin(&target, hit); });
  });
}

std::vector<std::pair<Widget*, Vec2>> ReachableControls() {
  std::vector<std::pair<Widget*, Vec2>> controls;
  VisitVisible([&](Widget& widget) {
    if (!IsControl(widget) || IsDisabled(widget)) return;
    // Only the middle is tried, unlike in AimAt, so a control covered just there is left out.
    const Vec2 pixel = widget.VisibleRect().Center();
    if (Canvas::HitTestAll(pixel) == &widget) controls.emplace_back(&widget, pixel);
  });
  return controls;
}

std::vector<std::string> OverflowingTexts() {
  std::vector<std::string> lines;
  VisitVisible([&](Widget& widget) {
    Text* label = widget.As<Text>();
    if (!label || label->Fits()) return;
    const Vec2 needed = label->Lines().size, box = label->Size();
    lines.push_back(Format("the text \"{0}\" of {1} needs {2} by {3} and has {4} by {5}", label->text(), PathOf(*label),
                           int(needed.x), int(needed.y), int(box.x), int(box.y)));
  });
  return lines;
}

// Judged by what a tap in the middle of the screen hits, so a cover that lets taps through does
// not count.
std::optional<std::string> CoverInFront() {
  Widget* hit = Canvas::HitTestAll(World::Current().screen_size / 2);
  const Canvas* canvas = hit ? hit->Above<Canvas>() : nullptr;
  if (canvas && (canvas->name == "Loading Canvas" || canvas->name == "Fade Canvas")) return canvas->name;
  return std::nullopt;
}

std::string DumpScreen() {
  std::vector<std::string> lines;
  VisitVisible([&](Widget& widget) {
    const Text* label = widget.As<Text>();
    if (widget.name.empty() && !label && !IsControl(widget)) return;
    // This is the full rectangle, not the visible part, so it may reach beyond the screen.
    const Rect r = widget.ScreenRect();
    Json entry{{"name", widget.name},
               {"class", widget.ClassName()},
               {"path", PathOf(widget)},
               {"rect", Json::Array({std::lround(r.x), std::lround(r.y), std::lround(r.w), std::lround(r.h)})}};
    if (label) entry["text"] = label->text();
    if (!HandlerOf(widget).empty()) entry["handler"] = HandlerOf(widget);
    if (IsDisabled(widget)) entry["disabled"] = true;
    lines.push_back(entry.Dump());
  });
  return "[\n" + Join(lines, ",\n") + "\n]\n";
}

}  // namespace lk::playtest
