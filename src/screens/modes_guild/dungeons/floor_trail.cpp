/*
 * Draws evenly spaced dots along a smooth curve through the given stops. Draw walks the curve in
 * small steps, asks PointAt for each place, turns it from a share into units and sets a dot once
 * it is far enough from the last one.
 */
#include "screens/modes_guild/dungeons/floor_trail.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui.h"

namespace lk {

BIND(FloorTrail, dot, dotSize, dotSpacing, litColor, unlitColor);

void FloorTrail::SetStops(std::vector<Vec2> stops, int reached) {
  stops_ = std::move(stops);
  reached_ = reached;
}

// A Catmull-Rom spline.
Vec2 FloorTrail::PointAt(float along) const {
  const int index = static_cast<int>(along);
  const auto stop = [&](int offset) {
    return stops_.at(std::clamp(index + offset, 0, static_cast<int>(stops_.size()) - 1));
  };
  // Beyond either end the end stop is repeated, so at 0 both a and b are the first stop.
  const Vec2 a = stop(-1), b = stop(0), c = stop(1), d = stop(2);
  const float t = along - static_cast<float>(index);
  // At t = 0 this gives b and at t = 1 it gives c, so the curve passes through its stops.
  return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

void FloorTrail::Draw(const DrawState& state) {
  constexpr float kStep = 1.f / 64;
  const auto inUnits = [this](Vec2 share) { return Vec2{share.x * Size().x, share.y * Size().y}; };
  // Starts off the road, about 1.4 spacings from the corner, so that even a first stop at 0, 0
  // gets its dot.
  Vec2 lastDot{-dotSpacing, -dotSpacing};
  for (float along = 0; along + 1 < static_cast<float>(stops_.size()); along += kStep) {
    const Vec2 point = inUnits(PointAt(along));
    if (std::hypot(point.x - lastDot.x, point.y - lastDot.y) < dotSpacing) continue;
    lastDot = point;
    // With reached_ at 2, dots from 0 up to just before 2 are lit.
    const Color color = along < static_cast<float>(reached_) ? litColor : unlitColor;
    state.list.Draw(dot, {point.x - dotSize / 2, point.y - dotSize / 2, dotSize, dotSize}, state.transform,
                    {state.tint * color});
  }
}

}  // namespace lk
