/*
 * Produces repeatable numbers from a 64-bit state that NextBits advances and mixes. The other
 * draws are built on it, so the same seed and order of calls give the same results.
 */
#include "base/random.h"

#include <random>

namespace lk {

uint64_t Random::FreshSeed() {
  std::random_device device;
  return uint64_t{device()} << 32 | device();
}

// The SplitMix64 generator: any seed is a good one, neighbouring seeds included.
uint64_t Random::NextBits() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// Keeps 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

float Random::Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

int Random::Range(int min, int max) {
  // An empty range uses up no number.
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Random& GlobalRandom() {
  static Random random(Random::FreshSeed());
  return random;
}

}  // namespace lk
