#pragma once

#include <cstdint>

namespace lk {

inline constexpr int kSecondsPerMinute = 60, kSecondsPerHour = 3600, kSecondsPerDay = 86400, kDaysPerWeek = 7;

// A length of time. Its parts are cut towards zero and share its sign.
struct TimeSpan {
  double TotalSeconds = 0;

  static TimeSpan FromSeconds(double seconds) { return {seconds}; }
  int Days() const { return static_cast<int>(WholeSeconds() / kSecondsPerDay); }
  int Hours() const { return static_cast<int>(WholeSeconds() / kSecondsPerHour % 24); }
  int Minutes() const { return static_cast<int>(WholeSeconds() / kSecondsPerMinute % 60); }
  int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }
  int64_t WholeSeconds() const { return static_cast<int64_t>(TotalSeconds); }
};

}  // namespace lk
