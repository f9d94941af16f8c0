#include "engine/render/bitmap_cache.h"

namespace lk {

BitmapCache::Handle BitmapCache::Find(uint64_t key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.used = frame_;
  return found->second.bitmap;
}

BitmapCache::Handle BitmapCache::Peek(uint64_t key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : found->second.bitmap;
}

// A key made from an address is of no use once its owner is gone, which is soon for most texts.
void BitmapCache::DropStalePinned() {
  std::erase_if(entries_, [this](const auto& keyed) {
    const Entry& entry = keyed.second;
    const bool stale = entry.pinned && entry.used + kPinnedIdleFrames < frame_;
    if (stale) bytes_ -= entry.bitmap->Bytes();
    return stale;
  });
}

void BitmapCache::EndFrame(size_t budget) {
  if (frame_ % kPinnedIdleFrames == 0) DropStalePinned();
  constexpr size_t kMostEntries = 4096;
  if (bytes_ > budget || entries_.size() > kMostEntries) {
    std::vector<std::pair<uint64_t, uint64_t>> idle;
    for (const auto& [key, entry] : entries_) {
      if (entry.used != frame_) idle.emplace_back(entry.used, key);
    }
    std::sort(idle.begin(), idle.end());
    // Goes well below the limits, so that this is not needed again in the next frame.
    for (const auto& [used, key] : idle) {
      if (bytes_ <= budget / 8 * 7 && entries_.size() <= kMostEntries / 8 * 7) break;
      bytes_ -= entries_.extract(key).mapped().bitmap->Bytes();
    }
  }
  ++frame_;
}

}  // namespace lk
