#pragma once

#include "engine/render/bitmap_cache.h"
#include "engine/render/picture_loader.h"
#include "engine/render/quad.h"
#include "engine/render/text_raster.h"

namespace lk {

// Turns draw lists into quads. What stands still gets a bitmap of exactly its size on the screen, which is sharp and
// only has to be copied. What turns, grows or drifts is filtered from the nearest of a few fixed sizes.
class Painter {
 public:
  const std::vector<Quad>& Paint(const DrawList& list, Vec2 screen_size);
  // Painting the same list once more would give the same quads.
  bool IsSettled() const { return settled_ && stand_ins_ == 0; }

 private:
  void KeepLoaded();
  void AddAll(const DrawList& list);
  void AddPlain(const DrawCommand& command);
  void AddWithEffects(const DrawCommand& command);
  void AddFill(const DrawCommand& command);
  void AddPicture(const DrawCommand& command);
  void AddNineSlice(const DrawCommand& command);
  void AddText(const DrawCommand& command);
  void Add(const DrawCommand& command, Quad quad);
  void SoftenEdges(Quad& quad);

  // Whether `subject` is new, or has kept its `pose` for that many frames.
  bool IsStill(const void* subject, uint64_t pose, int frames);
  // Of a copy with enough detail to be filtered to that scale.
  Vec2 FilterableSize(const Picture& picture, Vec2 scale, bool large);
  // Where the copy of that size would stall the frame and one of another size can serve until it has been made.
  BitmapCache::Handle StandIn(const Picture& picture, Vec2 size);
  // Nothing, and the pass is incomplete, when the picture has to be decoded first.
  BitmapCache::Handle Scaled(const Picture& picture, Vec2 size);

  BitmapCache cache_;
  PictureLoader loader_;
  TextRaster text_raster_;
  Vec2 screen_size_;
  std::vector<Quad> quads_;
  std::vector<std::pair<uint64_t, int>> poses_, last_poses_;  // With the frames that each has been held for.
  std::unordered_map<const Picture*, Vec2> last_copies_;
  std::vector<std::pair<DrawCommand, Quad>> effects_, last_effects_;
  std::pair<Rect, PixelRect> last_clip_;  // The last clip, and its pixels.
  std::pair<Color, Pixel> last_color_{kClear, 0};
  size_t stand_ins_ = 0;
  bool settled_ = true, incomplete_ = false;
};

}  // namespace lk
