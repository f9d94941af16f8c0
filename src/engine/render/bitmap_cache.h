#pragma once

#include <unordered_map>

#include "engine/render/bitmap.h"

namespace lk {

// Keeps the bitmaps that were used last, up to a budget. Those of the present frame always stay.
class BitmapCache {
 public:
  using Handle = std::shared_ptr<const Bitmap>;

  // `pinned` lives as long as the entry: for keys made from an address.
  template <class Make>
  Handle Get(uint64_t key, Make make, std::shared_ptr<const void> pinned = nullptr) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      Handle made = make();
      bytes_ += made->Bytes();
      found = entries_.emplace(key, Entry{std::move(made), std::move(pinned)}).first;
    }
    found->second.used = frame_;
    return found->second.bitmap;
  }
  // Nothing unless it is there. A peek does not count as a use.
  Handle Find(uint64_t key);
  Handle Peek(uint64_t key) const;

  void EndFrame(size_t budget);
  size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    Handle bitmap;
    std::shared_ptr<const void> pinned;
    uint64_t used = 0;
  };

  static constexpr uint64_t kPinnedIdleFrames = 120;

  void DropStalePinned();

  std::unordered_map<uint64_t, Entry> entries_;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace lk
