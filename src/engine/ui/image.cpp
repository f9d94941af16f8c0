/*
 * Sizes and draws a sprite inside a widget's rectangle. The content methods give layout a size
 * that keeps the sprite's proportions; drawing then turns the fit into an area of the widget and a
 * part of the sprite, or hands over to a grid of tiles. Partial straight fills and tiling narrow
 * the clip of the draw list, which the rest of the tree shares, so it is put back before
 * returning.
 */
#include "engine/ui/image.h"

#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(Image, SetSprite, SetSrc, enabled, color, fit, blend, fillMode, fillAmount, sweep, fade, overlay, scrollOffset,
     scrollSpeed, tiles);

void Image::SetSprite(Sprite sprite) {
  // Layout depends on the sprite's size alone, so swapping in one of equal size costs no new
  // layout.
  if (std::exchange(sprite_, sprite).Size() != sprite.Size()) Invalidate();
}

float Image::ContentWidth() {
  const Vec2 size = sprite_.Size();
  if (!sprite_ || sprite_.IsSliced()) return Base::ContentWidth();
  // With a fixed height of 50, a 200 by 100 sprite is 50 * 200 / 100 = 100 wide.
  return height().kind == Length::Kind::Fixed ? height().value * size.x / size.y : size.x;
}

float Image::ContentHeight(float width) {
  return !sprite_ || sprite_.IsSliced() ? Base::ContentHeight(width) : width * sprite_.Size().y / sprite_.Size().x;
}

void Image::Draw(const DrawState& state) {
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  if (!enabled || !sprite_ || amount == 0) return;
  const Paint paint{(color * state.tint).Faded(std::clamp(fade, 0.f, 1.f)), blend, overlay, sweep,
                    fillMode == FillMode::Radial ? amount : 1};
  if (fit == Fit::Tile) return DrawTiles(state, paint);

  const Vec2 size = sprite_.Size();
  Rect area{0, 0, rect().w, rect().h}, source{0, 0, size.x, size.y};
  if (!sprite_.IsSliced() && fit == Fit::Contain) {
    // The smaller ratio fits both sides: a 200 by 100 sprite in a 100 by 100 area scales by 0.5
    // and sits at y = 25.
    const Vec2 shown = size * std::min(area.w / size.x, area.h / size.y);
    area = {(area.w - shown.x) / 2, (area.h - shown.y) / 2, shown.x, shown.y};
  } else if (!sprite_.IsSliced() && fit == Fit::Cover) {
    // The larger ratio leaves no gap: the same sprite scales by 1, so its middle 100 by 100 is
    // shown, from x = 50.
    const Vec2 part = area.Size() / std::max(area.w / size.x, area.h / size.y);
    source = {(size.x - part.x) / 2, (size.y - part.y) / 2, part.x, part.y};
  }

  const Rect outer_clip = state.list.clip;
  if (amount < 1 && fillMode != FillMode::Radial) {
    // A vertical fill rises from the bottom: a quarter of an area 80 high starts 60 down.
    const Rect filled = fillMode == FillMode::Horizontal
                            ? Rect{area.x, area.y, area.w * amount, area.h}
                            : Rect{area.x, area.Bottom() - area.h * amount, area.w, area.h * amount};
    state.list.clip = outer_clip.Intersect(state.transform.Bounds(filled));
  }
  if (sprite_.IsSliced()) {
    state.list.Draw(sprite_, area, state.transform, paint);
  } else {
    state.list.DrawPart(sprite_, source, area, state.transform, paint);
  }
  state.list.clip = outer_clip;
}

void Image::DrawTiles(const DrawState& state, const Paint& paint) const {
  const Vec2 offset = scrollOffset + scrollSpeed * static_cast<float>(Time().now);
  Vec2 tile = sprite_.Size(), start;
  for (const int axis : {0, 1}) {
    if (tiles[axis] > 0) tile[axis] = std::max(Size()[axis] / tiles[axis], 1.f);
    // Starts at or less than one tile before the edge, so no gap opens while scrolling: offset
    // 2.25 with tiles of 40 gives (2 - 2.25) * 40 = -10.
    start[axis] = (std::floor(offset[axis]) - offset[axis]) * tile[axis];
  }
  const Rect outer_clip = state.list.clip;
  state.list.clip = outer_clip.Intersect(state.transform.Bounds({0, 0, rect().w, rect().h}));
  for (Vec2 at = start; at.y < rect().h; at.y += tile.y) {
    for (at.x = start.x; at.x < rect().w; at.x += tile.x) {
      state.list.Draw(sprite_, {at.x, at.y, tile.x, tile.y}, state.transform, paint);
    }
  }
  state.list.clip = outer_clip;
}

}  // namespace lk
