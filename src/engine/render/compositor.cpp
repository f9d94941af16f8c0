#include "engine/render/compositor.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/hash.h"
#include "engine/render/painter.h"

namespace lk {
namespace {

constexpr int kTile = 32;

int TilesIn(int pixels) { return (pixels + kTile - 1) / kTile; }

uint64_t Digest(const Quad& quad) {
  const Transform2& t = quad.transform;
  const Rect& s = quad.source;
  const PixelRect& b = quad.bounds;
  // Two numbers at a time, which halves the work.
  const auto both = [](auto high, auto low) {
    return uint64_t(std::bit_cast<uint32_t>(high)) << 32 | std::bit_cast<uint32_t>(low);
  };
  return HashOf(quad.bitmap ? quad.bitmap->id : 0, both(s.x, s.y), both(s.w, s.h), both(t.a, t.b), both(t.c, t.d),
                both(t.tx, t.ty), both(b.left, b.top), both(b.right, b.bottom), both(quad.color, uint32_t(quad.blend)));
}

bool Hides(const Reach& reach, const PixelRect& area) { return reach.opaque && reach.screen.Intersect(area) == area; }

// Leaves out of `dirty` what the opaque `cover` hides, where that leaves a rectangle.
PixelRect Uncovered(PixelRect dirty, const PixelRect& cover) {
  if (cover.left <= dirty.left && cover.right >= dirty.right) {
    if (cover.top <= dirty.top) dirty.top = std::max(dirty.top, cover.bottom);
    if (cover.bottom >= dirty.bottom) dirty.bottom = std::min(dirty.bottom, cover.top);
  }
  if (cover.top <= dirty.top && cover.bottom >= dirty.bottom) {
    if (cover.left <= dirty.left) dirty.left = std::max(dirty.left, cover.right);
    if (cover.right >= dirty.right) dirty.right = std::min(dirty.right, cover.left);
  }
  return dirty.Empty() ? PixelRect{} : dirty;
}

void CopyArea(const Surface& from, const PixelRect& area, const Surface& to) {
  for (int y = area.top; y < area.bottom; ++y) {
    std::memcpy(to.Row(y) + area.left, from.Row(y) + area.left, area.Width() * sizeof(Pixel));
  }
}

}  // namespace

const std::vector<PixelRect>& Compositor::Draw(const std::vector<Quad>& given, const Surface& target) {
  const std::vector<Quad>& quads = raster_ == Raster::Fast ? flattener_.Flatten(given, target.Bounds()) : given;
  FindChanges(quads, target.Bounds());
  damage_.clear();
  if (raster_ == Raster::Fast) {
    if (kept_ && kept_->Bounds() != target.Bounds()) kept_ = nullptr;
    for (Tile& tile : tiles_) {
      if (tile.changed) Keep(tile, quads);
    }
  }
  for (size_t row = 0; row < tiles_.size(); row += columns_) {
    for (size_t i = row; i < row + columns_;)
      i = tiles_[i].dirty.Empty() ? i + 1 : DrawRun(i, row + columns_, quads, target);
  }
  drawn_.swap(entries_);
  for (Tile& tile : tiles_) {
    tile.drawn_first = tile.first;
    tile.drawn_count = tile.count;
    tile.changed = tile.fresh = false;
    tile.dirty = {};
  }
  return damage_;
}

void Compositor::FindChanges(const std::vector<Quad>& quads, const PixelRect& screen) {
  const int columns = TilesIn(screen.right), rows = TilesIn(screen.bottom);
  if (screen != screen_ || tiles_.size() != size_t(columns) * rows) {
    screen_ = screen;
    columns_ = columns;
    tiles_.assign(size_t(columns) * rows, {});
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) {
        tiles_[size_t(y) * columns + x].area =
            screen.Intersect({x * kTile, y * kTile, (x + 1) * kTile, (y + 1) * kTile});
      }
    }
  }
  // Most quads are as they were in the last frame, at about the same place in the list. Their reach is taken from
  // there, found by the digest, which is far cheaper to take.
  last_digests_.swap(digests_);
  last_reaches_.swap(reaches_);
  digests_.resize(quads.size());
  reaches_.resize(quads.size());
  ptrdiff_t shift = 0;  // Where the last quad found was in the last list, from where it is now.
  const auto last_place = [&](ptrdiff_t i, uint64_t digest) {
    constexpr ptrdiff_t kNear = 8;
    const ptrdiff_t guess = i + shift, size = ptrdiff_t(last_digests_.size());
    if (guess >= 0 && guess < size && last_digests_[guess] == digest) return guess;
    for (ptrdiff_t j = std::max(guess - kNear, ptrdiff_t(0)); j < std::min(guess + kNear + 1, size); ++j) {
      if (last_digests_[j] == digest) return j;
    }
    return ptrdiff_t(-1);
  };
  for (size_t i = 0; i < quads.size(); ++i) {
    digests_[i] = Digest(quads[i]);
    const ptrdiff_t j = last_place(ptrdiff_t(i), digests_[i]);
    if (j >= 0) shift = j - ptrdiff_t(i);
    reaches_[i] = j >= 0 ? last_reaches_[j] : ReachOf(quads[i], raster_);
  }
  // The entries are counted first, so that each tile's can lie together. Where each tile's next one goes is kept
  // apart from the tiles, in few lines of the cache.
  boxes_.resize(quads.size());
  next_.assign(tiles_.size(), 0);
  const auto each_tile = [columns](const PixelRect box, auto visit) {
    const int right = TilesIn(box.right), bottom = TilesIn(box.bottom);
    for (int y = box.top / kTile; y < bottom; ++y) {
      for (int x = box.left / kTile; x < right; ++x) visit(size_t(y) * columns + x, x * kTile, y * kTile);
    }
  };
  for (size_t i = 0; i < quads.size(); ++i) {
    boxes_[i] = reaches_[i].screen.Intersect(screen);
    if (!boxes_[i].Empty()) each_tile(boxes_[i], [this](size_t tile, int, int) { ++next_[tile]; });
  }
  uint32_t total = 0;
  for (size_t t = 0; t < tiles_.size(); ++t) {
    tiles_[t].first = total;
    tiles_[t].count = next_[t];
    total += std::exchange(next_[t], total);
  }
  entries_.resize(total);
  for (size_t i = 0; i < quads.size(); ++i) {
    const PixelRect box = boxes_[i];
    if (box.Empty()) continue;
    const uint64_t digest = digests_[i];
    each_tile(box, [&](size_t tile, int left, int top) {
      entries_[next_[tile]++] = {digest,
                                 uint32_t(i),
                                 uint8_t(std::max(box.left, left) - left),
                                 uint8_t(std::max(box.top, top) - top),
                                 uint8_t(std::min(box.right, left + kTile) - left),
                                 uint8_t(std::min(box.bottom, top + kTile) - top)};
    });
  }
  for (Tile& tile : tiles_) {
    const auto wanted = Wanted(tile), drawn = Drawn(tile);
    const auto [now, before] = std::mismatch(wanted.begin(), wanted.end(), drawn.begin(), drawn.end(),
                                             [](const Entry& a, const Entry& b) { return a.digest == b.digest; });
    tile.same = size_t(now - wanted.begin());
    tile.changed |= now != wanted.end() || before != drawn.end();
    if (tile.changed) tile.dirty = tile.fresh || raster_ == Raster::Plain ? tile.area : DirtyArea(tile);
  }
}

