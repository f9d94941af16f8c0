#pragma once

#include <span>

#include "engine/render/flattener.h"
#include "engine/render/raster.h"

namespace lk {

// Draws quads without a graphics card, and only where they differ from those it drew last. For each tile it keeps the
// picture of the quads below the lowest one that changed, so that only those above are blended again, and only where
// the quads that changed reach. Scenery that shakes is copied from one picture of its layers.
class Compositor {
 public:
  // The plain way keeps nothing but the last list, and redraws each tile that changed from the bottom up.
  explicit Compositor(Raster raster = Raster::Fast) : raster_(raster) {}

  // Gives the areas that it drew anew. `target` must still hold the last picture, unless its size is another.
  const std::vector<PixelRect>& Draw(const std::vector<Quad>& quads, const Surface& target);
  // The next picture is drawn whole.
  void Forget() { tiles_.clear(); }

 private:
  // A quad that reaches a tile, and what of the tile it reaches, from the tile's corner.
  struct Entry {
    uint64_t digest;
    uint32_t quad;  // Where it is in this frame's list.
    uint8_t left, top, right, bottom;
  };
  struct Tile {
    PixelRect area;
    uint32_t first = 0, count = 0;              // Its entries of this frame, from the bottom up.
    uint32_t drawn_first = 0, drawn_count = 0;  // Those of the picture on the target.
    size_t kept = 0;                            // How many of them the kept picture holds.
    size_t same = 0;                            // How many from the bottom are the same as those drawn.
    size_t last_same = 0;                       // How many stayed the same when it last changed.
    bool changed = true, fresh = true;          // A fresh tile is not yet on the target at all.
    PixelRect dirty;                            // What has to be drawn anew.
  };

  std::span<const Entry> Wanted(const Tile& tile) const { return {entries_.data() + tile.first, tile.count}; }
  std::span<const Entry> Drawn(const Tile& tile) const { return {drawn_.data() + tile.drawn_first, tile.drawn_count}; }
  static PixelRect At(const Tile& tile, const Entry& entry) {
    return {tile.area.left + entry.left, tile.area.top + entry.top, tile.area.left + entry.right,
            tile.area.top + entry.bottom};
  }

  void FindChanges(const std::vector<Quad>& quads, const PixelRect& screen);
  // The pixels of a changed tile that the changed quads reach, before and now.
  PixelRect DirtyArea(const Tile& tile);
  // Brings the kept picture up to the quads below the lowest that changed.
  void Keep(Tile& tile, const std::vector<Quad>& quads);
  // Draws those tiles of the row, from `first` on, that can start from the same quad; gives the tile after them.
  size_t DrawRun(size_t first, size_t end, const std::vector<Quad>& quads, const Surface& target);

  Raster raster_;
  Flattener flattener_;
  PixelRect screen_;
  int columns_ = 0;
  std::vector<Tile> tiles_;
  // All tiles' entries, tile after tile, of this frame and of the picture on the target. Kept in one piece, since a
  // frame finds little of them still in the caches.
  std::vector<Entry> entries_, drawn_;
  std::vector<uint64_t> digests_, last_digests_;  // Of this frame's quads, and of the last frame's.
  std::vector<Reach> reaches_, last_reaches_;
  std::vector<PixelRect> boxes_;  // What of the screen this frame's quads reach.
  std::vector<uint32_t> next_;    // Where the next entry of each tile goes.
  std::vector<uint32_t> run_;     // The quads that may reach the area of a run, in order.
  std::shared_ptr<Bitmap> kept_;
  std::vector<PixelRect> damage_;
  // Of a changed tile's quads between the lowest and the highest that changed: which are in both lists, and the
  // digests of one list, sorted.
  std::vector<uint8_t> stays_before_, stays_now_;
  std::vector<uint64_t> sorted_;
};

// A whole picture of the list, as a window would show it.
std::shared_ptr<Bitmap> Screenshot(const DrawList& list, Vec2 screen_size);

}  // namespace lk
