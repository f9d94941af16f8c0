#pragma once

#include <map>

#include "engine/ui/widget.h"

namespace lk {

class Canvas;
class Image;

// The screen's long side over its short one.
float ScreenRatio();
// On a screen squarer than the reference: the units that it has more above, and again below.
float SpareHeight();

// A behaviour that fits a layout to the screen's shape when it is created, and again when the window is resized.
class ScreenFitter : public Behaviour {
  OBJECT(ScreenFitter, Behaviour);

 protected:
  virtual void Fit(float ratio) = 0;

 private:
  void OnCreate() override { LateUpdate(); }
  void LateUpdate() override;

  std::vector<Ref<Canvas>> canvasScalers;
  float fitted_ratio_ = 0;
};

// Keeps controls off the rounded ends of long screens, and from drifting apart on square ones. The game's layouts bind
// no `heightAdjustedUIList`, nor a popup's `topBarPosition`: the canvas grows to the screen, and what is pinned to an
// edge already follows it.
class AspectRatioModifier : public ScreenFitter {
  OBJECT(AspectRatioModifier, ScreenFitter);

 private:
  void Fit(float ratio) override;

  std::vector<Ref<Widget>> heightAdjustedUIList, safeZoneAdjustedUIList, safeZoneReverseAdjustedUIList;
  bool useDoubleOffset = false;
  float safezoneWidth = 100;
  std::map<const Widget*, Insets> layoutMargins_;
};

// Lets a full-screen picture reach past the edges instead of being squeezed.
class ImageAutoScale : public ScreenFitter {
  OBJECT(ImageAutoScale, ScreenFitter);

 private:
  void Fit(float ratio) override;

  Ref<Image> image;
};

// Keeps the tiles of a scrolling pattern square, however wide its image is.
class RatioSetter : public Behaviour {
  OBJECT(RatioSetter, Behaviour);

 private:
  void OnStart() override;
};

}  // namespace lk