PixelRect Compositor::DirtyArea(const Tile& tile) {
  const auto drawn = Drawn(tile), wanted = Wanted(tile);
  // Below and above the quads that changed, both lists are the same.
  size_t low = tile.same, high_before = drawn.size(), high_now = wanted.size();
  while (high_before > low && high_now > low && drawn[high_before - 1].digest == wanted[high_now - 1].digest) {
    --high_before;
    --high_now;
  }
  // Where the lowest quad that changed covers the tile and is new or gone, all of it is dirty. So it is on most frames
  // of a shaking screen, whose lists are long to match.
  const auto fills = [&](std::span<const Entry> entries, size_t end, std::span<const Entry> others, size_t others_end) {
    return low < end && At(tile, entries[low]) == tile.area &&
           std::none_of(others.begin() + low, others.begin() + others_end,
                        [&](const Entry& other) { return other.digest == entries[low].digest; });
  };
  // Where a quad above all those that changed is opaque, nothing beneath it shows.
  const auto uncovered = [&](PixelRect dirty) {
    for (size_t j = high_now; j < wanted.size() && !dirty.Empty(); ++j) {
      if (reaches_[wanted[j].quad].opaque) dirty = Uncovered(dirty, At(tile, wanted[j]));
    }
    return dirty;
  };
  if (fills(drawn, high_before, wanted, high_now) || fills(wanted, high_now, drawn, high_before)) {
    return uncovered(tile.area);
  }
  const auto before = drawn.subspan(low, high_before - low), now = wanted.subspan(low, high_now - low);
  // Most often a single quad changed.
  if (before.size() == 1 && now.size() == 1) return uncovered(At(tile, before[0]).Around(At(tile, now[0])));
  // Marks the quads between that are found in both lists. Nearly always few changed, and each is looked for in the
  // other list from end to end; where many did, the other list's digests are sorted first.
  const auto mark = [this](std::span<const Entry> entries, std::span<const Entry> others, std::vector<uint8_t>& found) {
    constexpr size_t kFew = 16;
    found.resize(entries.size());
    const bool few = others.size() <= kFew;
    if (!few) {
      sorted_.clear();
      for (const Entry& other : others) sorted_.push_back(other.digest);
      std::sort(sorted_.begin(), sorted_.end());
    }
    for (size_t k = 0; k < entries.size(); ++k) {
      const uint64_t digest = entries[k].digest;
      found[k] = few ? std::any_of(others.begin(), others.end(),
                                   [digest](const Entry& other) { return other.digest == digest; })
                     : std::binary_search(sorted_.begin(), sorted_.end(), digest);
    }
  };
  mark(before, now, stays_before_);
  mark(now, before, stays_now_);
  // A quad found in both lists changes nothing, unless those found in both are in another order: then the pixels where
  // two of them overlap may change too.
  bool in_order = true;
  for (size_t i = 0, j = 0;; ++i, ++j) {
    while (i < before.size() && !stays_before_[i]) ++i;
    while (j < now.size() && !stays_now_[j]) ++j;
    if (i == before.size() || j == now.size()) {
      in_order = i == before.size() && j == now.size();
      break;
    }
    if (before[i].digest != now[j].digest) {
      in_order = false;
      break;
    }
  }
  PixelRect dirty;
  const auto add = [&dirty](const PixelRect& area) { dirty = dirty.Empty() ? area : dirty.Around(area); };
  for (size_t i = 0; i < before.size(); ++i) {
    if (!in_order || !stays_before_[i]) add(At(tile, before[i]));
  }
  for (size_t j = 0; j < now.size(); ++j) {
    if (!in_order || !stays_now_[j]) add(At(tile, now[j]));
  }
  return uncovered(dirty);
}

