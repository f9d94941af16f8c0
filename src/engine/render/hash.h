#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace lk {

// Folds numbers and pointers into a key for the renderer's caches.
template <class... T>
uint64_t HashOf(T... values) {
  uint64_t hash = 0x243F6A8885A308D3;
  const auto fold = [&hash]<class Value>(Value value) {
    if constexpr (std::is_pointer_v<Value>) {
      hash ^= reinterpret_cast<uintptr_t>(value);
    } else if constexpr (std::is_same_v<Value, float>) {
      hash ^= std::bit_cast<uint32_t>(value);
    } else {
      hash ^= static_cast<uint64_t>(value);
    }
    hash *= 0x9E3779B97F4A7C15;
    hash ^= hash >> 29;
  };
  (fold(values), ...);
  return hash;
}

}  // namespace lk
