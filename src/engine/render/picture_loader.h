#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace lk {

// Decodes and resamples pictures on a few threads of its own, which start when they are first needed.
class PictureLoader {
 public:
  struct Order {
    const Picture* picture;
    int width, height;
    bool operator==(const Order&) const = default;
  };
  struct Loaded {
    Order order;
    std::shared_ptr<const Bitmap> bitmap;  // Nothing when the file cannot be read.
  };

  PictureLoader();
  ~PictureLoader();

  // An order that is already under way is not placed again.
  void Place(const Order& order, bool urgent);
  // Works on the urgent orders until they are done, and gives all that have been finished since the last call.
  std::vector<Loaded> Collect();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lk
