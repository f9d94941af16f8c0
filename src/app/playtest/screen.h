#pragma once

#include <optional>

#include "engine/ui/widget.h"

// What a player could see and reach in the present world.
namespace lk::playtest {

// The nodes that are switched on, on a canvas that shows, and that a name stands for: an object's name, a class or a
// button's handler. "A/B" is a B inside an A, and "A[2]" the third A. What is scrolled out of sight counts.
std::vector<Node*> FindShown(std::string_view path);
// Without toasts, which go by themselves.
std::vector<Node*> OpenPopups();
// The texts shown at and below a node.
std::vector<std::string> TextsIn(Node& node);
// A path by which a script could name the node.
std::string PathOf(Node& node);
// Back to front.
void VisitVisible(const std::function<void(Widget&)>& visitor);
bool IsControl(Node& node);

// Where a tap lands on a target, or why none does.
struct Aim {
  std::optional<Vec2> pixel;
  std::string obstacle;
};
// Scrolls a match into view. A match that is not a control stands for the first button in it, or else the one around
// it.
Aim AimAtControl(std::string_view path);
// Any point of a match that nothing else covers.
Aim AimAtArea(std::string_view path);

// The controls that a tap could reach without scrolling, each with a point to tap.
std::vector<std::pair<Widget*, Vec2>> ReachableControls();
// One line for each visible text that overflows its box.
std::vector<std::string> OverflowingTexts();
// The name of the loading or fade canvas, if that is what a tap would land on.
std::optional<std::string> CoverInFront();
// The visible widgets that have a name, a text or a handler, one a line.
std::string DumpScreen();

}  // namespace lk::playtest