void Compositor::Keep(Tile& tile, const std::vector<Quad>& quads) {
  const auto wanted = Wanted(tile);
  // A new tile comes marked as changed with nothing drawn, so nothing of it is taken as kept.
  const size_t same = tile.same;
  // Only a stack that stood still on the frame before is kept, since a shaking screen would throw it away again.
  if (same != std::exchange(tile.last_same, same)) {
    if (tile.kept > same) tile.kept = 0;
    return;
  }
  if (same == 0 || tile.kept == same) {
    tile.kept = same;
    return;
  }
  // Made only once there is something to keep, so that a screenshot needs no second screen.
  if (!kept_) kept_ = std::make_shared<Bitmap>(screen_.Width(), screen_.Height());
  const Surface kept = kept_->surface();
  size_t from = tile.kept;
  if (tile.kept == 0 || tile.kept > same) {
    from = same;
    while (from > 0 && !Hides(reaches_[wanted[from - 1].quad], tile.area)) --from;
    if (from == 0) {
      DrawQuad({.bounds = tile.area, .color = kOpaqueBlack}, tile.area, kept);
    } else {
      --from;
    }
  }
  for (size_t k = from; k < same; ++k) DrawQuad(quads[wanted[k].quad], reaches_[wanted[k].quad], tile.area, kept);
  tile.kept = same;
}

