#include "engine/render/flattener.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/hash.h"
#include "engine/render/raster.h"

namespace lk {
namespace {

// Pictures kept, and the screens' worth of pixels they may take: a layer that flips between two sizes gives the
// scenery another shape.
constexpr size_t kKept = 3, kKeptScreens = 3;
// Frames after which a picture that was not drawn is let go: its scenery has left the screen.
constexpr int64_t kUnusedFrames = 60;
// A flattened group shows on at least an eighth of the screen, or it gains too little; its picture is at most the
// size of two screens.
constexpr int64_t kLeastShare = 8, kMostScreens = 2;

bool Holds(const PixelRect& outer, const PixelRect& inner) { return inner.Empty() || outer.Intersect(inner) == inner; }

bool Meet(const PixelRect& a, const PixelRect& b) { return !a.Intersect(b).Empty(); }

bool Whole(float value) { return value == std::floor(value); }

// Where a quad that copies its bitmap one to one on whole pixels puts its source.
std::optional<PixelRect> Placed(const Quad& quad) {
  const Transform2& t = quad.transform;
  const Rect& s = quad.source;
  if (!quad.bitmap || !quad.IsUpright() || t.a != 1 || t.d != 1 || !Whole(t.tx) || !Whole(t.ty) || !Whole(s.x) ||
      !Whole(s.y) || !Whole(s.w) || !Whole(s.h) || s.Empty()) {
    return std::nullopt;
  }
  return PixelRect{int(s.x + t.tx), int(s.y + t.ty), int(s.Right() + t.tx), int(s.Bottom() + t.ty)};
}

// The same, where the quad draws all of that on the screen.
std::optional<PixelRect> PlacedLayer(const Quad& quad, const PixelRect& screen) {
  const auto placed = Placed(quad);
  return placed && quad.bounds == placed->Intersect(screen) ? placed : std::nullopt;
}

}  // namespace

Flattener::Run Flattener::FindRun(const std::vector<Quad>& quads, size_t from, const PixelRect& screen) {
  for (size_t i = from; i < quads.size(); ++i) {
    const Quad& base = quads[i];
    const auto base_place = PlacedLayer(base, screen);
    if (!base.IsOpaque() || (base.bitmap && !base_place)) continue;
    Run run{.base = i, .first = base.bitmap ? i : i + 1};
    // Boxes on the screen, each around layers that overlap.
    std::vector<std::pair<PixelRect, std::vector<size_t>>> boxes;
    for (run.end = run.first; run.end < quads.size(); ++run.end) {
      const auto placed = PlacedLayer(quads[run.end], screen);
      // Over a plain colour the layers may lie wherever it fills; over a picture, only within it.
      if (!placed || !(base.bitmap ? Holds(*base_place, *placed) : Holds(base.bounds, placed->Intersect(screen)))) {
        break;
      }
      // A layer that would join two groups, as a shade over all the scenery does, ends the run: it may stay after
      // them, but the groups could no longer be drawn one after the other.
      const auto met =
          std::find_if(boxes.begin(), boxes.end(), [&](const auto& box) { return Meet(box.first, *placed); });
      if (met == boxes.end()) {
        boxes.push_back({*placed, {run.end}});
        continue;
      }
      const PixelRect grown = met->first.Around(*placed);
      if (std::any_of(boxes.begin(), boxes.end(),
                      [&](const auto& box) { return &box != &*met && Meet(box.first, grown); })) {
        break;
      }
      met->first = grown;
      met->second.push_back(run.end);
    }
    for (auto& [box, layers] : boxes) {
      if (layers.size() < 2) continue;
      Group group{.layers = std::move(layers)};
      group.x = int(quads[group.layers[0]].transform.tx);
      group.y = int(quads[group.layers[0]].transform.ty);
      uint64_t key = HashOf(base.bitmap ? 0u : base.color);
      for (const size_t k : group.layers) {
        const Quad& layer = quads[k];
        const PixelRect own = Placed(layer)->Moved(-group.x, -group.y);
        group.places.push_back(group.places.empty() ? own : group.places.back().Around(own));
        key = HashOf(key, layer.bitmap->id, own.left, own.top, own.right, own.bottom, layer.source.x, layer.source.y,
                     layer.color, layer.blend);
        group.keys.push_back(key);
      }
      run.groups.push_back(std::move(group));
    }
    if (!run.groups.empty()) return run;
    i = std::max(i, run.end - 1);
  }
  return {.base = quads.size()};
}

std::pair<size_t, std::shared_ptr<const Bitmap>> Flattener::Choose(const std::vector<Quad>& quads, const Quad& base,
                                                                   const Group& group, const PixelRect& screen) {
  const auto fits = [&](size_t layers) {
    const PixelRect shown = group.places[layers - 1].Moved(group.x, group.y).Intersect(screen);
    return shown.Area() * kLeastShare >= screen.Area() &&
           group.places[layers - 1].Area() <= kMostScreens * screen.Area() &&
           (base.bitmap || Holds(base.bounds, shown));
  };
  for (size_t layers = group.keys.size(); layers >= 2; --layers) {
    for (Flat& flat : flats_) {
      if (flat.key != group.keys[layers - 1] || !fits(layers)) continue;
      flat.used = frame_;
      return {layers, flat.picture};
    }
  }
  // A picture is made only of layers that moved as one since the last frame: the compositor keeps the picture of
  // those that stand still by itself.
  for (size_t layers = group.keys.size(); layers >= 2; --layers) {
    // Scenery laid out twice side by side has two groups of the same key, which need not have moved.
    const auto before = [&](bool here) {
      return std::any_of(last_groups_.begin(), last_groups_.end(), [&](const Group& last) {
        return last.keys.size() >= layers && last.keys[layers - 1] == group.keys[layers - 1] &&
               (last.x == group.x && last.y == group.y) == here;
      });
    };
    if (!before(false) || before(true) || !fits(layers)) continue;
    auto picture = Make(quads, base, group, layers, size_t(screen.Area()) * sizeof(Pixel));
    if (picture) return {layers, std::move(picture)};
    break;
  }
  return {0, nullptr};
}

std::shared_ptr<const Bitmap> Flattener::Make(const std::vector<Quad>& quads, const Quad& base, const Group& group,
                                              size_t layers, size_t screen_bytes) {
  const PixelRect& place = group.places[layers - 1];
  auto picture = std::make_shared<Bitmap>(place.Width(), place.Height());
  const Surface surface = picture->surface();
  const PixelRect all = picture->Bounds();
  if (!base.bitmap) DrawQuad({.bounds = all, .color = base.color}, all, surface);
  const int x = group.x + place.left, y = group.y + place.top;
  for (size_t k = 0; k < layers; ++k) {
    Quad layer = quads[group.layers[k]];
    layer.bounds = Placed(layer)->Moved(-x, -y);
    layer.transform.tx -= float(x);
    layer.transform.ty -= float(y);
    DrawQuad(layer, all, surface);
  }
  // The opaque quad beneath leaves every pixel opaque under any blend; this only guards the copy that stands in for
  // the layers.
  for (int row = 0; row < picture->height; ++row) {
    const Pixel* pixels = picture->Row(row);
    if (!std::all_of(pixels, pixels + picture->width, [](Pixel pixel) { return pixel >> 24 == 255; })) return nullptr;
  }
  picture->opaque = true;
  const auto bytes = [this] {
    size_t sum = 0;
    for (const Flat& flat : flats_) sum += flat.picture->Bytes();
    return sum;
  };
  while (!flats_.empty() && (flats_.size() >= kKept || bytes() + picture->Bytes() > kKeptScreens * screen_bytes)) {
    flats_.erase(
        std::min_element(flats_.begin(), flats_.end(), [](const Flat& a, const Flat& b) { return a.used < b.used; }));
  }
  flats_.push_back({group.keys[layers - 1], picture, frame_});
  return picture;
}

const std::vector<Quad>& Flattener::Flatten(const std::vector<Quad>& quads, const PixelRect& screen) {
  ++frame_;
  std::erase_if(flats_, [this](const Flat& flat) { return flat.used < frame_ - kUnusedFrames; });
  std::vector<Group> groups;
  bool any = false;
  size_t copied = 0;
  for (size_t from = 0; from < quads.size();) {
    const Run run = FindRun(quads, from, screen);
    if (run.base == quads.size()) break;
    from = run.end;
    std::vector<std::pair<size_t, std::shared_ptr<const Bitmap>>> chosen;
    for (const Group& group : run.groups) chosen.push_back(Choose(quads, quads[run.base], group, screen));
    groups.insert(groups.end(), run.groups.begin(), run.groups.end());
    if (std::none_of(chosen.begin(), chosen.end(), [](const auto& choice) { return choice.second != nullptr; })) {
      continue;
    }
    if (!std::exchange(any, true)) flattened_.clear();
    flattened_.insert(flattened_.end(), quads.begin() + ptrdiff_t(copied), quads.begin() + ptrdiff_t(run.first));
    // Each group in turn, with the layers that stay beside it, in their order; layers that belong to no group lie
    // apart from all others as well.
    std::vector<bool> placed(run.end - run.first);
    for (size_t g = 0; g < run.groups.size(); ++g) {
      const Group& group = run.groups[g];
      const auto& [layers, picture] = chosen[g];
      if (picture) {
        const PixelRect& place = group.places[layers - 1];
        flattened_.push_back({picture, picture->Bounds().ToRect(),
                              Transform2::Move({float(group.x + place.left), float(group.y + place.top)}),
                              place.Moved(group.x, group.y).Intersect(screen)});
      }
      for (size_t k = layers; k < group.layers.size(); ++k) flattened_.push_back(quads[group.layers[k]]);
      for (const size_t k : group.layers) placed[k - run.first] = true;
    }
    for (size_t k = run.first; k < run.end; ++k) {
      if (!placed[k - run.first]) flattened_.push_back(quads[k]);
    }
    copied = run.end;
  }
  last_groups_ = std::move(groups);
  if (!any) return quads;
  flattened_.insert(flattened_.end(), quads.begin() + ptrdiff_t(copied), quads.end());
  return flattened_;
}

}  // namespace lk
