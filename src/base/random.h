#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace lk {

// A seeded source that gives the same numbers everywhere. Not for secrets.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}
  // A seed from the system's entropy.
  static uint64_t FreshSeed();

  uint64_t NextBits();
  // From 0 up to but not including 1.
  double NextDouble();
  float Value();
  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  bool Chance(double probability) { return NextDouble() < probability; }

  // The list must not be empty.
  template <class List>
  decltype(auto) Pick(const List& list) {
    return std::begin(list)[Range(0, static_cast<int>(std::size(list)))];
  }

  template <class T>
  std::vector<T> Shuffled(std::vector<T> list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Range(i, count)]);
    return list;
  }

 private:
  uint64_t state_;
};

// The main thread's source for whatever need not be replayed. Assign a seeded one to repeat a run.
Random& GlobalRandom();

namespace ListExtensions {
template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
  return GlobalRandom().Shuffled(std::move(list));
}
}  // namespace ListExtensions

}  // namespace lk
