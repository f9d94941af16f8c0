/*
 * Adapts layouts to the screen's aspect ratio. ScreenFitter recomputes the ratio in each
 * LateUpdate and, when it has changed, first sets how the canvases scale and then calls the
 * subclass's Fit, which writes margins. RatioSetter stands apart: it adjusts an image's tiling
 * once, at its start.
 */
#include "core/ui/screen_fitting.h"

#include <map>

#include "engine/ui/ui.h"

namespace lk {
namespace {

constexpr float kWideRatio = 1.7f, kLongRatio = 1.85f;

}  // namespace

float ScreenRatio() {
  const Vec2 screen = World::Current().screen_size;
  return std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
}

float SpareHeight() { return std::floor((kReferenceSize.x / ScreenRatio() - kReferenceSize.y) * 0.5f); }

BIND(ScreenFitter, canvasScalers);

void ScreenFitter::LateUpdate() {
  const float ratio = ScreenRatio();
  // The exchange stores the new ratio as it compares; the initial 0 matches no real ratio, so the
  // first call fits.
  if (std::exchange(fitted_ratio_, ratio) == ratio) return;
  for (const Ref<Canvas>& canvas : canvasScalers) {
    canvas->match = ratio >= kWideRatio ? Canvas::Match::Height : Canvas::Match::Width;
  }
  Fit(ratio);
}

BIND(AspectRatioModifier, heightAdjustedUIList, safeZoneAdjustedUIList, safeZoneReverseAdjustedUIList, useDoubleOffset,
     safezoneWidth);

void AspectRatioModifier::Fit(float ratio) {
  // Every fit starts from the margins that the layout gave, so that a resized window adds nothing up.
  const auto lists = {&safeZoneAdjustedUIList, &safeZoneReverseAdjustedUIList, &heightAdjustedUIList};
  if (layoutMargins_.empty()) {
    for (const auto* list : lists) {
      for (const Ref<Widget>& widget : *list) layoutMargins_.try_emplace(&*widget, widget->margin());
    }
  }
  // A widget in several lists has one entry here, so its side and height changes merge into one
  // SetMargin.
  std::map<Widget*, Insets> fitted;
  for (const auto* list : lists) {
    for (const Ref<Widget>& widget : *list) fitted.try_emplace(&*widget, layoutMargins_.at(&*widget));
  }
  if (ratio >= kLongRatio) {
    for (const Ref<Widget>& widget : safeZoneAdjustedUIList)
      fitted[&*widget].left = fitted[&*widget].right = safezoneWidth;
    for (const Ref<Widget>& widget : safeZoneReverseAdjustedUIList) {
      fitted[&*widget].left = fitted[&*widget].right = -safezoneWidth;
    }
  }
  const float offset = ratio >= kWideRatio ? 0 : SpareHeight() * (useDoubleOffset ? 2.f : 1.f);
  for (const Ref<Widget>& widget : heightAdjustedUIList) {
    fitted[&*widget].top += offset;
    fitted[&*widget].bottom += offset;
  }
  for (const auto& [widget, margin] : fitted) widget->SetMargin(margin);
}

BIND(ImageAutoScale, image);

void ImageAutoScale::Fit(float ratio) {
  // At the reference's own ratio both values are 0; a longer screen makes only ends negative, a
  // squarer one only sides.
  const float ends = std::min(kReferenceSize.x - ratio * kReferenceSize.y, 0.f);
  const float sides = std::min(kReferenceSize.y - kReferenceSize.x / ratio, 0.f);
  image->SetMargin({sides, ends, sides, ends});
}

BIND(RatioSetter);

void RatioSetter::OnStart() {
  Image& image = *node().As<Image>();
  image.ForceLayout();
  // An image of 400 by 100 with tiles.y at 2 gets tiles.x 8; a height of zero is never divided by.
  if (image.Size().y > 0) image.tiles.x = image.tiles.y * image.Size().x / image.Size().y;
}

}  // namespace lk
