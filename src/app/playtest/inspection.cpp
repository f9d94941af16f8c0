/*
 * Looks over the visible widgets for faults of layout and keeps track of which popup classes have
 * been in front. Both start from the same list, which leaves out what lies behind a widget that
 * fills the screen and takes taps. Blemishes walks it in drawing order and compares each label
 * with the labels drawn before it. Sizes are judged in layout units, so the limits mean the same
 * at any screen size.
 */
#include "app/playtest/inspection.h"

#include "app/playtest/screen.h"
#include "base/format.h"
#include "core/ui/ui_popup.h"
#include "engine/ui/ui.h"

namespace lk::playtest {
namespace {

// In layout units.
constexpr float kSmallestTarget = 88, kSmallestFont = 20, kSlack = 3;
constexpr float kAirAroundLetters = 0.25f;  // Of the font size, above and below the lines.

// Six pixels on a canvas with 2 pixels per unit are 3 units. The widget has to lie under a canvas.
float Units(Widget& widget, float pixels) { return pixels / widget.Above<Canvas>()->PixelsPerUnit(); }

// How far `inner` reaches beyond `outer` along each axis.
Vec2 Overhang(const Rect& inner, const Rect& outer) {
  // Takes the worse of the two sides of each axis. An inner span from 10 to 110 against an outer
  // one from 20 to 120 gives 10; a negative result means that there is room on both sides.
  return {std::max(outer.x - inner.x, inner.x + inner.w - outer.x - outer.w),
          std::max(outer.y - inner.y, inner.y + inner.h - outer.y - outer.h)};
}

// In drawing order.
std::vector<Widget*> WidgetsInFront() {
  std::vector<Widget*> front;
  VisitVisible([&](Widget& widget) {
    const Vec2 uncovered = World::Current().screen_size - widget.VisibleRect().Size();
    // Such a widget shuts off everything drawn before it, so the list starts again with the widget
    // itself. The margin of one pixel allows for rounding.
    if (widget.TakesTaps() && uncovered.x < 1 && uncovered.y < 1) front.clear();
    front.push_back(&widget);
  });
  return front;
}

Text* AsLabel(Widget& widget) {
  Text* label = widget.As<Text>();
  return label && !label->text().empty() ? label : nullptr;
}

// A passive ancestor rules out a control just as its own passive mark does.
bool IsTarget(Widget& widget) {
  for (const Widget* at = &widget; at; at = at->ParentWidget()) {
    if (at->passive) return false;
  }
  return IsControl(widget);
}

// Of a label, only its letters.
Rect PixelsOf(Widget& widget) {
  Text* label = AsLabel(widget);
  if (!label) return widget.ScreenRect();
  const Rect lines = label->LinesRect();
  const float air = label->Lines().style.size * kAirAroundLetters;
  // The line box is higher than the letters. With a font size of 40, 10 units go from the top and
  // 10 from the bottom, so a box 60 high counts as 40.
  return label->ScreenTransform().Bounds({lines.x, lines.y + air, lines.w, lines.h - 2 * air});
}

std::string Describe(Widget& widget) {
  const Text* label = AsLabel(widget);
  return label ? Format("\"{0}\" ({1})", label->text(), PathOf(widget)) : PathOf(widget);
}

// A shift or a negative margin is how a layout hangs a badge over an edge on purpose.
bool HangsOver(const Widget& widget) {
  const Insets& margin = widget.margin();
  return widget.shift() != Vec2{} || std::min({margin.left, margin.top, margin.right, margin.bottom}) < 0;
}

// Says which edge the widget crosses, if any.
std::string Trespass(Widget& widget) {
  const Rect pixels = PixelsOf(widget);
  bool may_hang = false;
  Vec2 checked{1, 1};
  // Climbs from the widget to the root, with `below` as the child through which `at` was reached.
  // A shift or negative margin found on the way excuses sticking out of every background further
  // up, but not being cut by a clip or the screen.
  for (Widget *below = &widget, *at; (at = below->ParentWidget()); below = at) {
    may_hang |= HangsOver(*below);
    // Content may run past the edge in the direction that scrolls. That axis is multiplied by 0
    // and stays unchecked for the scroll and all its ancestors.
    if (const Scroll* scroll = at->As<Scroll>())
      checked = checked * Vec2{float(!scroll->horizontal), float(!scroll->vertical)};
    // Nothing from an input field upwards is checked, so text longer than its field is not
    // reported.
    if (at->As<InputField>()) break;
    const Vec2 over = Overhang(pixels, at->ScreenRect()) * checked;
    if (Units(widget, std::max(over.x, over.y)) <= kSlack) continue;
    if (at->As<Canvas>()) return "is cut by the edge of the screen";
    if (at->clip) return "is cut by " + PathOf(*at);
    if (at->bg && !may_hang) return "sticks out of " + PathOf(*at);
  }
  return "";
}

bool Overlap(Text& a, Text& b) {
  if (a.Above<Canvas>() != b.Above<Canvas>()) return false;  // A toast lies on whatever is there.
  // Only the parts that are visible count, so labels that meet where one of them is clipped away
  // do not overlap.
  const Rect both = PixelsOf(a).Intersect(a.VisibleRect()).Intersect(PixelsOf(b).Intersect(b.VisibleRect()));
  // The shorter side decides: a strip 40 units wide and 2 high is within the slack.
  return !both.Empty() && Units(a, std::min(both.w, both.h)) > kSlack;
}

}  // namespace

std::vector<std::string> Blemishes() {
  std::vector<std::string> lines;
  std::vector<Text*> labels;
  for (Widget* widget : WidgetsInFront()) {
    // A covering background hides the labels whose centre lies under it. They are dropped so that
    // later labels are not said to overlap them.
    if (widget->cover && widget->bg)
      std::erase_if(labels, [&](Text* under) { return widget->ScreenRect().Contains(PixelsOf(*under).Center()); });
    Text* label = AsLabel(*widget);
    if (!label && !IsTarget(*widget)) continue;
    const auto note = [&](const std::string& blemish) { lines.push_back(Describe(*widget) + " " + blemish); };
    if (const std::string trespass = Trespass(*widget); !trespass.empty()) note(trespass);
    if (!label) {
      const Vec2 size = widget->Size();
      // The half unit absorbs rounding: 87.6 passes as 88, while 87.4 is noted.
      if (std::min(size.x, size.y) < kSmallestTarget - 0.5f)
        note(Format("is a target of only {0} by {1}", int(size.x), int(size.y)));
      continue;
    }
    if (const float font = label->Lines().style.size; font < kSmallestFont)
      note(Format("has a font of only {0}", int(font)));
    for (Text* earlier : labels) {
      if (Overlap(*earlier, *label)) note("overlaps " + Describe(*earlier));
    }
    // Added after the comparison, so a label never meets itself and each pair is looked at once.
    labels.push_back(label);
  }
  return lines;
}

// Ticks off the class of a popup when the popup itself or a widget inside it is in front. One that
// is wholly behind a screen-filling widget does not count.
void PopupChecklist::TickOffFront() {
  for (Widget* widget : WidgetsInFront()) {
    if (const UIPopup* popup = widget->As<UIPopup>() ? widget->As<UIPopup>() : widget->Above<UIPopup>())
      seen_.insert(&popup->Class());
  }
}

std::vector<std::string> PopupChecklist::Unseen() const {
  std::vector<std::string> names;
  for (const ClassInfo* kind : ClassInfo::All()) {
    const auto is_of_kind = [kind](const ClassInfo* seen) { return seen->DerivesFrom(*kind); };
    // A class counts as seen when it or a class derived from it was seen, which also ticks off
    // shared base classes. Seeing the base does not tick off the derived ones.
    if (kind->DerivesFrom(UIPopup::StaticClass()) && std::none_of(seen_.begin(), seen_.end(), is_of_kind))
      names.push_back(kind->name);
  }
  return names;
}

}  // namespace lk::playtest