size_t Compositor::DrawRun(size_t first, size_t end, const std::vector<Quad>& quads, const Surface& target) {
  PixelRect area = tiles_[first].dirty;
  int64_t needed = area.Area();
  // The run draws the box around its tiles' dirty areas, so a tile joins only where that wastes little.
  const auto joins = [&](size_t i) {
    const Tile& tile = tiles_[i];
    return i < end && !tile.dirty.Empty() && (tile.kept > 0) == (tiles_[first].kept > 0) &&
           4 * area.Around(tile.dirty).Area() <= 5 * (needed + tile.dirty.Area());
  };
  const auto join = [&](size_t i) {
    needed += tiles_[i].dirty.Area();
    area = area.Around(tiles_[i].dirty);
  };
  size_t last = first + 1;
  size_t start = 0;
  if (tiles_[first].kept == 0) {
    for (; joins(last); ++last) join(last);
  } else {
    // Each tile's kept picture holds its quads below some place in the list. The run starts from one place for all,
    // which must lie after each tile's last kept quad and not after its first one that is not kept.
    const auto limits = [&](const Tile& tile) {
      const auto wanted = Wanted(tile);
      return std::pair(size_t(wanted[tile.kept - 1].quad),
                       tile.kept < wanted.size() ? size_t(wanted[tile.kept].quad) : quads.size());
    };
    auto [low, high] = limits(tiles_[first]);
    for (; joins(last); ++last) {
      const auto [own_low, own_high] = limits(tiles_[last]);
      if (std::max(low, own_low) >= std::min(high, own_high)) break;
      low = std::max(low, own_low);
      high = std::min(high, own_high);
      join(last);
    }
    start = high;
  }
  // Only the quads that reach the run's tiles can reach its area, and each tile has them in order.
  run_.clear();
  for (size_t i = first; i < last; ++i) {
    for (const Entry& entry : Wanted(tiles_[i])) {
      if (entry.quad >= start) run_.push_back(entry.quad);
    }
  }
  if (last > first + 1) {
    std::sort(run_.begin(), run_.end());
    run_.erase(std::unique(run_.begin(), run_.end()), run_.end());
  }
  auto from = run_.begin();
  if (tiles_[first].kept == 0) {
    from = run_.end();
    while (from != run_.begin() && !Hides(reaches_[from[-1]], area)) --from;
    if (from == run_.begin()) {
      DrawQuad({.bounds = area, .color = kOpaqueBlack}, area, target);
    } else {
      --from;
    }
  } else {
    CopyArea(kept_->surface(), area, target);
  }
  for (; from != run_.end(); ++from) {
    if (!reaches_[*from].screen.Intersect(area).Empty()) DrawQuad(quads[*from], reaches_[*from], area, target);
  }
  damage_.push_back(area);
  return last;
}

std::shared_ptr<Bitmap> Screenshot(const DrawList& list, Vec2 screen_size) {
  auto picture = std::make_shared<Bitmap>(int(screen_size.x), int(screen_size.y));
  Compositor().Draw(Painter().Paint(list, screen_size), picture->surface());
  return picture;
}

}  // namespace lk
