#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace lk {

// The nearest whole number; halves go to the even one. Relies on the default rounding mode, which we never change.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }

// Cuts towards zero. Unlike a cast it is defined for every value: it saturates, and gives 0 for NaN.
inline int TruncateToInt(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
inline int RoundToInt(double value) { return TruncateToInt(RoundHalfEven(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// Cuts to two decimals. A value written with two, such as 0.29, is held a hair below itself and must not lose its
// last hundredth to that hair, so what lies within a millionth of a hundredth counts as that hundredth.
inline double CutToHundredths(double value) {
  constexpr double kHair = 1e-6;
  const double hundredths = value * 100, nearest = std::round(hundredths);
  return (std::abs(hundredths - nearest) < kHair ? nearest : std::floor(hundredths)) / 100;
}

}  // namespace lk
