#include "core/ui/screen_fitting.h"

#include "engine/ui/ui.h"

namespace lk {
namespace {

constexpr float kWideRatio = 1.7f, kLongRatio = 1.85f;

void SetSideMargins(const std::vector<Ref<Widget>>& widgets, float units) {
  for (const Ref<Widget>& widget : widgets)
    widget->SetMargin({units, widget->margin().top, units, widget->margin().bottom});
}

}  // namespace

float ScreenRatio() {
  const Vec2 screen = World::Current().screen_size;
  return std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
}

float SpareHeight() { return std::floor((kReferenceSize.x / ScreenRatio() - kReferenceSize.y) * 0.5f + 0.001f); }

BIND(ScreenFitter, canvasScalers);

void ScreenFitter::LateUpdate() {
  const float ratio = ScreenRatio();
  if (std::exchange(fitted_ratio_, ratio) == ratio) return;
  for (const Ref<Canvas>& canvas : canvasScalers) {
    canvas->match = ratio >= kWideRatio ? Canvas::Match::Height : Canvas::Match::Width;
  }
  Fit(ratio);
}

BIND(AspectRatioModifier, heightAdjustedUIList, safeZoneAdjustedUIList, safeZoneReverseAdjustedUIList, useDoubleOffset,
     safezoneWidth);

void AspectRatioModifier::Fit(float ratio) {
  const float inset = ratio >= kLongRatio ? safezoneWidth : 0;
  SetSideMargins(safeZoneAdjustedUIList, inset);
  SetSideMargins(safeZoneReverseAdjustedUIList, -inset);
  const float offset = ratio >= kWideRatio ? 0 : SpareHeight() * (useDoubleOffset ? 2.f : 1.f);
  for (const Ref<Widget>& widget : heightAdjustedUIList) {
    widget->SetMargin({widget->margin().left, offset, widget->margin().right, offset});
  }
}

BIND(ImageAutoScale, image);

void ImageAutoScale::Fit(float ratio) {
  const float ends = std::min(kReferenceSize.x - ratio * kReferenceSize.y, 0.f);
  const float sides = std::min(kReferenceSize.y - kReferenceSize.x / ratio, 0.f);
  image->SetMargin({sides, ends, sides, ends});
}

BIND(RatioSetter);

void RatioSetter::OnStart() {
  Image& image = *node().As<Image>();
  image.ForceLayout();
  if (image.Size().y > 0) image.tiles.x = image.tiles.y * image.Size().x / image.Size().y;
}

}  // namespace lk
