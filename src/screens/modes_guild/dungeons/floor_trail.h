#pragma once

#include "engine/ui/widget.h"

namespace lk {

// A dotted road that curves through its stops. Those are shares of its rectangle, so it fits any screen.
class FloorTrail : public Widget {
  OBJECT(FloorTrail, Widget);

  // The road is lit from its beginning up to the stop `reached`.
  void SetStops(std::vector<Vec2> stops, int reached);
  // The point of the road at a stop's number, or between two of them.
  Vec2 PointAt(float along) const;

 protected:
  void Draw(const DrawState& state) override;

 private:
  Sprite dot;
  float dotSize = 24, dotSpacing = 40;
  Color litColor = kWhite, unlitColor = kWhite;
  std::vector<Vec2> stops_;
  int reached_ = 0;
};

}  // namespace lk
