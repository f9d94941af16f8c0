#pragma once

#include <vector>

#include "engine/render/quad.h"

namespace lk {

// Flattens layers of scenery that move together, as a shaking screen moves them, into one opaque picture, so that each
// frame copies that instead of blending every layer again. The layers must copy their bitmaps one to one on whole
// pixels, follow each other in the list, and lie over an opaque quad: a bitmap that holds them all, or a plain colour,
// which is the same wherever they move. Then the picture gives the same pixels as the layers would.
class Flattener {
 public:
  // Gives the quads with such layers as one quad each, or `quads` itself.
  const std::vector<Quad>& Flatten(const std::vector<Quad>& quads, const PixelRect& screen);

 private:
  // Layers of a run that overlap, directly or through others. Groups of a run lie apart, so their order is free.
  struct Group {
    std::vector<size_t> layers;
    int x = 0, y = 0;  // Where the first layer's bitmap lies.
    // Of the first one, two, ... layers: a key of them and of their places from the first layer's bitmap, and the box
    // around those places.
    std::vector<uint64_t> keys;
    std::vector<PixelRect> places;
  };
  // Layers over an opaque quad, the first of them unless it is a plain colour, from `first` to `end` in the list.
  struct Run {
    size_t base = 0, first = 0, end = 0;
    std::vector<Group> groups;
  };
  struct Flat {
    uint64_t key = 0;
    std::shared_ptr<const Bitmap> picture;
    int64_t used = 0;  // The frame that last drew it.
  };

  static Run FindRun(const std::vector<Quad>& quads, size_t from, const PixelRect& screen);
  // How many of the group's layers to flatten, and into what; none where the frame would gain nothing.
  std::pair<size_t, std::shared_ptr<const Bitmap>> Choose(const std::vector<Quad>& quads, const Quad& base,
                                                          const Group& group, const PixelRect& screen);
  std::shared_ptr<const Bitmap> Make(const std::vector<Quad>& quads, const Quad& base, const Group& group,
                                     size_t layers, size_t screen_bytes);

  std::vector<Group> last_groups_;
  std::vector<Flat> flats_;
  std::vector<Quad> flattened_;
  int64_t frame_ = 0;
};

}  // namespace lk
